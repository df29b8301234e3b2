// SPDX-License-Identifier: MIT
#include "editor/RenderView.h"
#include "editor/editHistory.h"
#include "editor/session.h"
#include "folder/manifest.h"
#include "media/export.h"
#include "media/folderNames.h"
#include "media/tools.h"
#include "panels/importSummary.h"
#include "panels/platform.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/sampleTheme.h"
#include "tests/support/support.h"
#include "theme/storedStreams.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <map>

namespace {
// The QByteArray constructor that takes a pointer and a length makes a deep copy, so the result
// stays valid after the payload is changed or freed.
QByteArray bytesOf(const p3tBuffer &payload) {
    return QByteArray(reinterpret_cast<const char *>(payload.bytes()), qsizetype(payload.size));
}

// Encodes a one-colour picture into memory and returns the bytes as a payload. The buffer writes
// straight into `bytes`, which therefore has to be declared before it and outlive it.
p3tJPEG jpegOf(int width, int height, QColor colour) {
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    solidImage(width, height, colour, QImage::Format_RGB32).save(&device, "JPG");
    return p3tJPEG::copyOf(bytes.constData(), std::size_t(bytes.size()));
}

// A theme with every slot that an import fills: 67 icons, 6 pointers, the three
// information pictures, ten sound sides and two background pairs.
void fillWholeTheme(p3tTheme &whole) {
    // One counter runs through all the generated pictures and sounds, so no two of them are made
    // from the same seed. The background pairs are told apart by colour and size instead.
    int seed = 1;
    for (const auto &slot : icon_slots)
        whole.icontable.icons.push_back({fixtureGIM(64, 64, seed++), std::string(slot.id), 0});
    for (const auto &slot : pointer_slots)
        whole.pointertable.pointers.push_back({0, fixtureGIM(32, 32, seed++), 0, std::string(slot.id), 0});
    // The size fields are filled in a second pass: the entries are pushed with 0 because the
    // payload's size is known only once it has been made.
    for (auto &icon : whole.icontable.icons)
        icon.size = icon.src.size;
    for (auto &pointer : whole.pointertable.pointers)
        pointer.size = pointer.src.size;
    p3tGIM authoricon = fixtureGIM(64, 64, seed++);
    p3tGIM icon = fixtureGIM(64, 64, seed++);
    // The third picture is passed empty on purpose. payloads() does not read it, so it cannot show
    // up as a difference.
    setInfoPictures(whole.infotable.info, std::move(authoricon), std::move(icon), p3tGIM());
    whole.notification = fixtureGIM(60, 20, seed++);
    whole.notification_size = whole.notification.size;
    for (const auto &slot : sound_effect_slots) {
        // The two sides get different lengths as well as different seeds, 900 bytes left and 700
        // right, so an import that swapped them would be noticed.
        p3tVAG left = patternPayload(900, std::uint32_t(seed++));
        p3tVAG right = patternPayload(700, std::uint32_t(seed++));
        whole.setable.sound_effects.push_back({std::string(slot.id), std::move(left), std::move(right)});
    }
    whole.bgimagetable.bgimages.push_back({jpegOf(1920, 1080, Qt::darkBlue), jpegOf(640, 480, Qt::blue)});
    whole.bgimagetable.bgimages.push_back({jpegOf(1920, 1080, Qt::darkGreen), jpegOf(640, 480, Qt::green)});
}

// Every payload of a theme by what holds it, apart from the preview that Save draws.
std::map<std::string, QByteArray> payloads(const p3tTheme &of) {
    // Icons, pointers and sounds are keyed by id, so the order of their lists does not matter to a
    // comparison. Two entries with the same id would share a key, and the later one would win.
    std::map<std::string, QByteArray> all;
    for (const auto &icon : of.icontable.icons)
        all["icon " + icon.id] = bytesOf(icon.src);
    for (const auto &pointer : of.pointertable.pointers)
        all["pointer " + pointer.id] = bytesOf(pointer.src);
    // These three keys are present even when the payload is empty, whereas an icon or pointer has
    // a key only if its list holds an entry for it.
    all["authoricon"] = bytesOf(of.infotable.info.authoricon);
    all["icon"] = bytesOf(of.infotable.info.icon);
    all["notification"] = bytesOf(of.notification);
    for (const auto &effect : of.setable.sound_effects) {
        all[effect.id + " left"] = bytesOf(effect.left);
        all[effect.id + " right"] = bytesOf(effect.right);
    }
    // Background pairs have no id, so their position names them: the first pair gives "hd 1" and
    // "sd 1". Unlike icons, pairs in another order therefore count as different.
    int n = 0;
    for (const auto &pair : of.bgimagetable.bgimages) {
        ++n;
        all["hd " + std::to_string(n)] = bytesOf(pair.hd);
        all["sd " + std::to_string(n)] = bytesOf(pair.sd);
    }
    return all;
}

// Names of the payloads that differ between two themes.
QStringList differences(const p3tTheme &a, const p3tTheme &b) {
    const auto left = payloads(a), right = payloads(b);
    QStringList differ;
    // This pass finds names that are missing from `b` or hold other bytes there. The count check
    // comes first because at() throws for an unknown key.
    for (const auto &[name, bytes] : left)
        if (!right.count(name) || right.at(name) != bytes)
            differ << QString::fromStdString(name);
    // Only names that `a` lacks are added here. Payloads that differ were reported by the first
    // pass, so no name is listed twice.
    for (const auto &[name, bytes] : right)
        if (!left.count(name))
            differ << QString::fromStdString(name);
    return differ;
}

// Which of the 64x64 fixture pictures of seeds 1 to 9 the theme's icon `id` holds; 0 for
// none or no icon.
int seedOf(const char *id) {
    const auto at = theme.findIcon(id);
    const QImage icon = at ? createImageFromGIM((*at)->src).convertToFormat(QImage::Format_ARGB32) : QImage();
    for (int seed = 1; seed <= 9 && !icon.isNull(); ++seed)
        if (icon == fixturePicture(64, 64, seed).convertToFormat(QImage::Format_ARGB32))
            return seed;
    return 0;
}

// Counts the paint events of a widget.
struct paintCounter : QObject {
    explicit paintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Builds the global `theme`, the one the commands edit, into a file and returns its bytes. A
// failed build gives an empty vector.
byteVector built(const std::string &path) {
    if (p3tBuild(path, theme) != 0)
        return {};
    return readBytes(path);
}
}  // namespace

// Import Folder and Open Theme Folder, through the commands the menu runs.
class TestImport : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    // An exported whole theme imported into a new theme gives back every payload; undo
    // gives back the new theme byte for byte.
    void exportedThemeImportsBack() {
        p3tTheme whole;
        fillWholeTheme(whole);
        const QString exported = folder.filePath("whole");
        QVERIFY(QDir().mkpath(exported));
        QVERIFY(exportTheme(exported.toStdString(), whole).empty());

        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        const byteVector empty = built(scratchPath("import-empty.p3t"));
        QVERIFY(!empty.empty());

        scriptedPlatform dialogs;
        QStringList shown;
        dialogs.panels.push_back([&shown](QDialog *panel) {
            auto *summary = qobject_cast<importSummary *>(panel);
            QVERIFY(summary);
            for (int i = 0; i < summary->entries->topLevelItemCount(); ++i)
                shown << summary->entries->topLevelItem(i)->text(0);
            QVERIFY(summary->opaque_box->isHidden() && summary->fit_box->isHidden());
            panel->accept();
        });
        QVERIFY(host.editor->importFolderPath(exported));
        QCOMPARE(shown, (QStringList{"Slots to fill (90)", "Files that match no slot (0)",
                                     "Files that cannot be read (0)", "Slots left empty (0)"}));
        QCOMPARE(differences(theme, whole), QStringList());
        QVERIFY(cursorsFollowTheme());

        host.editor->history()->undo();
        QCOMPARE(built(scratchPath("import-undone.p3t")), empty);

        host.editor->history()->redo();
        const QString saved = folder.filePath("imported.p3t");
        QVERIFY(host.editor->saveTo(saved));
        p3tTheme read;
        QCOMPARE(p3tRip(saved.toStdString(), read), p3tOk);
        QCOMPARE(differences(read, whole), QStringList());
    }

