#include "editor/RenderView.h"
#include "editor/session.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QDir>
#include <QProgressBar>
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
    QProgressBar *progress = nullptr;

    // Runs the command with `answer` as the chosen folder and returns the error panels shown.
    QStringList rip(const QString &answer) {
        scriptedPlatform dialogs;
        if (!answer.isEmpty())
            dialogs.answers.push_back({answer});
        view->ripTheme();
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
        progress = new QProgressBar(host.get());
        progress->setRange(0, 0);
        progress->move(0, 280);
        progress->hide();
        view->setControls(nullptr, progress, nullptr);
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
        view->ripTheme();
        QCOMPARE(dialogs.asked, QStringList{"openFolder"});
        QCOMPARE(dialogs.dialog_titles, QStringList{"Choose Export Folder"});
        QCOMPARE(dialogs.errors, QStringList());
        // The end is told, with the folder, and its button shows the folder on the desktop.
        QCOMPARE(dialogs.questions, QStringList{"The theme's pictures and sounds are in " + folder->path() + "."});
        QCOMPARE(dialogs.opened_urls, QStringList{QUrl::fromLocalFile(folder->path()).toString()});
        QCOMPARE(written(),
                 (QStringList{"bg_hd01.jpg", "bg_sd01.jpg", "icon.png", "icon_user.png", "se_cancel_right.vag"}));
        QCOMPARE(readBytes(folder->filePath("se_cancel_right.vag").toStdString()),
                 toBytes(theme.setable.sound_effects.front().right));
        QCOMPARE(QImage(folder->filePath("icon_user.png")).size(), QSize(32, 32));
        // Shown and painted before the first file, hidden when done.
        QCOMPARE(log.events, (QStringList{"show", "paint", "hide"}));
        QVERIFY(progress->isHidden());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QVERIFY(!theme.setable.sound_effects.front().right.empty());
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
        QTest::newRow("one") << QStringList{"icon_user.png"} << "Could not write 1 file: icon_user.png";
        QTest::newRow("two, in export order") << QStringList{"bg_hd01.jpg", "se_cancel_right.vag"}
                                              << "Could not write 2 files: se_cancel_right.vag, bg_hd01.jpg";
    }
    void failedFilesReportedInOneMessage() {
        QFETCH(QStringList, blocked);
        QFETCH(QString, message);
        for (const QString &name : blocked)
            QVERIFY(QDir(folder->path()).mkdir(name));
        scriptedPlatform dialogs;
        dialogs.answers.push_back({folder->path()});
        view->ripTheme();
        QCOMPARE(dialogs.errors, QStringList{message});
        QVERIFY(dialogs.questions.isEmpty());  // no word of success after a failure
        QCOMPARE(written().size(), 5 - blocked.size());
        QVERIFY(progress->isHidden());
    }

    // Into a folder that is gone every file fails; the message names the first twenty.
    void longFailureListIsCut() {
        for (int i = 0; i < 20; ++i) {
            const QString id = QStringLiteral("icon_%1").arg(i, 2, 10, QLatin1Char('0'));
            theme.icontable.icons.push_back({makeGIM(8, 8, Qt::blue), id.toStdString(), 0});
        }
        const QStringList errors = rip(folder->filePath("gone"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith("Could not write 25 files: icon.png, se_cancel_right.vag, icon_user.png, "
                                      "icon_00.png,"),
                 qPrintable(errors[0]));
        QVERIFY2(errors[0].endsWith(", icon_16.png and 5 more"), qPrintable(errors[0]));
    }
};

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
