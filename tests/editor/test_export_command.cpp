// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/busyState.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "folder/exportFolder.h"
#include "media/tools.h"
#include "tests/cli/fixture.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {
// What the busy indicator went through: "show", "paint" (with whether the export had
// written anything yet) and "hide".
class indicatorLog : public QObject {
public:
    indicatorLog(QWidget *indicator, QString folder) : folder_(std::move(folder)) {
        indicator->installEventFilter(this);
    }
    QStringList events;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            events << QStringLiteral("show");
        else if (event->type() == QEvent::Hide)
            events << QStringLiteral("hide");
        else if (event->type() == QEvent::Paint && !events.contains(QStringLiteral("paint")))
            events << (QDir(folder_).isEmpty() ? QStringLiteral("paint") : QStringLiteral("paint after writing"));
        return false;
    }

private:
    QString folder_;
};
}  // namespace

// The export command: the folder chooser, the busy indicator and the report of failures.
class TestExportCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QWidget> host;
    RenderView *view = nullptr;
    themeEditor *editor = nullptr;
    QProgressBar *progress = nullptr;

    // Runs the command with `answer` as the chosen folder and returns the error panels shown.
    QStringList rip(const QString &answer) {
        scriptedPlatform dialogs;
        if (!answer.isEmpty())
            dialogs.answers.push_back({answer});
        editor->ripTheme();
        return dialogs.errors;
    }

    QStringList written() const { return QDir(folder->path()).entryList(QDir::Files, QDir::Name); }