    // Cancel in the summary changes nothing; the files that fill nothing and the slots
    // left empty are listed with their reasons.
    void summaryListsAndCancelKeeps() {
        const QString mixed = folder.filePath("mixed");
        QVERIFY(QDir().mkpath(mixed));
        QVERIFY(fixturePicture(64, 64, 3).save(mixed + "/icon_usr.png"));
        QVERIFY(fixturePicture(64, 64, 4).save(mixed + "/Icon_Game.PNG"));
        QFile broken(mixed + "/pointer_pen.png");
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("broken") == 6);
        broken.close();

        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        const byteVector before = built(scratchPath("import-before.p3t"));

        scriptedPlatform dialogs;
        QStringList lines;
        // Beneath each file that cannot be read: what to do about it, the row's description too.
        QStringList advice;
        dialogs.panels.push_back([&lines, &advice](QDialog *panel) {
            auto *summary = qobject_cast<importSummary *>(panel);
            for (int i = 0; i < summary->entries->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *group = summary->entries->topLevelItem(i);
                lines << group->text(0);
                for (int j = 0; j < group->childCount() && i < 4; ++j) {
                    const QTreeWidgetItem *line = group->child(j);
                    lines << QStringLiteral("  ") + line->text(0) + QLatin1Char(' ') + line->text(1);
                    if (line->childCount() == 1 &&
                        line->data(0, Qt::AccessibleDescriptionRole).toString() == line->child(0)->text(0))
                        advice << line->text(0).section(QLatin1Char(':'), 0, 0) + ": " + line->child(0)->text(0);
                }
            }
            panel->reject();
        });
        QVERIFY(!host.editor->importFolderPath(mixed));
        QCOMPARE(lines.mid(0, 8),
                 (QStringList{"Slots to fill (1)", "  icon_game Icon_Game.PNG", "Files to assign (1)",
                              "  icon_usr.png ", "Files that match no slot (0)", "Files that cannot be read (1)",
                              "  pointer_pen.png: it is not a picture that can be read ",
                              // Every other slot of the new theme stays empty.
                              "Slots left empty (85)"}));
        QCOMPARE(advice.size(), 1);
        QVERIFY2(advice[0].startsWith("pointer_pen.png: ") && advice[0].size() > 20, qPrintable(advice.join('\n')));
        QCOMPARE(built(scratchPath("import-after.p3t")), before);
        QVERIFY(host.editor->history()->isClean());
        QVERIFY(!host.editor->history()->canUndo());
    }

    // Files of the maker's own names get a slot in the summary, one by one or in order;
    // OK fills them all as one step and keeps the choices, so that the next import of the
    // folder needs none and gives the same payloads.
    void assignedFilesFillTheirSlotsAndAreKept() {
        const QString maker = folder.filePath("maker");
        QVERIFY(QDir().mkpath(maker));
        QVERIFY(fixturePicture(64, 64, 5).save(maker + "/music.png"));
        QVERIFY(fixturePicture(64, 64, 6).save(maker + "/b-second.png"));
        QVERIFY(fixturePicture(64, 64, 7).save(maker + "/A-first.png"));
        QVERIFY(fixturePicture(64, 64, 8).save(maker + "/icon_user.png"));

        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        QStringList offered;
        dialogs.panels.push_back([&offered](QDialog *panel) {
            auto *summary = qobject_cast<importSummary *>(panel);
            QVERIFY(summary);
            QTreeWidgetItem *group = summary->entries->topLevelItem(1);
            QCOMPARE(group->text(0), QString("Files to assign (3)"));
            for (int j = 0; j < group->childCount(); ++j) {
                auto *chooser = qobject_cast<QComboBox *>(summary->entries->itemWidget(group->child(j), 1));
                QVERIFY(chooser);
                if (group->child(j)->text(0) == "music.png") {
                    offered << chooser->itemText(1) << chooser->itemData(1).toString();
                    chooser->setCurrentIndex(1);
                } else {
                    group->child(j)->setSelected(true);
                }
            }
            auto *category = summary->findChild<QComboBox *>("assign_category");
            const int photo = category->findText("icons of icon_photo", Qt::MatchStartsWith);
            QVERIFY(photo >= 0);
            category->setCurrentIndex(photo);
            summary->findChild<QPushButton *>("assign_button")->click();
            panel->accept();
        });
        QVERIFY(host.editor->importFolderPath(maker));
        QCOMPARE(offered, (QStringList{"icon_music", "icon_music"}));
        QCOMPARE(host.editor->history()->stack().count(), 1);
        QCOMPARE(seedOf("icon_music"), 5);
        // In name order, letter case aside: A-first, then b-second.
        QCOMPARE(seedOf("icon_photo"), 7);
        QCOMPARE(seedOf("icon_photo_default"), 6);
        QCOMPARE(seedOf("icon_user"), 8);
        QCOMPARE(readFolderNames(maker), (folderNames{{"A-first.png", "icon_photo"},
                                                      {"b-second.png", "icon_photo_default"},
                                                      {"music.png", "icon_music"}}));
        const auto first = payloads(theme);
        // The background dialogs start where the maker keeps the pictures.
        QCOMPARE(dialogStart(picture_type), QDir(maker).absolutePath());
        QCOMPARE(dialogStart(QStringLiteral("jpg")), QDir(maker).absolutePath());

        clearIterators();
        theme.clear();
        host.editor->setupThemeData();
        QStringList groups;
        dialogs.panels.push_back([&groups](QDialog *panel) {
            auto *summary = qobject_cast<importSummary *>(panel);
            for (int i = 0; i < summary->entries->topLevelItemCount(); ++i)
                groups << summary->entries->topLevelItem(i)->text(0);
            panel->accept();
        });
        QVERIFY(host.editor->importFolderPath(maker));
        QCOMPARE(groups.mid(0, 2), (QStringList{"Slots to fill (4)", "Files that match no slot (1)"}));
        QCOMPARE(payloads(theme), first);
    }

    // A file to assign dropped on a slot of the preview (or the slot board, which asks the
    // same) is given that slot in the summary, and fills it with the summary's OK only.
    void fileDroppedOnASlotIsAssigned() {
        const QString maker = folder.filePath("dropped");
        QVERIFY(QDir().mkpath(maker));
        QVERIFY(fixturePicture(64, 64, 5).save(maker + "/holiday.png"));
        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        QString chosen;
        bool elsewhere = true;
        dialogs.panels.push_back([&](QDialog *panel) {
            auto *summary = qobject_cast<importSummary *>(panel);
            // A file of another folder is no file of the summary: it goes to the icon panel.
            elsewhere = summary->assignDropped(folder.filePath("holiday.png"), "icon_tv");
            host.editor->alterIcon(true, 8, 0, maker + "/holiday.png");  // the category icon_tv
            QVERIFY(!theme.findIcon("icon_tv"));
            auto *chooser =
                qobject_cast<QComboBox *>(summary->entries->itemWidget(summary->entries->topLevelItem(1)->child(0), 1));
            chosen = chooser->currentData().toString();
            panel->accept();
        });
        QVERIFY(host.editor->importFolderPath(maker));
        QVERIFY(!elsewhere);
        QCOMPARE(chosen, QString("icon_tv"));
        QVERIFY(theme.findIcon("icon_tv"));
        QCOMPARE(readFolderNames(maker), (folderNames{{"holiday.png", "icon_tv"}}));
    }

    // A watched folder: a file rewritten, added or removed updates its slot as one step
    // and the preview is drawn again; undo gives back what the slot held.
    void watchedFolderFollowsItsFiles_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("user_after");  // the seed of icon_user afterwards, 0 for none
        QTest::addColumn<int>("game_after");
        QTest::addColumn<QString>("said");
        QTest::newRow("a picture rewritten in place")
            << "rewrite" << 9 << 0 << "From the folder: icon_user.png updated";
        QTest::newRow("a picture added") << "add" << 1 << 9 << "From the folder: icon_game.png updated";
        QTest::newRow("a picture removed") << "remove" << 0 << 0 << "From the folder: icon_user.png removed";
    }
    void watchedFolderFollowsItsFiles() {
        QFETCH(QString, action);
        QFETCH(int, user_after);
        QFETCH(int, game_after);
        QFETCH(QString, said);
        QTemporaryDir watched;
        QVERIFY(watched.isValid());
        QVERIFY(fixturePicture(64, 64, 1).save(watched.filePath("icon_user.png")));
        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        scriptedPlatform dialogs;
        dialogs.panels.push_back([](QDialog *summary) { summary->accept(); });
        QVERIFY(host.editor->importFolderPath(watched.path()));
        host.editor->setWatchFolder(true);
        QStringList status;
        connect(host.editor, &themeEditor::statusMessage, this, [&status](const QString &text) { status << text; });
        QCOMPARE(seedOf("icon_user"), 1);
        host.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        paintCounter painted(host.view);

        if (action == "rewrite") {
            QFile in_place(watched.filePath("icon_user.png"));
            QVERIFY(in_place.open(QIODevice::ReadWrite | QIODevice::Truncate));
            QVERIFY(fixturePicture(64, 64, 9).save(&in_place, "PNG"));
        } else if (action == "add") {
            QVERIFY(fixturePicture(64, 64, 9).save(watched.filePath("icon_game.png")));
        } else {
            QVERIFY(QFile::remove(watched.filePath("icon_user.png")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(host.editor->history()->stack().count(), 2, 10000);
        QCOMPARE(seedOf("icon_user"), user_after);
        QCOMPARE(seedOf("icon_game"), game_after);
        QCOMPARE(status, QStringList{said});
        QTRY_VERIFY(painted.count > 0);

        host.editor->history()->undo();
        QCOMPARE(seedOf("icon_user"), 1);
        QCOMPARE(seedOf("icon_game"), 0);
    }

    // The question about pictures without transparency is asked once for all of them:
    // no leaves their slots alone, the other files still fill theirs.
    void opaqueAnsweredNo() {
        const QString opaque = folder.filePath("opaque");
        QVERIFY(QDir().mkpath(opaque));
        QVERIFY(solidImage(64, 64, Qt::red, QImage::Format_RGB32).save(opaque + "/icon_user.png"));
        QVERIFY(solidImage(64, 64, Qt::red, QImage::Format_RGB32).save(opaque + "/icon_game.jpg"));
        QVERIFY(fixturePicture(64, 64, 5).save(opaque + "/icon_photo.png"));

        viewHost host;
        host.editor->setupThemeData();
        scriptedPlatform dialogs;
        QString question;
        dialogs.panels.push_back([&question](QDialog *panel) {
            auto *summary = qobject_cast<importSummary *>(panel);
            question = summary->opaque_box->text();
            QVERIFY(summary->fit_box->isHidden());
            summary->opaque_box->setChecked(false);
            panel->accept();
        });
        QVERIFY(host.editor->importFolderPath(opaque));
        QCOMPARE(question, QStringLiteral("Pictures without transparency (2): take them as &opaque pictures"));
        QVERIFY(!theme.findIcon("icon_user") && !theme.findIcon("icon_game"));
        QVERIFY(theme.findIcon("icon_photo"));
        QCOMPARE(dialogs.questions, QStringList());
    }

    // A folder that an export of the command line wrote opens with its texts and locales,
    // and saves the payloads that the command line's build of it holds.
    void openThemeFolderMatchesBuild() {
        p3tTheme source;
        fillFixtureTheme(source);
        const QString exported = folder.filePath("manifest");
        QVERIFY(exportThemeFolder(exported.toStdString(), source).failures.empty());
        p3tTheme reference;
        p3tStoredStreams streams;
        QVERIFY(readThemeFolder(exported.toStdString(), reference, streams).failures.empty());
        const std::string reference_file = folder.filePath("reference.p3t").toStdString();
        QVERIFY(writeTheme(reference_file, reference, &streams));
        p3tTheme built_by_cli;
        QCOMPARE(p3tRip(reference_file, built_by_cli), p3tOk);

        viewHost host;
        scriptedPlatform dialogs;
        QString title;
        QObject::connect(host.editor, &themeEditor::documentNameChanged,
                         [&title](const QString &name) { title = name; });
        QVERIFY(host.editor->openThemeFolderPath(exported));
        QCOMPARE(title, QStringLiteral("manifest"));
        QCOMPARE(host.editor->documentTitle(), QStringLiteral("manifest"));
        QCOMPARE(dialogs.modal_runs, QStringList{"info_window"});
        QCOMPARE(theme.infotable.localized_infos.size(), source.infotable.localized_infos.size());
        QVERIFY(host.editor->documentPath().isEmpty());
        // The window shows every picture: none is held only as the stream that a build writes.
        for (const p3tIconElement &icon : theme.icontable.icons)
            QVERIFY2(!wrapGIMPixels(icon.src).isNull(), icon.id.c_str());
        for (const p3tPointerElement &pointer : theme.pointertable.pointers)
            QVERIFY2(!wrapGIMPixels(pointer.src).isNull(), pointer.id.c_str());

        // Save asks for a file the first time.
        const QString saved = folder.filePath("opened.p3t");
        dialogs.answers.push_back({saved});
        host.editor->saveFile();
        QCOMPARE(dialogs.asked.last(), QStringLiteral("saveFile p3t"));
        p3tTheme read;
        QCOMPARE(p3tRip(saved.toStdString(), read), p3tOk);
        QCOMPARE(differences(read, built_by_cli), QStringList());
        QCOMPARE(read.infotable.localized_infos.size(), built_by_cli.infotable.localized_infos.size());
    }

    // A folder that cannot be read as a theme leaves the theme as it was.
    void openThemeFolderWithoutManifest() {
        viewHost host;
        host.editor->setupThemeData();
        host.editor->history()->clear();
        theme.icontable.icons.push_back({makeGIM(8, 8, Qt::red), "icon_user", 0});
        scriptedPlatform dialogs;
        QVERIFY(!host.editor->openThemeFolderPath(folder.path()));
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors.first().startsWith(QStringLiteral("Could not open the theme folder")));
        QCOMPARE(theme.icontable.icons.size(), std::size_t(1));
    }
};

// The test class is declared in a source file, so the moc output has to be included after it for
// its slots to be found and run.
QTEST_MAIN(TestImport)
#include "test_import.moc"
