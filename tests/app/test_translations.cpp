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
// Checks the translation files of the program against its sources and against rules on their text.
// readTs turns one .ts file into a list of messages, which the tests then examine one language per
// row. initTestCase must come first, because it fills updated_ with refreshed copies that
// everyStringIsInTheFile compares with the files in the source tree. The small text checks,
// placeholders and hasMnemonic, have a test of their own.
struct tsMessage {
    QString context, source, comment, type;
    QStringList translations;  // one per plural form, or the one translation
    bool numerus = false;
    // The separator is a control character, so fields cannot run together: context "a" with source
    // "bc" differs from "ab" with "c".
    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
};

// Walks the file as a flat stream of start tags and keeps the latest context and message between
// them. On failure it sets *error and may return a partial list; on success it leaves *error as it
// was, so callers pass in an empty string and test it afterwards.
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
            // Starting afresh here keeps the comment or plural forms of the previous message from
            // leaking into this one.
            message = tsMessage{context, {}, {}, {}, {}, xml.attributes().value("numerus") == u"yes"};
        } else if (name == u"source")
            message.source = xml.readElementText();
        else if (name == u"comment")
            message.comment = xml.readElementText();
        else if (name == u"translation") {
            // The attribute has to be read before the text, since reading the text moves the
            // reader on to the end tag.
            message.type = xml.attributes().value("type").toString();
            if (message.numerus) {
                // A plural message holds one child element per form; the loop ends at the closing
                // translation tag.
                while (xml.readNextStartElement())
                    message.translations.append(xml.readElementText());
            } else {
                message.translations = {xml.readElementText()};
            }
            // The message is stored when its translation is met, so source and comment must stand
            // before it in the file.
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// %1 to %99 and %n, in any order: a translation may move them, never drop or add one.
QStringList placeholders(const QString &text) {
    // The whole match is kept, so %L1 and %1 count as different placeholders.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    // Sorting makes the order irrelevant but keeps repeats: "%2 of %1" equals "%1: %2", while "%1
    // %1" differs from "%1".
    found.sort();
    return found;
}

// An & that marks a mnemonic: not "&&", and not the start of an entity of rich text.
bool hasMnemonic(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("&(?!&|[a-zA-Z]+;|#\\d+;)\\S"));
    QString plain = text;
    // Doubled ampersands must go before the match. In "&&Music" the pattern would pass over the
    // first & and then take the second, followed by M, for a mnemonic.
    plain.remove(QStringLiteral("&&"));
    return pattern.match(plain).hasMatch();
}

QString tsFolder() { return QStringLiteral(P3T_SOURCE_DIR "/translations"); }

// The languages checked: all, or those listed in P3T_CHECKED_LANGUAGES (de,ja) while the others are
// still being translated.
QStringList checkedLanguages() {
    const QString listed = qEnvironmentVariable("P3T_CHECKED_LANGUAGES");
    if (!listed.isEmpty())
        return listed.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList languages;
    // "p3t-studio_" has 11 characters and ".ts" has 3, so "p3t-studio_de.ts" gives "de".
    for (const QString &name : QDir(tsFolder()).entryList({QStringLiteral("p3t-studio_*.ts")}))
        languages.append(name.mid(11).chopped(3));
    return languages;
}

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
        for (const QString &name : source.entryList({QStringLiteral("p3t-studio_*.ts")}))
            QVERIFY(QFile::copy(source.filePath(name), updated_.filePath(name)));
        QProcess update;
        // The script gets the temporary folder as its argument, so the run works on the copies.
        update.start(QStringLiteral(P3T_SOURCE_DIR "/scripts/translations"), {updated_.path()});
        // Two minutes instead of Qt's default of 30 seconds. A script that cannot be started also
        // ends up here as false.
        QVERIFY(update.waitForFinished(120000));
        // The exit code has a meaning only after a normal exit, hence the order of the two
        // conditions.
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());
    }

    void everyMessageIsTranslated_data() { addLanguageRows(); }
    void everyMessageIsTranslated() {
        QFETCH(QString, language);
        QString error;
        const QList<tsMessage> messages = readTs(tsFolder() + "/p3t-studio_" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Faults are gathered over the whole file, so one run lists them all instead of stopping
        // at the first.
        QStringList faults;
        for (const tsMessage &message : messages) {
            const QString where = message.context + ": \"" + message.source + "\"";
            // A finished message carries no type; one marked "unfinished", for example, is
            // reported here.
            if (!message.type.isEmpty())
                faults.append(where + " is " + message.type);
            // Each plural form is held against the source by itself, so a singular form that
            // leaves out %n is a fault too.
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
        // Readable names for the keys, which hold control characters.
        QMap<QString, QString> shown;
        for (const tsMessage &message : readTs(tsFolder() + "/" + name, &error))
            kept.insert(message.key());
        // Both reads share one error string, and a successful second read does not clear what the
        // first one set.
        for (const tsMessage &message : readTs(updated_.filePath(name), &error)) {
            wanted.insert(message.key());
            shown.insert(message.key(), message.context + ": \"" + message.source + "\"");
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const QString &key : wanted - kept)
            faults.append("missing: " + shown.value(key) + " (run scripts/translations)");
        // These keys are absent from the refreshed copy and so from shown; the message is made
        // from the key itself.
        for (const QString &key : kept - wanted)
            faults.append("no longer in the program: " + QString(key).replace(QLatin1Char('\x1f'), " / "));
        // A QSet has no fixed order, so sorting keeps the report the same from run to run.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void checksSeeFaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<bool>("mnemonic");
        QTest::newRow("plain") << "Save As" << QStringList{} << false;
        QTest::newRow("mnemonic") << "&Save" << QStringList{} << true;
        QTest::newRow("Japanese mnemonic") << "保存(&S)" << QStringList{} << true;
        QTest::newRow("doubled &") << "Sounds && Music" << QStringList{} << false;
        QTest::newRow("entity") << "<b>Load&hellip;</b> &#215;" << QStringList{} << false;
        QTest::newRow("placeholders out of order") << "%2 of %1, %n files" << QStringList{"%1", "%2", "%n"} << false;
    }
    void checksSeeFaults() {
        QFETCH(QString, text);
        QFETCH(QStringList, placeholders);
        QFETCH(bool, mnemonic);
        // The fetched local variable hides the function of the same name, so the call needs the
        // leading ::.
        QCOMPARE(::placeholders(text), placeholders);
        QCOMPARE(hasMnemonic(text), mnemonic);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
