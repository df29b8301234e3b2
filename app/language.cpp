// SPDX-License-Identifier: MIT
#include "app/language.h"

#include "theme/locales.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {
const QString language_key = QStringLiteral("language");

struct installedTranslators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};
installedTranslators &installed() {
    static installedTranslators translators;
    return translators;
}
}  // namespace

QList<interfaceLanguage> interfaceLanguages() {
    QList<interfaceLanguage> languages;
    for (const themeLocale &locale : theme_locales)
        languages.append({QString::fromLatin1(locale.qt_code.data(), qsizetype(locale.qt_code.size())),
                          QString::fromUtf8(locale.native_name.data(), qsizetype(locale.native_name.size()))});
    return languages;
}

QString chosenLanguage() { return QSettings().value(language_key).toString(); }

void setChosenLanguage(const QString &code) {
    QSettings settings;
    if (code.isEmpty())
        settings.remove(language_key);
    else
        settings.setValue(language_key, code);
}

QLocale interfaceLocale(const QString &code) { return code.isEmpty() ? QLocale::system() : QLocale(code); }

QString translationFor(const QLocale &locale) {
    const QList<interfaceLanguage> languages = interfaceLanguages();
    // The desktop's languages in its order of preference (LANGUAGE before LC_ALL,
    // LC_MESSAGES and LANG); the first that has a translation wins. Chinese is told apart by
    // its script, so that Hong Kong reads traditional and Singapore simplified characters.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale wanted(name);
        for (const interfaceLanguage &language : languages) {
            const QLocale offered(language.code);
            if (offered.language() == wanted.language() &&
                (wanted.language() != QLocale::Chinese || offered.script() == wanted.script()))
                return language.code;
        }
    }
    return {};
}

QString installTranslations(const QLocale &locale) {
    removeTranslations();
    QString found = translationFor(locale);
    // English has a file too, for its plural forms.
    if (found.isEmpty())
        found = QStringLiteral("en");
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("p3t-studio_") + found, QStringLiteral(":/i18n")))
        return {};
    QCoreApplication::installTranslator(program.get());
    installed().program = std::move(program);
    // Numbers, sizes and dates follow the chosen language as the words do.
    QLocale::setDefault(locale);

    // Qt's own texts in exactly the language chosen: a file for another variety (Brazilian
    // under European Portuguese, Nynorsk under Bokmål) would mix two spellings in one window.
    // Where the system has none, the program's own translation of the dialogs it shows stands in.
    const QString qt_file =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + found + QStringLiteral(".qm");
    const QString extra_file = QStringLiteral(":/i18n/qtbase_extra_") + found + QStringLiteral(".qm");
    auto qt = std::make_unique<QTranslator>();
    if ((QFile::exists(qt_file) && qt->load(qt_file)) || (QFile::exists(extra_file) && qt->load(extra_file))) {
        QCoreApplication::installTranslator(qt.get());
        installed().qt = std::move(qt);
    }
    return found;
}

void removeTranslations() {
    auto &translators = installed();
    for (auto *translator : {translators.program.get(), translators.qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    translators.program.reset();
    translators.qt.reset();
    QLocale::setDefault(QLocale::system());
}
