// SPDX-License-Identifier: MIT
#include "editor/editHistory.h"
#include "editor/themeEdit.h"
#include "tests/support/support.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace {
std::list<p3tIconElement> icons(std::initializer_list<const char *> ids) {
    std::list<p3tIconElement> list;
    for (const char *id : ids)
        list.push_back(p3tIconElement{patternPayload(64, std::uint32_t(list.size())), id, 64});
    return list;
}

QStringList idsOf(const std::list<p3tIconElement> &list) {
    QStringList out;
    for (const auto &icon : list)
        out << QString::fromStdString(icon.id);
    return out;
}

// An edit that replaces a payload of `size` bytes, kept for undo.
std::unique_ptr<themeEdit> payloadEdit(p3tBuffer &target, std::uint32_t size, std::uint32_t seed) {
    auto edit = std::make_unique<themeEdit>(QStringLiteral("Replace"));
    edit->assign(target, patternPayload(size, seed));
    return edit;
}
}  // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    // Undo and redo move list nodes back and forth: elements keep their addresses, so
    // positions held elsewhere stay good, and the order comes back as it was.
    void listChangesSwapNodes() {
        auto list = icons({"a", "b", "c"});
        const p3tIconElement *b = &*std::next(list.begin());
        const std::uint8_t *b_bytes = b->src.bytes();

        themeEdit edit(QStringLiteral("Edit"));
        edit.erase(list, std::next(list.begin()));
        const auto added = edit.insert(list, std::next(list.begin()), p3tIconElement{patternPayload(8, 9), "x", 8});
        edit.append(list, p3tIconElement{{}, "y", 0});
        QCOMPARE(idsOf(list), QStringList({"a", "x", "c", "y"}));
        QCOMPARE(added->id, std::string("x"));
        QCOMPARE(edit.bytes(), heldBytes(*b));

        edit.undo();
        QCOMPARE(idsOf(list), QStringList({"a", "b", "c"}));
        QCOMPARE(&*std::next(list.begin()), b);
        QCOMPARE(b->src.bytes(), b_bytes);
        edit.redo();  // the push: the changes are already made
        QCOMPARE(idsOf(list), QStringList({"a", "b", "c"}));
        edit.redo();
        QCOMPARE(idsOf(list), QStringList({"a", "x", "c", "y"}));
        QCOMPARE(&*std::next(list.begin()), &*added);
    }

    void valueChangesKeepTheOldValue() {
        std::string name = "old";
        std::uint32_t size = 4;
        p3tBuffer payload = patternPayload(100, 1);
        const std::uint8_t *old_bytes = payload.bytes();

        themeEdit edit(QStringLiteral("Edit"));
        edit.assign(name, std::string("old"));  // the same value is no change
        QVERIFY(edit.isEmpty());
        edit.assign(name, std::string("new"));
        edit.assign(payload, patternPayload(10, 2));
        p3tBuffer before = std::move(payload);
        payload = patternPayload(20, 3);
        edit.changed(payload, std::move(before));  // already replaced by someone else
        size = 20;
        edit.changed(size, std::uint32_t(4));
        QCOMPARE(payload.size, 20u);

        edit.undo();
        QCOMPARE(name, std::string("old"));
        QCOMPARE(size, 4u);
        QCOMPARE(payload.bytes(), old_bytes);  // the very bytes, not a copy
        edit.redo();
        edit.redo();
        QCOMPARE(name, std::string("new"));
        QCOMPARE(payload.size, 20u);
        QCOMPARE(size, 20u);
    }

    void historyFollowsCleanStateAndSkipsEmptyEdits() {
        editHistory history;
        QSignalSpy clean(&history, &editHistory::cleanChanged);
        QSignalSpy restored(&history, &editHistory::themeRestored);
        std::unique_ptr<QAction> undo(history.createUndoAction(nullptr));
        p3tBuffer target;

        history.push(std::make_unique<themeEdit>(QStringLiteral("Nothing")));
        QVERIFY(history.isClean());
        QVERIFY(!undo->isEnabled());

        history.push(payloadEdit(target, 10, 1));
        QVERIFY(!history.isClean());
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString("&Undo Replace"));
        QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
        undo->trigger();
        QVERIFY(history.isClean());
        QVERIFY(target.empty());
        QCOMPARE(restored.count(), 1);
        history.redo();
        QCOMPARE(target.size, 10u);
        history.setClean();
        QVERIFY(history.isClean());
        QCOMPARE(clean.count(), 4);

        history.clear();
        QVERIFY(!history.canUndo() && !history.canRedo());
        QCOMPARE(target.size, 10u);  // forgetting the history leaves the theme as it is
    }

    // Past the budget the oldest steps let go of what they keep and cannot be undone;
    // the newest step stays whatever its size.
    void budgetDropsTheOldestSteps() {
        editHistory history;
        history.setBudget(250);
        p3tBuffer target;
        for (std::uint32_t i = 1; i <= 4; ++i)
            history.push(payloadEdit(target, 100 * i, i));
        // The steps keep 0, 100, 200 and 300 bytes: the newest alone is over the budget,
        // and it is the only one kept.
        QCOMPARE(history.heldBytes(), 300u);
        QCOMPARE(target.size, 400u);
        QVERIFY(history.canUndo());
        history.undo();
        QCOMPARE(target.size, 300u);
        QVERIFY(!history.canUndo());
        history.undo();  // nothing older is left
        QCOMPARE(target.size, 300u);
        history.redo();
        QCOMPARE(target.size, 400u);

        history.setBudget(editHistory::default_budget);
        history.push(payloadEdit(target, 5, 9));
        history.push(payloadEdit(target, 6, 9));
        QCOMPARE(history.heldBytes(), 300u + 400u + 5u);
        history.undo();
        history.undo();
        history.undo();
        QCOMPARE(target.size, 300u);
        QVERIFY(!history.canUndo());
    }
};

QTEST_MAIN(TestEditHistory)
#include "test_editHistory.moc"
