// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Checks the translation files against the program's sources. readTs turns a .ts file into
// tsMessage records whose key() identifies a message; the tests compare these with the source
// texts, with copies that initTestCase has had refreshed by scripts/translations, and with the
// menus and windows that uiKeyGroups reads from .ui files. initTestCase has to run first, since
// everyStringIsInTheFile reads the refreshed copies in updated_. The tests that run by language
// take their rows from addLanguageRows and gather faults in a list, so one run reports them
// together. The last two tests try the helpers on fixed texts.
struct tsMessage {
    QString context, source, comment, type;
    QStringList translations;  // one per plural form, or the one translation
    bool numerus = false;
    // The separator keeps the parts apart: context "ab" with source "c" and context "a" with
    // source "bc" give different keys. Type and translations stay out, so a message keeps its key
    // whatever the state of its translation.
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

// When the XML breaks off, the messages read so far are returned and *error is set. On success
// *error is left alone, so the caller must pass in an empty string and can check it once after
// several calls.
QList<tsMessage> readTs(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<tsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    tsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message") {
            // A new message takes the context of the last name element and clears what the
            // previous message left, such as a comment that the new one lacks.
            message = tsMessage{context, {}, {}, {}, {}, xml.attributes().value("numerus") == u"yes"};
        } else if (name == u"source")
            message.source = xml.readElementText();
        else if (name == u"comment")
            message.comment = xml.readElementText();
        else if (name == u"translation") {
            // The attribute has to be read first, as readElementText() and readNextStartElement()
            // move the reader on to other tokens.
            message.type = xml.attributes().value("type").toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.translations.append(xml.readElementText());
            } else {
                message.translations = {xml.readElementText()};
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// %1 to %99 and %n, in any order: a translation may move them, never drop or add one.
QStringList placeholders(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    // Sorting drops the order but keeps duplicates: "%2 of %1" equals "%1: %2", while "%1 %1" does
    // not equal "%1". The whole match is kept, so %L1 and %1 differ too.
    found.sort();
    return found;
}

// An & that marks a mnemonic: not "&&", and not the start of an entity of rich text.
bool hasMnemonic(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("&(?!&|[a-zA-Z]+;|#\\d+;)\\S"));
    QString plain = text;
    // Pairs go first, or the second & of "&&Music" would match as a mnemonic: the lookahead
    // rejects only the first one.
    plain.remove(QStringLiteral("&&"));
    return pattern.match(plain).hasMatch();
}

QString tsFolder() { return QStringLiteral(P3T_SOURCE_DIR "/translations"); }

// Every language that has a file is checked.
QStringList checkedLanguages() {
    QStringList languages;
    // "p3t-studio_" has 11 characters and ".ts" has 3, so "p3t-studio_de.ts" gives "de".
    for (const QString &name : QDir(tsFolder()).entryList({QStringLiteral("p3t-studio_*.ts")}))
        languages.append(name.mid(11).chopped(3));
    return languages;
}

// The key an entry's & marks, folded so that "&Save" and "&save" are the same key; null for none.
QChar accessKey(const QString &text) {
    // The same rule as in hasMnemonic, with the letter captured; the two patterns have to change
    // together.
    static const QRegularExpression pattern(QStringLiteral("&(?!&|[a-zA-Z]+;|#\\d+;)(\\S)"));
    QString plain = text;
    plain.replace(QStringLiteral("&&"), QStringLiteral("  "));
    const QRegularExpressionMatch match = pattern.match(plain);
    // Only the first marked letter counts. "Sounds && &Music" has its pair blanked, captures "M"
    // and returns 'm'.
    return match.hasMatch() ? match.captured(1).at(0).toCaseFolded() : QChar();
}

// A set of entries that share their access keys: a menu, a menu bar with the window's own
// controls, or a dialog. Each entry is a text of the sources in its translation context.
struct keyEntry {
    QString context, source, comment;
};
struct keyGroup {
    QString name;
    QList<keyEntry> entries;
};

// The groups of one .ui file: each menu with its actions and submenus, and the window
// itself with its widgets and the menu bar's menus.
QList<keyGroup> uiKeyGroups(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": " + file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QString form;
    QMap<QString, keyEntry> action_text, menu_title;
    QMap<QString, QStringList> menu_items;
    QStringList bar_items;
    QList<keyEntry> window_entries;
    // What each open element is: its tag and, for widgets and actions, class and name.
    struct open {
        QString tag, kind, name;
    };
    QList<open> stack;
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        // An end tag pops the element that its start tag pushed. readElementText() consumes the
        // end tag too, so the branches that call it must skip the push below, or the stack would
        // drift.
        if (xml.isEndElement()) {
            stack.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QString tag = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        open element{tag, attributes.value("class").toString(), attributes.value("name").toString()};
        // The form's own class element lies directly under the root, at stack size 1; the class
        // elements of custom widgets lie deeper. The name becomes the translation context of the
        // texts that follow.
        if (tag == u"class" && form.isEmpty() && stack.size() == 1) {
            form = xml.readElementText();
            continue;
        }
        // The innermost widget or action this element lies in.
        open owner;
        // A menu's title string lies in a property inside the menu's widget, so the search steps
        // over the property and stops at the menu, not at the window around it.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->tag == u"widget" || it->tag == u"action") {
                owner = *it;
                break;
            }
        if (tag == u"addaction") {
            if (owner.kind == u"QMenu")
                menu_items[owner.name].append(element.name);
            else if (owner.kind == u"QMenuBar")
                bar_items.append(element.name);
        } else if (tag == u"string" && attributes.value("notr") != u"true" && !stack.isEmpty() &&
                   (stack.last().tag == u"property" || stack.last().tag == u"attribute") &&
                   (stack.last().name == u"text" || stack.last().name == u"title")) {
            const keyEntry entry{form, {}, attributes.value("comment").toString()};
            keyEntry text = entry;
            text.source = xml.readElementText();
            if (owner.tag == u"action")
                action_text.insert(owner.name, text);
            else if (owner.kind == u"QMenu")
                menu_title.insert(owner.name, text);
            else
                window_entries.append(text);
            continue;
        }
        stack.append(element);
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    QList<keyGroup> groups;
    for (const QString &item : bar_items)
        window_entries.append(menu_title.value(item));
    groups.append({form, window_entries});
    for (auto menu = menu_items.cbegin(); menu != menu_items.cend(); ++menu) {
        keyGroup group{form + "/" + menu.key(), {}};
        // Names known neither as an action nor as a menu with a text, such as separators, are left
        // out; a submenu comes in with its title.
        for (const QString &item : menu.value())
            if (action_text.contains(item) || menu_title.contains(item))
                group.entries.append(action_text.contains(item) ? action_text.value(item) : menu_title.value(item));
        groups.append(group);
    }
    return groups;
}

// Menus that the code fills beside or instead of a .ui file, with their tr() texts.
struct codeMenu {
    const char *group;
    QList<keyEntry> entries;
};
// Context and source have to repeat the tr() call letter for letter, since accessKeysAreUnique
// looks them up by key. A name of the form "form/menu" joins the group that uiKeyGroups gave that
// name, if there is one; otherwise the menu becomes a group of its own. In the icon menu "&Change
// Icon…" holds c, so "C&lear Icon" marks l.
const QList<codeMenu> &codeMenus() {
    static const QList<codeMenu> menus = {
        {"mainWindow/menu_recent", {{"mainWindow", "Remove &Missing Files", {}}, {"mainWindow", "&Clear List", {}}}},
        {"mainWindow/menu_language", {{"mainWindow", "&System", {}}}},
        {"mainWindow/menu_edit", {{"editHistory", "&Undo", {}}, {"editHistory", "&Redo", {}}}},
        {"the preview's icon menu", {{"RenderView", "&Change Icon…", {}}, {"RenderView", "C&lear Icon", {}}}},
        {"a picture well's menu", {{"QObject", "&Load Picture…", {}}, {"QObject", "&Clear", {}}}},
    };
    return menus;
}

QString uiFolder(const char *folder) { return QStringLiteral(P3T_SOURCE_DIR "/") + QLatin1String(folder); }

void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString &language : checkedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}
}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir updated_;