private slots:
    void init() {
        clearIterators();
        theme.clear();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        host = std::make_unique<QWidget>();
        view = new RenderView(host.get());
        editor = new themeEditor(view);
        progress = new QProgressBar(host.get());
        progress->setRange(0, 0);
        progress->move(0, 280);
        progress->hide();
        QObject::connect(editor, &themeEditor::busyChanged, progress, [this](bool busy) { showBusy(progress, busy); });
        host->resize(500, 320);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));

        theme.infotable.info.icon = makeGIM(64, 64, Qt::red);
        theme.setable.sound_effects.push_back({"se_cancel", p3tVAG(), patternPayload(3000, 1)});
        theme.icontable.icons.push_back({makeGIM(32, 32, Qt::green), "icon_user", 0});
        theme.bgimagetable.bgimages.push_back({patternPayload(5000, 2), patternPayload(700, 3)});
        bindIterators(theme);
    }

    void cleanup() {
        host.reset();
        folder.reset();
        clearIterators();
        theme.clear();
    }

    void exportsIntoTheChosenFolder() {
        indicatorLog log(progress, folder->path());
        scriptedPlatform dialogs;
        dialogs.answers.push_back({folder->path()});
        dialogs.choices.push_back(1);  // Open Folder
        editor->ripTheme();
        QCOMPARE(dialogs.asked, QStringList{"openFolder"});
        QCOMPARE(dialogs.dialog_titles, QStringList{"Choose Export Folder"});
        QCOMPARE(dialogs.errors, QStringList());
        // The end is told, with the folder, and its button shows the folder on the desktop.
        QCOMPARE(dialogs.questions, QStringList{"The theme is in " + folder->path() +
                                                ": its pictures and sounds, and theme.json, from which p3t build "
                                                "makes the theme again."});
        QCOMPARE(dialogs.opened_urls, QStringList{QUrl::fromLocalFile(folder->path()).toString()});
        QCOMPARE(written(), (QStringList{"bg_hd01.jpg", "bg_sd01.jpg", "icon.png", "icon_user.png",
                                         "se_cancel_right.vag", "theme.json"}));
        QCOMPARE(readBytes(folder->filePath("se_cancel_right.vag").toStdString()),
                 toBytes(theme.setable.sound_effects.front().right));
        QCOMPARE(QImage(folder->filePath("icon_user.png")).size(), QSize(32, 32));
        // Shown and painted before the first file, hidden when done.
        QCOMPARE(log.events, (QStringList{"show", "paint", "hide"}));
        QVERIFY(progress->isHidden());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QVERIFY(!theme.setable.sound_effects.front().right.empty());
    }

    // Identical pictures are exported as files of their own: one edited in place, as an
    // image editor saves it, changes that icon alone when the folder is opened again.
    void identicalPicturesAreSeparateFiles() {
        const QStringList ids{"icon_a", "icon_b", "icon_c", "icon_d"};
        theme.icontable.icons.clear();
        for (const QString &id : ids)
            theme.icontable.icons.push_back({makeGIM(16, 16, Qt::blue), id.toStdString(), 0});
        bindIterators(theme);
        QCOMPARE(rip(folder->path()), QStringList());
        QImage edited(16, 16, QImage::Format_RGBA8888);
        edited.fill(Qt::yellow);
        QFile in_place(folder->filePath("icon_c.png"));
        QVERIFY(in_place.open(QIODevice::ReadWrite));
        QVERIFY(edited.save(&in_place, "PNG"));
        in_place.close();

        scriptedPlatform dialogs;
        QVERIFY(editor->openThemeFolderPath(folder->path()));
        QStringList differing;
        for (const p3tIconElement &icon : theme.icontable.icons)
            if (createImageFromGIM(icon.src).pixelColor(0, 0) != QColor(Qt::blue))
                differing << QString::fromStdString(icon.id);
        QCOMPARE(differing, QStringList{"icon_c"});
    }

    // A folder typed by a name that is not there yet is made, with the folders above it.
    void exportsIntoANewFolder() {
        const QString fresh = folder->filePath("new/deeper");
        QCOMPARE(rip(fresh), QStringList());
        QVERIFY(QFileInfo(fresh + "/theme.json").isFile());
        QVERIFY(QFileInfo(fresh + "/icon_user.png").isFile());
    }

    void cancelDoesNothing() {
        indicatorLog log(progress, folder->path());
        QCOMPARE(rip(QString()), QStringList());
        QCOMPARE(written(), QStringList());
        QCOMPARE(log.events, QStringList());
    }

    // A folder where a file must go fails for every user, root included.
    void failedFilesReportedInOneMessage_data() {
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QStringList{"icon_user.png"} << "icon_user.png: cannot be written: it is a folder";
        QTest::newRow("two, for one reason")
            << QStringList{"bg_hd01.jpg", "se_cancel_right.vag"} << "cannot be written: it is a folder (2 files)";
    }
    void failedFilesReportedInOneMessage() {
        QFETCH(QStringList, blocked);
        QFETCH(QString, message);
        for (const QString &name : blocked)
            QVERIFY(QDir(folder->path()).mkdir(name));
        scriptedPlatform dialogs;
        dialogs.answers.push_back({folder->path()});
        editor->ripTheme();
        QCOMPARE(dialogs.errors, QStringList{"Could not export the theme into " + folder->path() + ":\n" + message});
        QVERIFY(dialogs.questions.isEmpty());  // no word of success after a failure
        QCOMPARE(written().size(), 5 - blocked.size());
        QVERIFY(progress->isHidden());
    }

    // Twenty-four files failing alike are one line; an id longer than a file name allows, and
    // a GIM that is no picture, no longer fail at all (a shortened name, a .gim file).
    void longFailureListIsCut() {
        for (int i = 0; i < 20; ++i) {
            const QString id = QStringLiteral("icon_%1").arg(i, 2, 10, QLatin1Char('0'));
            theme.icontable.icons.push_back({makeGIM(8, 8, Qt::blue), id.toStdString(), 0});
            QVERIFY(QDir(folder->path()).mkdir(id + ".png"));
        }
        for (const char *name : {"icon.png", "icon_user.png", "se_cancel_right.vag", "bg_hd01.jpg"})
            QVERIFY(QDir(folder->path()).mkdir(name));
        theme.icontable.icons.push_back({makeGIM(8, 8, Qt::blue), std::string(300, 'x'), 0});
        const p3tGIM whole = makeGIM(8, 8, Qt::blue);
        theme.icontable.icons.push_back({p3tBuffer::copyOf(whole.bytes(), 100), "icon_cut", 0});
        const QStringList errors = rip(folder->path());
        QCOMPARE(errors.size(), 1);
        const QStringList lines = errors[0].split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].contains("it is a folder") && lines[1].contains("24"), qPrintable(lines[1]));
        QVERIFY(QFile::exists(folder->filePath("icon_cut.gim")));
    }

    // A folder that cannot be made is reported with the system's reason.
    void folderThatCannotBeMade() {
        QVERIFY(writeBytes(folder->filePath("a-file").toStdString(), byteVector{1}));
        const QString into = folder->filePath("a-file/export");
        QCOMPARE(rip(into), QStringList{"Could not export the theme into " + into +
                                        ":\ncannot create the folder: Not a directory"});
    }

    // Regression: the editor's export wrote no manifest, and over an earlier export it left
    // the old one, so that building the folder gave the old theme back. Now the folder
    // builds into the edited theme, the file of the icon that went is gone, and files that
    // no manifest lists (or that it names outside the folder) stay.
    void exportOverAnEarlierOneBuildsTheEditedTheme() {
        theme.infotable.info.name = "Before";
        theme.icontable.icons.push_back({makeGIM(16, 16, Qt::yellow), "icon_game", 0});
        QVERIFY(exportThemeFolder(folder->path().toStdString(), theme).failures.empty());
        QVERIFY(writeBytes(folder->filePath("notes.txt").toStdString(), byteVector{'n'}));
        QTemporaryDir outside;
        QVERIFY(writeBytes(outside.filePath("victim.png").toStdString(), byteVector{'v'}));
        {
            // A hand-edited manifest that names a file outside the folder.
            QFile file(folder->filePath("theme.json"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
            file.close();
            QJsonArray icons = manifest.value("icon").toArray();
            icons.append(QJsonObject{{"id", "icon_photo"}, {"src", outside.filePath("victim.png")}});
            icons.append(QJsonObject{{"id", "icon_music"},
                                     {"src", "../" + QFileInfo(outside.path()).fileName() + "/victim.png"}});
            manifest.insert("icon", icons);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QJsonDocument(manifest).toJson());
        }
        const QStringList before = written();
        QVERIFY(before.contains("icon_user.png") && before.contains("icon_game.png"));

        theme.infotable.info.name = "After";
        theme.icontable.icons.pop_front();  // icon_user
        // The preview goes on drawing while the export runs: its cursors follow the change.
        bindIterators(theme);
        scriptedPlatform dialogs;
        dialogs.answers.push_back({folder->path()});
        editor->ripTheme();
        QCOMPARE(dialogs.errors, QStringList());
        QStringList expected = before;
        expected.removeAll("icon_user.png");
        QCOMPARE(written(), expected);
        QVERIFY(QFileInfo::exists(outside.filePath("victim.png")));

        const QString rebuilt = folder->filePath("../rebuilt.p3t");
        const QString edited = folder->filePath("../edited.p3t");
        const cliResult build = runCli({"build", folder->path(), rebuilt});
        QVERIFY2(build.exit_code == 0, build.err.constData());
        QCOMPARE(p3tBuild(edited.toStdString(), theme), 0);
        QCOMPARE(readBytes(rebuilt.toStdString()), readBytes(edited.toStdString()));
        QFile::remove(rebuilt);
        QFile::remove(edited);
    }

    void cancelLeavesTheFolderAsItWas() {
        // An earlier export is there, and a theme large enough to take a while.
        QVERIFY(exportThemeFolder(folder->path().toStdString(), theme).failures.empty());
        QMap<QString, byteVector> before;
        for (const QString &name : written())
            before[name] = readBytes(folder->filePath(name).toStdString());
        for (int i = 0; i < 300; ++i)
            theme.icontable.icons.push_back(
                {makeGIM(256, 256, QColor::fromHsv(i, 200, 200, 128 + i % 100)), "icon_custom" + std::to_string(i), 0});
        for (int i = 0; i < 20; ++i)
            theme.bgimagetable.bgimages.push_back({patternPayload(4 << 20, 10 + i), patternPayload(1 << 20, 40 + i)});

        QString label;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *shown = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())) {
                label = shown->labelText();
                QTest::mouseClick(shown->findChild<QPushButton *>(), Qt::LeftButton);
                poll.stop();
            }
        });
        poll.start(0);
        scriptedPlatform dialogs;
        dialogs.answers.push_back({folder->path()});
        QSignalSpy said(editor, &themeEditor::statusMessage);
        editor->ripTheme();
        QCOMPARE(label, "Exporting the theme into " + folder->path() + "…");
        QVERIFY(dialogs.errors.isEmpty() && dialogs.questions.isEmpty());
        QCOMPARE(said.count(), 1);
        QStringList names = written();
        QCOMPARE(QStringList(before.keys()), names);
        for (const QString &name : names)
            QVERIFY2(readBytes(folder->filePath(name).toStdString()) == before[name], qPrintable(name));
        // No temporary file is left either.
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
    }
};

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
