// SPDX-License-Identifier: MIT
#include "app/mainWindow.h"
#include "app/startup.h"
#include "cli/layoutCheck.h"
#include "editor/session.h"
#include "editor/themeEditor.h"
#include "preview/render.h"
#include "preview/xmb.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSample : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Q_INIT_RESOURCE(app);
        usePrivateSettings();
        QCoreApplication::setOrganizationName("p3t-studio");
        QCoreApplication::setApplicationName("p3t-studio");
    }
    void cleanup() {
        clearIterators();
        theme.clear();
        QSettings().clear();
    }

    void sampleIsLaidOutAsTheWriterWritesIt() {
        std::vector<layoutFinding> findings;
        QCOMPARE(checkLayout(P3T_SAMPLE_THEME, findings), 0);
        QStringList lines;
        for (const layoutFinding &finding : findings)
            lines << QString::fromStdString(finding.message);
        QCOMPARE(lines, QStringList());
    }

    // The first start opens the sample, found beside the program as an installed one is.
    void firstStartOpensTheSampleWithEveryCategoryIcon() {
        QCOMPARE(sampleThemePath(P3T_STUDIO_FOLDER), QFileInfo(P3T_SAMPLE_THEME).canonicalFilePath());
        const startTheme start = themeToOpenAtStart(parseStartup({"p3t-studio"}), P3T_STUDIO_FOLDER);
        QCOMPARE(start.path, sampleThemePath(P3T_STUDIO_FOLDER));
        QVERIFY(start.sample);

        scriptedPlatform dialogs;
        mainWindow window;
        openAtStart(window, start);
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(window.windowTitle(), QString("Untitled (sample)[*] — P3T Theme Studio"));
        QVERIFY(!background_image.isNull());

        // Each category's icon shows when the category is selected (most of the row lies
        // beyond the view otherwise): taking the icon away changes its slot of the preview.
        const xmbLines lines = referenceLines(preview_width, preview_height);
        const QRect slot(lines.column + 1 + 4, preview_height - lines.row - 1 - 64 + 4, 56, 56);
        const int selected = selected_horizontal_icon;
        for (int c = 0; c < xmb_category_count; ++c) {
            p3tIconPosition &cursor = *horizontal_icons[c].icon_iterator;
            QVERIFY2(cursor.has_value(), horizontal_icons[c].id.c_str());
            selected_horizontal_icon = c;
            const QImage full = renderPreview(sessionScene());
            const p3tIconPosition kept = cursor;
            cursor.reset();
            const QImage without = renderPreview(sessionScene());
            cursor = kept;
            int differing = 0;
            for (int y = slot.top(); y <= slot.bottom(); ++y)
                for (int x = slot.left(); x <= slot.right(); ++x)
                    differing += full.pixel(x, y) != without.pixel(x, y);
            QVERIFY2(differing > slot.width() * slot.height() / 2, horizontal_icons[c].id.c_str());
        }
        selected_horizontal_icon = selected;
        // And every item has its icon too.
        for (const horizontalIcon &category : horizontal_icons)
            for (const verticalIcon &item : category.vertical_icons)
                QVERIFY2(item.icon_iterator->has_value(), item.id.c_str());
    }

    // Opening and saving print nothing: the conversion's row lengths are no output. The
    // work runs in a child process, whose standard output is then the program's alone.
    void openAndSaveKeepStandardOutputClean() {
        if (!inStandardOutputChild()) {
            const childOutput child = runInStandardOutputChild("openAndSaveKeepStandardOutputClean");
            QVERIFY2(child.finished, child.log.c_str());
            QCOMPARE(QString::fromStdString(child.printed), QString());
            return;
        }
        QTemporaryDir folder;
        const QString saved = folder.filePath("saved.p3t");
        scriptedPlatform dialogs;
        mainWindow window;
        openAtStart(window, {sampleThemePath(P3T_STUDIO_FOLDER), true});
        const bool written = window.editor()->saveTo(saved);  // elsewhere: not over the sample
        QCOMPARE(dialogs.errors, QStringList());
        QVERIFY(written);
        QVERIFY(QFileInfo(saved).size() > 0);
    }

    // The sample opens as a copy: Save, even after an edit, asks for a name in the user's
    // documents, the sample stays as it was, and it joins no recent files.
    void saveAfterTheSampleAsksForAName() {
        const QByteArray sample_bytes = [] {
            QFile file(P3T_SAMPLE_THEME);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!sample_bytes.isEmpty());
        QSettings().remove("recentFiles");
        scriptedPlatform dialogs;
        mainWindow window;
        openAtStart(window, themeToOpenAtStart(parseStartup({"p3t-studio"}), P3T_STUDIO_FOLDER));
        QCOMPARE(dialogs.errors, QStringList());
        QVERIFY(window.editor()->documentPath().isEmpty());
        window.editor()->removeBGImage();  // an edit
        QVERIFY(window.isWindowModified());
        window.editor()->saveFile();  // cancelled
        QCOMPARE(dialogs.asked, QStringList{"saveFile p3t"});
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(dialogs.save_starts, QStringList{(documents.isEmpty() ? QDir::homePath() : documents) + "/"});
        QFile sample(P3T_SAMPLE_THEME);
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QCOMPARE(sample.readAll(), sample_bytes);
        QVERIFY(!QSettings().contains("recentFiles"));

        QTemporaryDir folder;
        dialogs.answers.push_back({folder.filePath("mine")});
        window.editor()->saveFile();
        QCOMPARE(window.windowTitle(), QString("mine.p3t[*] — P3T Theme Studio"));
        QVERIFY(!window.isWindowModified());
    }

    // Once a file has been opened, a start without one begins empty.
    void laterStartsOpenNothing() {
        QSettings().setValue("recentFiles", QStringList{"/somewhere/else.p3t"});
        QCOMPARE(themeToOpenAtStart(parseStartup({"p3t-studio"}), P3T_STUDIO_FOLDER).path, QString());
        const startTheme named = themeToOpenAtStart(parseStartup({"p3t-studio", "mine.p3t"}), P3T_STUDIO_FOLDER);
        QCOMPARE(named.path, QString("mine.p3t"));
        QVERIFY(!named.sample);
    }
};

QTEST_MAIN(TestSample)
#include "test_sample.moc"
