// SPDX-License-Identifier: MIT
#include "tests/support/support.h"
#include "theme/atomicFile.h"
#include "theme/p3t.h"
#include "theme/reasons.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks what a save through atomicFile leaves on disk, whether it succeeds, is refused, fails or
// is killed half way. save() writes and commits in one go and hands back the reason, text() reads
// the target again, and leftovers() looks for temporary files beside it. Each test works in a
// folder of its own under the process's scratch folder. The tests that set limits or send signals
// do so in a forked child, which must end without normal exit handling; the parent then judges its
// status and the files.
std::string text(const std::string &path) {
    const byteVector bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

bool save(const std::string &path, const std::string &content, atomicFile::links at_link = atomicFile::followLinks,
          std::string *error = nullptr) {
    // The reason is read after commit, so it covers a failure at writing or at committing alike.
    atomicFile out(path, at_link);
    out.write(content.data(), content.size());
    const bool committed = out.commit();
    if (error)
        *error = reasonText(out.problem());
    return committed;
}

// The names in `folder` that a save left behind beside its targets.
QStringList leftovers(const QString &folder) {
    // Names that start with a dot are listed only with QDir::Hidden.
    return QDir(folder).entryList({".p3t-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// A folder of its own for each test, so that leftovers are counted in it alone.
QString freshFolder(const char *name) {
    const QString folder = QString::fromStdString(scratchPath(name));
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void savingThroughALinkUpdatesItsTarget();
    void exportReplacesALinkInsteadOfFollowingIt();
    void targetsThatAreNoPlainFileAreRefused_data();
    void targetsThatAreNoPlainFileAreRefused();
    void longestNameSaves();
    void failureGivesTheSystemsReason();
    void signalRemovesTheTemporaryFile_data();
    void signalRemovesTheTemporaryFile();
};

void TestAtomicFile::savingThroughALinkUpdatesItsTarget() {
    const QString folder = freshFolder("links");
    const std::string target = (folder + "/theme.p3t").toStdString();
    QVERIFY(save(target, "old"));
    // theme-link.p3t -> chain.p3t -> theme.p3t, the first one relative.
    QVERIFY(QFile::link(folder + "/theme.p3t", folder + "/chain.p3t"));
    // The link's text is a bare name, which counts from the link's own folder; taken from the
    // working directory it would name another place.
    QCOMPARE(symlink("chain.p3t", (folder + "/theme-link.p3t").toLocal8Bit().constData()), 0);

    p3tTheme theme;
    theme.infotable.info.name = "through a link";
    QCOMPARE(p3tBuild((folder + "/theme-link.p3t").toStdString(), theme), 0);
    QVERIFY(QFileInfo(folder + "/theme-link.p3t").isSymLink());
    QVERIFY(QFileInfo(folder + "/chain.p3t").isSymLink());
    p3tTheme back;
    QCOMPARE(p3tRip(target, back), 0);
    QCOMPARE(back.infotable.info.name, std::string("through a link"));

    // A link to a file that is not there yet makes that file.
    QCOMPARE(symlink("new.p3t", (folder + "/dangling.p3t").toLocal8Bit().constData()), 0);
    QVERIFY(save((folder + "/dangling.p3t").toStdString(), "new"));
    QCOMPARE(text((folder + "/new.p3t").toStdString()), std::string("new"));
    QVERIFY(QFileInfo(folder + "/dangling.p3t").isSymLink());
    QVERIFY(leftovers(folder).isEmpty());
}

void TestAtomicFile::exportReplacesALinkInsteadOfFollowingIt() {
    const QString folder = freshFolder("export-links");
    const std::string outside = scratchPath("outside.txt");
    QVERIFY(save(outside, "keep me"));
    QVERIFY(QFile::link(QString::fromStdString(outside), folder + "/icon_user.png"));
    QVERIFY(save((folder + "/icon_user.png").toStdString(), "picture", atomicFile::replaceLinks));
    QVERIFY(!QFileInfo(folder + "/icon_user.png").isSymLink());
    QCOMPARE(text((folder + "/icon_user.png").toStdString()), std::string("picture"));
    QCOMPARE(text(outside), std::string("keep me"));
}

void TestAtomicFile::targetsThatAreNoPlainFileAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("pipe") << "pipe"
                          << "it is not a plain file";
    QTest::newRow("device") << "device"
                            << "it is not a plain file";
    QTest::newRow("link to a pipe") << "link"
                                    << "it is not a plain file";
}

void TestAtomicFile::targetsThatAreNoPlainFileAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString folder = freshFolder(qPrintable("refused-" + kind));
    QString target = folder + "/target";
    if (kind == "folder")
        QVERIFY(QDir().mkdir(target));
    else if (kind == "pipe" || kind == "link")
        QCOMPARE(mkfifo(target.toLocal8Bit().constData(), 0600), 0);
    else
        target = "/dev/null";
    // The link row needs the pipe made above, as the link points at it.
    if (kind == "link") {
        QVERIFY(QFile::link(target, folder + "/link"));
        target = folder + "/link";
    }
    atomicFile out(target.toStdString());
    // No reader ever opens the pipe, so an open for writing that waited for one would hang the
    // test here.
    QVERIFY(!out.open());
    QCOMPARE(QString::fromStdString(reasonText(out.problem())), error);
    // A commit after the refused open must fail too, not report success for nothing written.
    QVERIFY(!out.commit());
    QVERIFY(leftovers(folder).isEmpty());
    QFileInfo after(target);
    // isFile follows links, so the link row asks instead whether the link itself is still there.
    QVERIFY(kind == "link" ? after.isSymLink() : !after.isFile());
}

void TestAtomicFile::longestNameSaves() {
    // A name may have 255 bytes; the temporary name must not grow from it.
    const QString folder = freshFolder("long-names");
    for (int length : {250, 255}) {
        // 251 letters and .p3t make 255 bytes. At 250, a temporary name made by adding more than 5
        // bytes to the target's would already be too long.
        const std::string name = std::string(std::size_t(length) - 4, 'n') + ".p3t";
        const std::string path = folder.toStdString() + "/" + name;
        p3tTheme theme;
        theme.infotable.info.name = "long";
        QCOMPARE(p3tBuild(path, theme), 0);
        p3tTheme back;
        QCOMPARE(p3tRip(path, back), 0);
        QCOMPARE(back.infotable.info.name, std::string("long"));
    }
    QVERIFY(leftovers(folder).isEmpty());
}

void TestAtomicFile::failureGivesTheSystemsReason() {
    std::string error;
    QVERIFY(!save(scratchPath("no-such-folder") + "/x.p3t", "x", atomicFile::followLinks, &error));
    QCOMPARE(QString::fromStdString(error), QString("No such file or directory"));

    // A file-size limit, with its signal ignored, makes the write fail with its reason;
    // the earlier file stays, and nothing is left beside it. In a child: the limit is the
    // process's.
    const QString folder = freshFolder("file-size-limit");
    const std::string path = (folder + "/limited.p3t").toStdString();
    QVERIFY(save(path, "earlier"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit returns EFBIG instead of killing the child;
        // 100000 bytes are far past 4096.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string reason;
        const bool saved = save(path, std::string(100000, 'x'), atomicFile::followLinks, &reason);
        // _exit skips static destructors, so the child does not remove the scratch folder that the
        // parent still uses. The result goes back as the exit status, since a QVERIFY in the child
        // would only return from this function and let the child run on as a second test process.
        _exit(!saved && reason == "File too large" ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(text(path), std::string("earlier"));
    QVERIFY(leftovers(folder).isEmpty());
}

void TestAtomicFile::signalRemovesTheTemporaryFile_data() {
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGXFSZ") << SIGXFSZ;
}

void TestAtomicFile::signalRemovesTheTemporaryFile() {
    QFETCH(int, signal_number);
    const QString folder = freshFolder(qPrintable(QString("signal-%1").arg(signal_number)));
    const std::string path = (folder + "/interrupted.p3t").toStdString();
    QVERIFY(save(path, "earlier"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The default actions, as a freshly started build has them.
        for (int number : {SIGINT, SIGTERM, SIGXFSZ})
            std::signal(number, SIG_DFL);
        // Made after the default actions are set, since setting them later would undo any handler
        // that came with it.
        atomicFile out(path);
        const std::string half(50000, 'h');
        out.write(half.data(), half.size());
        if (signal_number == SIGXFSZ) {
            // Past a file-size limit the system sends the signal itself.
            const rlimit limit{4096, 4096};
            // The first 50000 bytes were handed over before the limit; the next ones pass it, and
            // the commit makes sure that buffered bytes reach the file too.
            setrlimit(RLIMIT_FSIZE, &limit);
            out.write(half.data(), half.size());
            out.commit();
        } else {
            // Pushes out whatever C streams still hold, as the signal's default action would drop
            // it.
            std::fflush(nullptr);
            raise(signal_number);
        }
        _exit(3);  // not reached: the signal ends the process
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), qPrintable(QString("exit status %1").arg(status)));
    // The child has to die of the signal itself, so a handler that cleans up must pass the signal
    // on instead of exiting.
    QCOMPARE(WTERMSIG(status), signal_number);
    QCOMPARE(text(path), std::string("earlier"));
    // Compared with an empty list instead of asking isEmpty, so that a failure shows the names
    // found.
    QCOMPARE(leftovers(folder), QStringList());
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomicFile.moc"
