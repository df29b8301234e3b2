// SPDX-License-Identifier: MIT
#include "editor/recentFiles.h"
#include "tests/support/support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Runs the recent-files list through add, remove, removeMissing and list against real files in a
// temporary folder. The list outlives a test because it sits in the settings, so
// usePrivateSettings has to come before the first call that touches it, and the list is emptied
// before each test and once more at the end.
class TestRecentFiles : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Gives the full path of a name in the test folder. With create false the file is left out,
    // and a file that cannot be opened for writing gives an empty string.
    QString file(const QString &name, bool create = true) {
        const QString path = QDir(folder.path()).filePath(name);
        if (create) {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                return {};
        }
        return path;
    }

private slots:
    void initTestCase() {
        usePrivateSettings();
        QVERIFY(folder.isValid());
    }
    void init() { recentFiles::clear(); }
    void cleanupTestCase() { recentFiles::clear(); }

    void mostRecentFirstWithoutDuplicates() {
        const QString a = file("a.p3t"), b = file("b.p3t"), c = file("c.p3t");
        recentFiles::add(a);
        recentFiles::add(b);
        recentFiles::add(c);
        // Adding a listed path again moves it to the front: c, b, a becomes a, c, b.
        recentFiles::add(a);
        QCOMPARE(recentFiles::list(), QStringList({a, c, b}));
        // A relative path names the same file as its absolute form.
        QDir::setCurrent(folder.path());
        recentFiles::add("b.p3t");
        QCOMPARE(recentFiles::list(), QStringList({b, a, c}));
        recentFiles::remove(a);
        QCOMPARE(recentFiles::list(), QStringList({b, c}));
    }

    void keepsTheLastTen() {
        QStringList added;
        for (int i = 0; i < 12; ++i) {
            // Prepending keeps the expected list newest first, so after twelve adds theme11 to
            // theme2 remain, and theme1 and theme0 have dropped off the end.
            added.prepend(file(QStringLiteral("theme%1.p3t").arg(i)));
            recentFiles::add(added.first());
        }
        QCOMPARE(recentFiles::list(), added.mid(0, 10));
    }

    void missingFilesArePruned() {
        const QString kept = file("kept.p3t");
        const QString gone = file("gone.p3t");
        const QString never = file("never.p3t", false);
        recentFiles::add(never);
        recentFiles::add(gone);
        recentFiles::add(kept);
        QVERIFY(QFile::remove(gone));
        QCOMPARE(recentFiles::list(), QStringList({kept, gone, never}));  // listed until pruned
        // Counts both the file deleted after it was added and the one that never existed.
        QCOMPARE(recentFiles::removeMissing(), 2);
        QCOMPARE(recentFiles::list(), QStringList({kept}));
    }

    // The list lives in the settings that the program shares with the command line's
    // conventions: organization and application "p3t-studio", key "recentFiles".
    void storedUnderTheSharedKey() {
        const QString a = file("a.p3t");
        recentFiles::add(a);
        QCOMPARE(QSettings("p3t-studio", "p3t-studio").value("recentFiles").toStringList(), QStringList({a}));
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "test_recentFiles.moc"
