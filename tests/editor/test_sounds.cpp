#include "editor/RenderView.h"
#include "panels/soundWindow.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/support.h"
#include "theme/iterators.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

namespace {
// The size fields in tag order.
const QStringList field_names = {"se_option_menu_left", "se_option_menu_right", "se_system_ok_left",
                                 "se_system_ok_right",  "se_cancel_left",       "se_cancel_right",
                                 "se_cursor_left",      "se_cursor_right",      "se_decide_left",
                                 "se_decide_right"};
const std::array<QLabel *RenderView::*, 10> field_members = {
    &RenderView::se_option_menu_left, &RenderView::se_option_menu_right, &RenderView::se_system_ok_left,
    &RenderView::se_system_ok_right,  &RenderView::se_cancel_left,       &RenderView::se_cancel_right,
    &RenderView::se_cursor_left,      &RenderView::se_cursor_right,      &RenderView::se_decide_left,
    &RenderView::se_decide_right};
const QString memory_message = "Not enough memory to load VAG into theme";

Bytes fileBytes(const QString &path) { return readBytes(path.toStdString()); }
}  // namespace

// The sound panel and its commands, driven through the view with scripted choosers.
class TestSounds : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<QWidget> host;
    RenderView *view = nullptr;

    // A file of `size` bytes that are anything but a VAG, to show they are kept as they are.
    QString soundFile(const QString &name, std::uint32_t size, std::uint32_t seed) {
        const QString path = folder.filePath(name + ".vag");
        return writeBytes(path.toStdString(), toBytes(patternPayload(size, seed))) ? path : QString();
    }

    // Loads `path` into the side `tag` and returns the error panels shown.
    QStringList load(int tag, const QString &path) {
        scriptedPlatform dialogs;
        dialogs.answers.push_back(path.isEmpty() ? QStringList() : QStringList{path});
        view->loadSoundEffect(tag);
        return dialogs.errors;
    }

    QStringList fields() const {
        QStringList texts;
        for (const QString &name : field_names)
            texts << view->sound_window->findChild<QLabel *>(name)->text();
        return texts;
    }

    // "0.00 KB" everywhere but the given fields.
    static QStringList fieldsWith(std::initializer_list<std::pair<int, QString>> shown) {
        QStringList texts(field_names.size(), QStringLiteral("0.00 KB"));
        for (const auto &[tag, text] : shown)
            texts[tag] = text;
        return texts;
    }

    void spoilFields() {
        for (const QString &name : field_names)
            view->sound_window->findChild<QLabel *>(name)->setText(QStringLiteral("stale"));
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void init() {
        clearIterators();
        theme.clear();
        host = std::make_unique<QWidget>();
        view = new RenderView(host.get());
    }

    void cleanup() {
        host.reset();
        clearIterators();
        theme.clear();
    }

    // Each side's Load and Clear buttons in the real panel reach that side and no other.
    void panelButtonsReachTheirSide_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<std::string>("id");
        const char *ids[] = {"se_optionmenu", "se_system_ok", "se_cancel", "se_cursor", "se_decide"};
        for (int tag = 0; tag < 10; ++tag)
            QTest::newRow(qPrintable(field_names[tag])) << tag << std::string(ids[tag / 2]);
    }
    void panelButtonsReachTheirSide() {
        QFETCH(int, tag);
        QFETCH(std::string, id);
        const QString name = field_names[tag];
        auto *field = view->sound_window->findChild<QLabel *>(name);
        QVERIFY(field);
        QCOMPARE(view->*field_members[std::size_t(tag)], field);
        auto *load_button = view->sound_window->findChild<QAbstractButton *>("load_" + name);
        auto *clear_button = view->sound_window->findChild<QAbstractButton *>("clear_" + name);
        QVERIFY(load_button && clear_button);
        QCOMPARE(load_button->property("tag").toInt(), tag);
        QCOMPARE(clear_button->property("tag").toInt(), tag);

        const QString path = soundFile("side", 2048, std::uint32_t(tag));
        scriptedPlatform dialogs;
        dialogs.answers.push_back({path});
        QStringList after_load, after_clear;
        dialogs.panels.push_back([&](QDialog *) {
            load_button->click();
            after_load = fields();
            clear_button->click();
            after_clear = fields();
        });
        view->editSound();
        QCOMPARE(dialogs.modal_runs, QStringList{"sound_window"});
        QCOMPARE(dialogs.asked, QStringList{"openFile vag"});
        QCOMPARE(after_load, fieldsWith({{tag, "2.00 KB"}}));
        QCOMPARE(after_clear, fieldsWith({}));
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(theme.setable.sound_effects.front().id, id);
        QVERIFY(global_iterators.*sound_effect_slots[std::size_t(tag / 2)].member);
    }

    void panelOpensWithFreshSizes() {
        spoilFields();
        QStringList shown;
        scriptedPlatform dialogs;
        dialogs.panels.push_back([&](QDialog *) { shown = fields(); });
        view->editSound();
        QCOMPARE(shown, fieldsWith({}));
        QVERIFY(!view->sound_window->isVisible());
        QCOMPARE(dialogs.stuck, 0);
    }

    void loadCreatesTheEffectAndStoresTheFile_data() {
        QTest::addColumn<std::uint32_t>("size");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2 KB") << 2048u << "2.00 KB";
        QTest::newRow("1.5 KB") << 1536u << "1.50 KB";
        QTest::newRow("100 bytes") << 100u << "0.10 KB";
        QTest::newRow("one byte") << 1u << "0.00 KB";
        QTest::newRow("1 MB") << 1048576u << "1024.00 KB";
    }
    void loadCreatesTheEffectAndStoresTheFile() {
        QFETCH(std::uint32_t, size);
        QFETCH(QString, shown);
        const QString path = soundFile("right", size, 7);
        QCOMPARE(load(5, path), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_cancel"));
        QCOMPARE(effect.right.size, size);
        QCOMPARE(toBytes(effect.right), fileBytes(path));
        QVERIFY(effect.left.empty());
        QCOMPARE(effect.left.size, 0u);
        QVERIFY(global_iterators.se_cancel_iterator);
        QCOMPARE(&**global_iterators.se_cancel_iterator, &effect);
        QCOMPARE(fields(), fieldsWith({{5, shown}}));
    }

    void secondLoadReplacesOneSide() {
        const QString first = soundFile("first", 3000, 1);
        const QString second = soundFile("second", 1024, 2);
        const QString left = soundFile("left", 512, 3);
        QCOMPARE(load(0, left), QStringList());
        QCOMPARE(load(1, first), QStringList());
        QCOMPARE(load(1, second), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_optionmenu"));
        QCOMPARE(toBytes(effect.left), fileBytes(left));
        QCOMPARE(toBytes(effect.right), fileBytes(second));
        QCOMPARE(fields(), fieldsWith({{0, "0.50 KB"}, {1, "1.00 KB"}}));
    }

    // An effect that came with the theme is edited where it is, not added again.
    void loadUsesTheBoundEffect() {
        theme.setable.sound_effects.push_back({"se_cursor", patternPayload(4096, 4), p3tVAG()});
        bindIterators(theme);
        QCOMPARE(load(7, soundFile("cursor", 100, 5)), QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(fields(), fieldsWith({{6, "4.00 KB"}, {7, "0.10 KB"}}));
    }

    void clearingBothSidesKeepsTheEffect() {
        QCOMPARE(load(8, soundFile("a", 2048, 1)), QStringList());
        QCOMPARE(load(9, soundFile("b", 1024, 2)), QStringList());
        view->clearSoundEffect(8);
        QCOMPARE(fields(), fieldsWith({{9, "1.00 KB"}}));
        view->clearSoundEffect(9);
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        const p3tSoundEffectElement &effect = theme.setable.sound_effects.front();
        QCOMPARE(effect.id, std::string("se_decide"));
        QVERIFY(effect.left.empty() && effect.right.empty());
        QCOMPARE(effect.left.size + effect.right.size, 0u);
        QVERIFY(global_iterators.se_decide_iterator);
        QCOMPARE(fields(), fieldsWith({}));
    }

    void clearingAMissingEffectCreatesNothing() {
        spoilFields();
        view->clearSoundEffect(2);
        QVERIFY(theme.setable.sound_effects.empty());
        QVERIFY(!global_iterators.se_system_ok_iterator);
        QCOMPARE(fields(), fieldsWith({}));
    }

    // A refused file leaves the side as it was, with its old bytes.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sparse");  // a file beyond the 32-bit size field
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "gone.vag" << false << "Could not read the sound file gone.vag";
        QTest::newRow("a folder") << "folder.vag" << false << "Could not read the sound file folder.vag";
        QTest::newRow("4 GB") << "huge.vag" << true << memory_message;
    }
    void refusedFileChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, sparse);
        QFETCH(QString, message);
        const QString path = folder.filePath(name);
        if (name == "folder.vag")
            QVERIFY(QDir(folder.path()).mkpath(name));
        if (sparse) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 32))
                QSKIP("no room for a sparse 4 GB file here");
        }
        const QString kept = soundFile("kept", 1536, 9);
        QCOMPARE(load(4, kept), QStringList());
        QCOMPARE(load(4, path), QStringList{message});
        QCOMPARE(load(5, path), QStringList{message});
        QFile::remove(path);
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(toBytes(theme.setable.sound_effects.front().left), fileBytes(kept));
        QVERIFY(theme.setable.sound_effects.front().right.empty());
        QCOMPARE(fields(), fieldsWith({{4, "1.50 KB"}}));
    }

    void cancelledChooserChangesNothing() {
        scriptedPlatform dialogs;
        view->loadSoundEffect(3);
        QCOMPARE(dialogs.asked, QStringList{"openFile vag"});
        QCOMPARE(dialogs.errors, QStringList());
        QVERIFY(theme.setable.sound_effects.empty());
        QVERIFY(!global_iterators.se_system_ok_iterator);
    }

    void tagsOutsideTheTableDoNothing_data() {
        QTest::addColumn<int>("tag");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
        QTest::newRow("large") << (1 << 20);
    }
    void tagsOutsideTheTableDoNothing() {
        QFETCH(int, tag);
        QCOMPARE(load(5, soundFile("kept", 2048, 1)), QStringList());
        scriptedPlatform dialogs;
        dialogs.answers.push_back({soundFile("other", 100, 2)});
        view->loadSoundEffect(tag);
        view->clearSoundEffect(tag);
        QCOMPARE(dialogs.asked, QStringList());
        QCOMPARE(theme.setable.sound_effects.size(), std::size_t(1));
        QCOMPARE(theme.setable.sound_effects.front().right.size, 2048u);
    }
};

QTEST_MAIN(TestSounds)
#include "test_sounds.moc"
