// SPDX-License-Identifier: MIT
#include "editor/menuSounds.h"
#include "editor/themePointer.h"
#include "editor/tryThemeWindow.h"
#include "panels/pointerView.h"
#include "preview/xmb.h"
#include "sound/vag.h"
#include "tests/editor/viewHost.h"
#include "tests/panels/windowSupport.h"
#include "tests/support/sampleTheme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <vector>

namespace {
using samples = std::vector<std::int16_t>;

// What the menu asked of the audio output, in order: "stop", or "play" with the sound.
struct request {
    QString kind;
    samples sound;
    std::uint32_t rate = 0;
    int channels = 0;
};

// Stands in for the audio output: takes every sound, or refuses all with `why_not`.
class standInOutput : public menuSoundOutput {
public:
    QString why_not;
    std::vector<request> requests;

    QString unavailable(std::uint32_t, int) const override { return why_not; }
    bool play(const samples &sound, std::uint32_t rate, int channels) override {
        requests.push_back({QStringLiteral("play"), sound, rate, channels});
        return true;
    }
    void stop() override { requests.push_back({QStringLiteral("stop"), {}, 0, 0}); }

    std::vector<request> plays() const {
        std::vector<request> played;
        for (const request &r : requests)
            if (r.kind == QLatin1String("play"))
                played.push_back(r);
        return played;
    }
};

// A steady tone of `count` samples at `level`, so that each side is told apart by its level.
samples tone(std::size_t count, std::int16_t level) { return samples(count, level); }

p3tVAG vagOf(const samples &sound, std::uint32_t rate) {
    const std::vector<std::uint8_t> bytes = encodeVAG(sound, rate);
    return p3tBuffer::copyOf(bytes.data(), bytes.size());
}

samples decodedOf(const p3tVAG &vag) {
    vagSound sound;
    if (vag.empty() || !decodeVAG(vag.bytes(), vag.size, sound))
        return {};
    return sound.samples;
}

// One channel of interleaved stereo.
samples channelOf(const samples &stereo, int channel) {
    samples one;
    for (std::size_t i = std::size_t(channel); i < stereo.size(); i += 2)
        one.push_back(stereo[i]);
    return one;
}

// The theme's effect `id` with a left and a right tone of their own levels.
void addEffect(const std::string &id, std::int16_t left, std::int16_t right) {
    theme.setable.sound_effects.push_back({id, vagOf(tone(2800, left), 22050), vagOf(tone(1400, right), 22050)});
}

void sendKeys(QWidget *widget, std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys)
        QTest::keyClick(widget, key);
}
}  // namespace

// Try Theme: the keys as a controller with the theme's sounds, the theme's pointer, and
// the way back to the editing window.
class TestTryTheme : public QObject {
    Q_OBJECT

private slots:
    // Right, Down, Enter, Backspace ask for cursor, cursor, decide and cancel, each as
    // its effect's left and right sides in the two channels, each after cutting what
    // played; Tab asks for nothing when the theme has no option-menu sound, and a
    // direction key at the end of the row moves nothing and plays nothing.
    void keysPlayTheThemesSoundsInOrder() {
        viewHost host;
        addEffect("se_cursor", 1000, -1000);
        addEffect("se_decide", 2000, -2000);
        addEffect("se_cancel", 3000, -3000);
        host.editor->setupThemeData();
        selected_horizontal_icon = xmb_category_count - 2;
        standInOutput output;
        host.editor->setMenuSoundOutput(&output);

        scriptedPlatform dialogs;
        QStringList status;
        dialogs.panels.push_back([&status](QDialog *panel) {
            auto *window = qobject_cast<tryThemeWindow *>(panel);
            status << window->statusText();
            sendKeys(panel, {Qt::Key_Right});
            status << window->statusText();
            sendKeys(panel,
                     {Qt::Key_Down, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Escape});
        });
        host.editor->tryTheme();
        QCOMPARE(dialogs.modal_runs, QStringList{"try_theme_window"});

        const auto effect = [](const char *id) { return *theme.findSoundEffect(id); };
        const std::vector<p3tSoundEffectElement *> expected = {&*effect("se_cursor"), &*effect("se_cursor"),
                                                               &*effect("se_decide"), &*effect("se_cancel")};
        // With sounds to be heard, the line shows the keys until the first is pressed.
        QCOMPARE(status.size(), 2);
        QVERIFY(status[0].contains("Escape"));
        QCOMPARE(status[1], QString());
        const std::vector<request> plays = output.plays();
        QCOMPARE(plays.size(), expected.size());
        for (std::size_t i = 0; i < plays.size(); ++i) {
            QCOMPARE(plays[i].channels, 2);
            QCOMPARE(plays[i].rate, 22050u);
            const samples left = decodedOf(expected[i]->left);
            const samples right = decodedOf(expected[i]->right);
            samples heard_right = channelOf(plays[i].sound, 1);
            // The shorter right side is followed by silence up to the left side's end.
            QVERIFY(std::all_of(heard_right.begin() + std::ptrdiff_t(right.size()), heard_right.end(),
                                [](std::int16_t s) { return s == 0; }));
            heard_right.resize(right.size());
            QCOMPARE(channelOf(plays[i].sound, 0), left);
            QCOMPARE(heard_right, right);
        }
        // Every press cut what played before it asked for its own sound.
        QStringList kinds;
        for (const request &r : output.requests)
            kinds << r.kind;
        QCOMPARE(kinds.mid(0, 8), (QStringList{"stop", "play", "stop", "play", "stop", "play", "stop", "play"}));
        QVERIFY(!kinds.mid(8).contains("play"));
    }