private slots:
    // lupdate once over a copy of every translation, as scripts/translations does.
    void initTestCase() {
        QVERIFY(updated_.isValid());
        const QDir source(tsFolder());
        // The script gets the folder of copies as its argument, so that the files in the source
        // tree are not the ones it is told to update.
        for (const QString &name : source.entryList({QStringLiteral("p3t-studio_*.ts")}))
            QVERIFY(QFile::copy(source.filePath(name), updated_.filePath(name)));
        QProcess update;
        update.start(QStringLiteral(P3T_SOURCE_DIR "/scripts/translations"), {updated_.path()});
        // False after two minutes or when the script cannot be started; exit status and code mean
        // something only once the process has ended.
        QVERIFY(update.waitForFinished(120000));
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());
    }

    void everyMessageIsTranslated_data() { addLanguageRows(); }
    void everyMessageIsTranslated() {
        QFETCH(QString, language);
        QString error;
        const QList<tsMessage> messages = readTs(tsFolder() + "/p3t-studio_" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const tsMessage &message : messages) {
            const QString where = message.context + ": \"" + message.source + "\"";
            if (!message.type.isEmpty())
                faults.append(where + " is " + message.type);
            // Each plural form is held against the source on its own: with "%n files" a form
            // without %n is a fault. The checks are a chain, so a translation reports only its
            // first fault.
            for (const QString &translation : message.translations) {
                if (translation.isEmpty())
                    faults.append(where + " has an empty translation");
                else if (placeholders(translation) != placeholders(message.source))
                    faults.append(where + " has other placeholders: \"" + translation + "\"");
                else if (hasMnemonic(translation) != hasMnemonic(message.source))
                    faults.append(where + (hasMnemonic(message.source) ? " lost its &: \"" : " gained an &: \"") +
                                  translation + "\"");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every tr() and .ui string of the sources is in the file, and nothing else is.
    void everyStringIsInTheFile_data() { addLanguageRows(); }
    void everyStringIsInTheFile() {
        QFETCH(QString, language);
        const QString name = "p3t-studio_" + language + ".ts";
        QString error;
        QSet<QString> kept, wanted;
        QMap<QString, QString> shown;
        // Both reads share error and neither clears it, so the one check after them covers both.
        for (const tsMessage &message : readTs(tsFolder() + "/" + name, &error))
            kept.insert(message.key());
        for (const tsMessage &message : readTs(updated_.filePath(name), &error)) {
            wanted.insert(message.key());
            shown.insert(message.key(), message.context + ": \"" + message.source + "\"");
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        // Keys found only in the refreshed copy are strings that the file lacks. shown has a text
        // for each of them, since it is filled along with wanted.
        for (const QString &key : wanted - kept)
            faults.append("missing: " + shown.value(key) + " (run scripts/translations)");
        for (const QString &key : kept - wanted)
            faults.append("no longer in the program: " + QString(key).replace(QLatin1Char('\x1f'), " / "));
        // The sets have no fixed order; sorting gives the same report on each run.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Within a menu, a menu bar with its window, or a dialog no two entries share an access
    // key, in any language. Menus that the code fills join the .ui file's menus of that name.
    void accessKeysAreUnique_data() { addLanguageRows(); }
    void accessKeysAreUnique() {
        QFETCH(QString, language);
        QString error;
        QList<keyGroup> groups;
        for (const char *folder : {"app", "panels"}) {
            const QDir dir(uiFolder(folder));
            for (const QString &name : dir.entryList({QStringLiteral("*.ui")}))
                groups += uiKeyGroups(dir.filePath(name), &error);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const codeMenu &menu : codeMenus()) {
            auto same = std::find_if(groups.begin(), groups.end(),
                                     [&](const keyGroup &group) { return group.name == menu.group; });
            if (same == groups.end())
                groups.append({QString::fromUtf8(menu.group), menu.entries});
            else
                same->entries += menu.entries;
        }
        QMap<QString, QString> translated;      // by context, source and comment
        QMultiMap<QString, QString> by_source;  // a code text's translations wherever its context moved
        for (const tsMessage &message : readTs(tsFolder() + "/p3t-studio_" + language + ".ts", &error)) {
            // For a numerus message the first plural form stands for all. value(0) gives an empty
            // string on an empty list, so a message without a translation falls back to its
            // source.
            const QString text =
                message.translations.value(0).isEmpty() ? message.source : message.translations.value(0);
            translated.insert(message.key(), text);
            by_source.insert(message.source, text);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const keyGroup &group : groups) {
            QMap<QChar, QStringList> holders;
            for (const keyEntry &entry : group.entries) {
                const QString key = tsMessage{entry.context, entry.source, entry.comment, {}, {}, false}.key();
                QString text = translated.value(key);
                // The fallback needs exactly one match: with "&Clear" in two contexts it would be
                // unclear which translation is meant, so none is taken.
                if (text.isEmpty() && by_source.count(entry.source) == 1)
                    text = by_source.value(entry.source);
                // English keeps only its plural forms in its file: the rest reads as the source.
                if (text.isEmpty() && language != u"en") {
                    faults.append(group.name + ": \"" + entry.source + "\" is not in the translations");
                    continue;
                }
                if (text.isEmpty())
                    text = entry.source;
                if (const QChar key_char = accessKey(text); !key_char.isNull())
                    holders[key_char].append("\"" + text + "\"");
            }
            // Only a key with two or more holders is a fault: "&Save" and "Save &As" give s and a,
            // while "&Save" and "&Style" both land under s and are reported as S.
            for (auto key = holders.cbegin(); key != holders.cend(); ++key)
                if (key.value().size() > 1)
                    faults.append(group.name + ": " + QString(key.key()).toUpper() + " in " + key.value().join(", "));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void accessKeyIsTheMarkedLetter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << "&Save"
                                      << "s";
        QTest::newRow("inner capital") << "Save &As"
                                       << "a";
        QTest::newRow("Japanese") << "保存(&S)"
                                  << "s";
        QTest::newRow("after a doubled &") << "Sounds && &Music"
                                           << "m";
        QTest::newRow("Cyrillic, folded") << "&Файл"
                                          << "ф";
        QTest::newRow("none") << "Sounds && Music"
                              << "";
    }
    void accessKeyIsTheMarkedLetter() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        const QChar found = accessKey(text);
        // A null QChar is turned into an empty string here, as QString(QChar()) would hold one
        // null character.
        QCOMPARE(found.isNull() ? QString() : QString(found), key);
    }

    void checksSeeFaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<bool>("mnemonic");
        QTest::newRow("plain") << "Save As" << QStringList{} << false;
        QTest::newRow("mnemonic") << "&Save" << QStringList{} << true;
        QTest::newRow("Japanese mnemonic") << "保存(&S)" << QStringList{} << true;
        QTest::newRow("doubled &") << "Sounds && Music" << QStringList{} << false;
        // Both entities have an & before a non-space character, so this row fails if the lookahead
        // loses either of its entity branches.
        QTest::newRow("entity") << "<b>Load&hellip;</b> &#215;" << QStringList{} << false;
        QTest::newRow("placeholders out of order") << "%2 of %1, %n files" << QStringList{"%1", "%2", "%n"} << false;
    }
    void checksSeeFaults() {
        QFETCH(QString, text);
        QFETCH(QStringList, placeholders);
        QFETCH(bool, mnemonic);
        // The :: is needed, as QFETCH declares a local variable named placeholders that hides the
        // function.
        QCOMPARE(::placeholders(text), placeholders);
        QCOMPARE(hasMnemonic(text), mnemonic);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
