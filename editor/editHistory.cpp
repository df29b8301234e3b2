// SPDX-License-Identifier: MIT
#include "editor/editHistory.h"

#include "editor/themeEdit.h"

#include <QAction>
#include <QKeySequence>

namespace {
themeEdit *editAt(const QUndoStack &stack, int index) {
    // Every step on this stack is a themeEdit: push takes nothing else.
    return static_cast<themeEdit *>(const_cast<QUndoCommand *>(stack.command(index)));
}
}  // namespace

editHistory::editHistory(QObject *parent) : QObject(parent) {
    connect(&stack_, &QUndoStack::cleanChanged, this, &editHistory::cleanChanged);
    connect(&stack_, &QUndoStack::indexChanged, this, &editHistory::stateChanged);
}

// The stack empties itself as it goes; its signals must not reach a window that is being
// taken down around it.
editHistory::~editHistory() { disconnect(&stack_, nullptr, this, nullptr); }

void editHistory::push(std::unique_ptr<themeEdit> edit) {
    if (!edit || edit->isEmpty())
        return;
    stack_.push(edit.release());
    keepWithinBudget();
    emit stateChanged();
}

void editHistory::clear() {
    stack_.clear();
    kept_from_ = 0;
    emit stateChanged();
}

void editHistory::setClean() { stack_.setClean(); }

void editHistory::setModified() { stack_.resetClean(); }

bool editHistory::canUndo() const { return stack_.index() > kept_from_; }

void editHistory::setBudget(std::uint64_t bytes) {
    budget_ = bytes;
    keepWithinBudget();
    emit stateChanged();
}

std::uint64_t editHistory::heldBytes() const {
    std::uint64_t total = 0;
    for (int i = kept_from_; i < stack_.count(); ++i)
        total += editAt(stack_, i)->bytes();
    return total;
}

void editHistory::keepWithinBudget() {
    std::uint64_t total = heldBytes();
    // Steps that could be redone go with the next push anyway; the undoable ones are
    // dropped from the oldest, but never the newest.
    while (total > budget_ && kept_from_ < stack_.index() - 1) {
        themeEdit *oldest = editAt(stack_, kept_from_);
        total -= oldest->bytes();
        oldest->forget();
        ++kept_from_;
    }
}

void editHistory::undo() {
    if (!canUndo())
        return;
    stack_.undo();
    emit themeRestored();
}

void editHistory::redo() {
    if (!canRedo())
        return;
    stack_.redo();
    emit themeRestored();
}

QAction *editHistory::createAction(QObject *parent, bool undoing) {
    const QString name = undoing ? tr("&Undo") : tr("&Redo");
    auto *action = new QAction(name, parent);
    QList<QKeySequence> keys = QKeySequence::keyBindings(undoing ? QKeySequence::Undo : QKeySequence::Redo);
    // Ctrl+Y redoes on every desktop, beside the desktop's own keys.
    if (!undoing && !keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, undoing ? &editHistory::undo : &editHistory::redo);
    const auto follow = [this, action, name, undoing] {
        const bool enabled = undoing ? canUndo() : canRedo();
        const QString step = undoing ? stack_.undoText() : stack_.redoText();
        action->setEnabled(enabled);
        action->setText(enabled ? tr("%1 %2", "Undo or Redo, then the step").arg(name, step) : name);
    };
    connect(this, &editHistory::stateChanged, action, follow);
    follow();
    return action;
}

QAction *editHistory::createUndoAction(QObject *parent) { return createAction(parent, true); }

QAction *editHistory::createRedoAction(QObject *parent) { return createAction(parent, false); }
