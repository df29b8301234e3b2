// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QUndoStack>

#include <cstdint>
#include <memory>

class QAction;
class themeEdit;

// The undo history of the theme: a QUndoStack of edits whose changes are already made,
// held within a memory budget. When the payloads that the steps keep exceed it, the
// oldest steps let go of theirs and can no longer be undone; the newest step is always
// kept. The stack's clean state is the document's unmodified state.
class editHistory : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint64_t default_budget = std::uint64_t(256) << 20;

    explicit editHistory(QObject *parent = nullptr);
    ~editHistory() override;

    // Takes a finished edit; one without changes is dropped and leaves the history as it was.
    void push(std::unique_ptr<themeEdit> edit);
    // Forgets every step, for a theme that was just created or read; the history is clean.
    void clear();
    void setClean();
    // Leaves the clean state: no step is the saved one (a theme restored from a copy).
    void setModified();
    bool isClean() const { return stack_.isClean(); }
    bool canUndo() const;
    bool canRedo() const { return stack_.canRedo(); }

    void setBudget(std::uint64_t bytes);
    std::uint64_t budget() const { return budget_; }
    // Payload bytes that the kept steps hold apart from the theme.
    std::uint64_t heldBytes() const;
    const QUndoStack &stack() const { return stack_; }

    // Edit menu entries that follow the history, with the platform's shortcuts.
    QAction *createUndoAction(QObject *parent);
    QAction *createRedoAction(QObject *parent);

public slots:
    void undo();
    void redo();

signals:
    // Undo or redo changed the theme behind the editor's back: cursors and views must follow.
    void themeRestored();
    void cleanChanged(bool clean);
    // Something that the Edit menu shows changed.
    void stateChanged();

private:
    void keepWithinBudget();
    QAction *createAction(QObject *parent, bool undoing);

    QUndoStack stack_;
    std::uint64_t budget_ = default_budget;
    // Steps below this index have let go of their payloads.
    int kept_from_ = 0;
};
