// The sound commands of the main view: five effects of one left and one right VAG sound
// each. A tag names one of the ten sides: tag / 2 is the effect, an odd tag the right side.

#include "editor/RenderView.h"

#include "editor/themeEdit.h"
#include "panels/errorWindow.h"
#include "panels/platform.h"
#include "panels/soundWindow.h"
#include "theme/iterators.h"
#include "theme/plainFile.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>

#include <cerrno>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace {
constexpr int side_count = 10;

struct sizeField {
    const char *name;
    QLabel *RenderView::*member;
};

// The size field of each side, in tag order; the panel's label of the same name.
const sizeField size_fields[side_count] = {
    {"se_option_menu_left", &RenderView::se_option_menu_left},
    {"se_option_menu_right", &RenderView::se_option_menu_right},
    {"se_system_ok_left", &RenderView::se_system_ok_left},
    {"se_system_ok_right", &RenderView::se_system_ok_right},
    {"se_cancel_left", &RenderView::se_cancel_left},
    {"se_cancel_right", &RenderView::se_cancel_right},
    {"se_cursor_left", &RenderView::se_cursor_left},
    {"se_cursor_right", &RenderView::se_cursor_right},
    {"se_decide_left", &RenderView::se_decide_left},
    {"se_decide_right", &RenderView::se_decide_right},
};

bool validTag(int tag) { return tag >= 0 && tag < side_count; }

// The effect's id and cursor; the slots are in the same order as the effects' tags.
const iteratorSlot<p3tSoundEffectPosition> &effectOf(int tag) { return sound_effect_slots[std::size_t(tag / 2)]; }

p3tVAG &sideOf(p3tSoundEffectElement &effect, int tag) { return tag % 2 ? effect.right : effect.left; }

enum class vagRead { ok, unreadable, too_large };

// Reads the whole file into `vag`, which is left alone on failure. A file whose length
// does not fit the 32-bit size, or whose bytes cannot be allocated, is too large.
vagRead readVAG(const QString &path, p3tVAG &vag) {
    std::string error;
    if (readPlainFile(path.toStdString(), UINT32_MAX, true, vag, error))
        return vagRead::ok;
    return error == plainFileTooLarge || error == systemReason(ENOMEM) ? vagRead::too_large
                                                                       : vagRead::unreadable;
}
}  // namespace

void RenderView::createSoundWindow() {
    sound_window = new soundWindow(this);
    sound_window->setObjectName(QStringLiteral("sound_window"));
    for (const sizeField &field : size_fields)
        this->*field.member = sound_window->findChild<QLabel *>(QLatin1String(field.name));
    // The panel's Load and Clear buttons are told apart by name and carry their side's tag.
    for (QAbstractButton *button : sound_window->findChildren<QAbstractButton *>()) {
        bool tagged = false;
        const int tag = button->property("tag").toInt(&tagged);
        if (!tagged)
            continue;
        if (button->objectName().startsWith(QLatin1String("load_")))
            connect(button, &QAbstractButton::clicked, this, [this, tag] { loadSoundEffect(tag); });
        else if (button->objectName().startsWith(QLatin1String("clear_")))
            connect(button, &QAbstractButton::clicked, this, [this, tag] { clearSoundEffect(tag); });
    }
}

void RenderView::updateSoundEffectDetails() {
    for (int tag = 0; tag < side_count; ++tag) {
        QLabel *field = this->*size_fields[tag].member;
        if (!field)
            continue;
        const p3tSoundEffectPosition &cursor = global_iterators.*effectOf(tag).member;
        const std::uint32_t size = cursor ? sideOf(**cursor, tag).size : 0;
        field->setText(QString::asprintf("%0.02f KB", size * (1.0 / 1024)));
    }
}

void RenderView::editSound() {
    updateSoundEffectDetails();
    // Loads and clears change the theme at once; together they are one step.
    editStep edit(*this, tr("Change Sounds"));
    platform().runModal(sound_window);
}

void RenderView::loadSoundEffect(int tag) {
    if (!validTag(tag))
        return;
    const QString path = platform().openFile(this, QStringLiteral("vag"), tr("Choose Sound"));
    if (!path.isEmpty())
        loadSoundEffectFile(tag, path);
}

void RenderView::loadSoundEffectFile(int tag, const QString &path) {
    if (!validTag(tag))
        return;
    p3tVAG sound;
    switch (readVAG(path, sound)) {
    case vagRead::too_large:
        error_window->setText(QStringLiteral("Not enough memory to load VAG into theme"));
        return;
    case vagRead::unreadable:
        error_window->setText(QStringLiteral("Could not read the sound file %1").arg(QFileInfo(path).fileName()));
        return;
    case vagRead::ok:
        break;
    }

    const auto &effect = effectOf(tag);
    editStep edit(*this, tr("Load Sound"));
    p3tSoundEffectPosition &cursor = global_iterators.*effect.member;
    if (!cursor)
        cursor = edit->append(theme.setable.sound_effects,
                              p3tSoundEffectElement{std::string(effect.id), p3tVAG(), p3tVAG()});
    edit->assign(sideOf(**cursor, tag), std::move(sound));
    updateSoundEffectDetails();
}

void RenderView::clearSoundEffect(int tag) {
    if (!validTag(tag))
        return;
    if (const p3tSoundEffectPosition &cursor = global_iterators.*effectOf(tag).member) {
        editStep edit(*this, tr("Clear Sound"));
        edit->assign(sideOf(**cursor, tag), p3tVAG());
    }
    updateSoundEffectDetails();
}