    // Escape leaves the window and the editing preview keeps the selection the keys made,
    // with the pair that was tried shown as it was there (its HD picture).
    void escapeReturnsWithTheSelection() {
        viewHost host;
        theme.bgimagetable.bgimages.push_back({patternPayload(100, 1), patternPayload(100, 2)});
        host.editor->setupThemeData();
        QVERIFY(!use_hd_for_background);
        selected_horizontal_icon = 1;
        standInOutput output;
        host.editor->setMenuSoundOutput(&output);

        scriptedPlatform dialogs;
        int result = -1;
        dialogs.panels.push_back([&result](QDialog *panel) {
            sendKeys(panel, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape});
            result = panel->isVisible() ? -1 : panel->result();
        });
        host.editor->tryTheme();
        QCOMPARE(dialogs.stuck, 0);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(selected_horizontal_icon, 2);
        QCOMPARE(horizontal_icons[2].selected_vertical_icon, 1);
        QVERIFY(use_hd_for_background);
        QCOMPARE(host.definition->text(), QString("Background 1 of 1 · HD"));
    }

    // The window covers its screen, at the largest whole zoom that fits, centred; without
    // a way to play sounds it still runs and its status line says why sounds are off.
    void fillsTheScreenAndSaysWhySoundsAreOff() {
        viewHost host;
        addEffect("se_cursor", 1000, -1000);
        host.editor->setupThemeData();
        standInOutput output;
        output.why_not = QStringLiteral("No audio output device was found.");
        host.editor->setMenuSoundOutput(&output);
        QScreen *screen = QGuiApplication::primaryScreen();
        const QSize room = screen->geometry().size();
        const int expected_zoom = std::max(1, std::min(room.width() / 480, room.height() / 270));

        scriptedPlatform dialogs;
        QString status;
        int zoom = 0;
        QRect shown;
        QSize size;
        const int before = selected_horizontal_icon;
        dialogs.panels.push_back([&](QDialog *panel) {
            auto *window = qobject_cast<tryThemeWindow *>(panel);
            QVERIFY(window);
            status = window->statusText();
            zoom = window->zoom();
            shown = window->previewRect();
            size = window->size();
            sendKeys(panel, {Qt::Key_Right, Qt::Key_Escape});
        });
        host.editor->tryTheme();
        QCOMPARE(size, room);
        QCOMPARE(zoom, expected_zoom);
        QCOMPARE(shown.size(), QSize(480, 270) * expected_zoom);
        QCOMPARE(shown.center(), QRect(QPoint(0, 0), room).center());
        QCOMPARE(status, QStringLiteral("Sounds are off: No audio output device was found."));
        QVERIFY(output.plays().empty());
        QCOMPARE(selected_horizontal_icon, before + 1);
    }

    // The editing preview's keys move the selection, and play the cursor sound only with
    // Menu Sounds on.
    void menuSoundsInTheEditingWindow() {
        viewHost host;
        addEffect("se_cursor", 1000, -1000);
        host.editor->setupThemeData();
        standInOutput output;
        host.editor->setMenuSoundOutput(&output);
        selected_horizontal_icon = 1;
        QVERIFY(!host.editor->menuSoundsOn());
        QTest::keyClick(host.view, Qt::Key_Right);
        QCOMPARE(selected_horizontal_icon, 2);
        QVERIFY(output.plays().empty());
        host.editor->setMenuSounds(true);
        QTest::keyClick(host.view, Qt::Key_Left);
        QCOMPARE(selected_horizontal_icon, 1);
        QCOMPARE(output.plays().size(), std::size_t(1));
        // Control with an arrow is the window's shortcut, not a move.
        QTest::keyClick(host.view, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(selected_horizontal_icon, 1);
        QCOMPARE(output.plays().size(), std::size_t(1));
    }

    void effectSides_data() {
        QTest::addColumn<int>("left_rate");
        QTest::addColumn<int>("right_rate");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("right_heard");
        // The left tone is 2800 samples and the right one 1400, each after the encoder's
        // silent frame of 28; the right one resampled to half its rate is 714 long.
        QTest::newRow("both at one rate") << 22050 << 22050 << 22050 << 2828 << true;
        QTest::newRow("left only: the right channel silent") << 22050 << 0 << 22050 << 2828 << false;
        QTest::newRow("right only: the left channel silent") << 0 << 11025 << 11025 << 1428 << true;
        QTest::newRow("right resampled to the left's rate") << 11025 << 22050 << 11025 << 2828 << true;
        QTest::newRow("left resampled, the right one longer") << 44100 << 11025 << 44100 << 5712 << true;
        // A rate no sound is made at is not resampled: 1000 Hz would ask for 22 times the samples.
        QTest::newRow("right at a rate outside the usual: silent") << 22050 << 1000 << 22050 << 2828 << false;
        QTest::newRow("neither side") << 0 << 0 << 0 << 0 << false;
    }

    // Each side of an effect goes to its own channel, at the left side's rate.
    void effectSides() {
        QFETCH(int, left_rate);
        QFETCH(int, right_rate);
        QFETCH(int, rate);
        QFETCH(int, frames);
        QFETCH(bool, right_heard);
        p3tSoundEffectElement effect{"se_cursor", {}, {}};
        if (left_rate)
            effect.left = vagOf(tone(2800, 1000), std::uint32_t(left_rate));
        if (right_rate)
            effect.right = vagOf(tone(1400, -1000), std::uint32_t(right_rate));
        const stereoSound sound = effectSound(effect);
        QCOMPARE(int(sound.rate), rate);
        QCOMPARE(int(sound.samples.size() / 2), frames);
        const samples left = channelOf(sound.samples, 0);
        const samples right = channelOf(sound.samples, 1);
        // Past the encoder's first, silent frame a side holds about its own level, and a
        // missing side none.
        if (frames > 100) {
            const auto near = [](std::int16_t sample, int level) { return std::abs(sample - level) < 50; };
            QVERIFY(near(left[200], left_rate ? 1000 : 0));
            QVERIFY(near(right[200], right_heard ? -1000 : 0));
        }
    }

    void pointerHotSpot_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("hot_spot");
        QTest::newRow("1x") << 1 << QPoint(5, 9) << QPoint(5, 9);
        QTest::newRow("3x") << 3 << QPoint(5, 9) << QPoint(15, 27);
        QTest::newRow("the tip at the corner") << 2 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("outside the picture: its last pixel") << 2 << QPoint(40, 999) << QPoint(62, 62);
    }

    // The theme's pointer as the cursor: enlarged by the zoom, the hot spot at the stored
    // place times the zoom.
    void pointerHotSpot() {
        QFETCH(int, zoom);
        QFETCH(QPoint, stored);
        QFETCH(QPoint, hot_spot);
        p3tPointerElement pointer;
        pointer.id = "pointer_arrow";
        pointer.src = makeGIM(32, 32, QColor(200, 10, 10));
        pointer.base_x = std::uint32_t(stored.x());
        pointer.base_y = std::uint32_t(stored.y());
        const std::optional<QCursor> cursor = pointerCursor(pointer, zoom);
        QVERIFY(cursor);
        QCOMPARE(cursor->hotSpot(), hot_spot);
        QCOMPARE(cursor->pixmap().size(), QSize(32, 32) * zoom);
        QCOMPARE(cursor->pixmap().toImage().pixelColor(zoom * 32 - 1, 0), QColor(200, 10, 10));
    }

    // The preview's cursor follows the theme's pointer: at the zoom, after a pointer edit
    // in the information panel, off with Theme Pointer, and the desktop's without a pointer.
    void previewCursorFollowsThePointer() {
        viewHost host;
        theme.pointertable.pointers.push_back({3, makeGIM(32, 32, Qt::red), 0, "pointer_arrow", 4});
        host.editor->setupThemeData();
        host.view->setZoom(2);
        QCOMPARE(host.view->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(host.view->cursor().hotSpot(), QPoint(6, 8));

        scriptedPlatform dialogs;
        dialogs.panels.push_back(
            [](QDialog *panel) { asInfoWindow(panel)->theme_pointer_arrow->point = QPointF(10, 12); });
        host.editor->editInfo();
        QCOMPARE(host.view->cursor().hotSpot(), QPoint(20, 24));

        host.editor->setThemePointer(false);
        QCOMPARE(host.view->cursor().shape(), Qt::ArrowCursor);
        host.editor->setThemePointer(true);
        theme.pointertable.pointers.clear();
        global_iterators.pointer_arrow_iterator.reset();
        host.editor->showThemePointer();
        QCOMPARE(host.view->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestTryTheme)
#include "test_tryTheme.moc"
