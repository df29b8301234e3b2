/*
 * Sizes what an undo step keeps and moves the step between its two states. The heldBytes overloads
 * measure one value each, and a step adds them up through its changes. Undo and redo both exchange
 * the kept state with the theme's, so the total can differ before and after either.
 */
#include "editor/themeEdit.h"

std::uint64_t heldBytes(const p3tBuffer &buffer) { return buffer.size; }

std::uint64_t heldBytes(const std::string &text) { return text.capacity(); }

std::uint64_t heldBytes(const p3tLocalizedInfoElement &record) {
    return heldBytes(record.locale) + heldBytes(record.comment) + heldBytes(record.name) + heldBytes(record.author) +
           heldBytes(record.url) + heldBytes(record.version) + heldBytes(record.genre);
}

std::uint64_t heldBytes(const p3tSoundEffectElement &effect) {
    return heldBytes(effect.id) + heldBytes(effect.left) + heldBytes(effect.right);
}

std::uint64_t heldBytes(const p3tIconElement &icon) { return heldBytes(icon.id) + heldBytes(icon.src); }

std::uint64_t heldBytes(const p3tPointerElement &pointer) { return heldBytes(pointer.id) + heldBytes(pointer.src); }

std::uint64_t heldBytes(const p3tBGImageElement &pair) { return heldBytes(pair.hd) + heldBytes(pair.sd); }

std::uint64_t themeEdit::bytes() const {
    std::uint64_t total = 0;
    for (const auto &change : changes_)
        total += change->bytes();
    return total;
}

bool themeEdit::isEmpty() const {
    for (const auto &change : changes_)
        if (!change->changesNothing())
            return false;
    return true;
}

void themeEdit::forget() { changes_.clear(); }

void themeEdit::undo() {
    // A list change is stored by index, which fits only the list as that change left it: after
    // inserts at 0 and then 1, index 1 must come out first.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
        (*change)->swap();
}

void themeEdit::redo() {
    if (done_) {
        done_ = false;
        return;
    }
    for (const auto &change : changes_)
        change->swap();
}
