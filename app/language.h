// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// A language the program's own texts are translated into: Qt's code for it (the suffix of
// its translation file) and its name in its own words.
struct interfaceLanguage {
    QString code;
    QString native_name;
};

// The sixteen languages, one for each locale a theme's texts are written in, in that order.
QList<interfaceLanguage> interfaceLanguages();

// The language chosen under Help > Language, kept in the settings; empty for the desktop's.
QString chosenLanguage();
void setChosenLanguage(const QString &code);

// The locale the interface speaks for a chosen code: the desktop's own for an empty one.
QLocale interfaceLocale(const QString &code);

// The code of the language the interface speaks for `locale`: its first interface language
// that has a translation, empty for none (the interface stays in English).
QString translationFor(const QLocale &locale);

// Loads the program's translation for `locale` into the application, then Qt's own (its
// dialogs and standard buttons) for the same language, so that the two never differ.
// Returns the code of the language loaded: "en" when the locale has no translation of its
// own, empty only when no translation could be loaded at all.
QString installTranslations(const QLocale &locale);

// Takes out what installTranslations put in, so that a test can switch languages.
void removeTranslations();
