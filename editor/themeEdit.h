// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QUndoCommand>

#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Payload bytes that a value holds, for the undo history's memory budget.
std::uint64_t heldBytes(const p3tBuffer &buffer);
std::uint64_t heldBytes(const std::string &text);
std::uint64_t heldBytes(const p3tLocalizedInfoElement &record);
std::uint64_t heldBytes(const p3tSoundEffectElement &effect);
std::uint64_t heldBytes(const p3tIconElement &icon);
std::uint64_t heldBytes(const p3tPointerElement &pointer);
std::uint64_t heldBytes(const p3tBGImageElement &pair);
// The shown background pair is part of a background step, so that undo and redo show the
// pair that was shown; the position holds no payload of its own.
inline std::uint64_t heldBytes(const p3tBGImagePosition &) { return 0; }
template <class Number>
requires std::is_arithmetic_v<Number> std::uint64_t heldBytes(Number) { return 0; }

// One change of the theme that can be taken back. It keeps the state that is not in the
// theme at the moment, and swap() exchanges it with the theme's, so the same call undoes
// and redoes; nothing is copied either way, payloads and list nodes only change hands.
class themeChange {
public:
    virtual ~themeChange() = default;
    virtual void swap() = 0;
    // Bytes kept apart from the theme.
    virtual std::uint64_t bytes() const = 0;
    // True when both states are the same, so that undoing would change nothing.
    virtual bool changesNothing() const { return false; }
};

// A field of the theme and the other value it had or will have.
template <class Value>
class valueChange : public themeChange {
public:
    valueChange(Value &target, Value other) : target_(target), other_(std::move(other)) {}
    void swap() override {
        using std::swap;
        swap(target_, other_);
    }
    std::uint64_t bytes() const override { return heldBytes(other_); }
    bool changesNothing() const override {
        if constexpr (std::equality_comparable<Value>)
            return target_ == other_;
        else
            return target_.empty() && other_.empty();
    }
    const void *target() const { return &target_; }

private:
    Value &target_;
    Value other_;
};

// Elements taken out of a list or put into it at one index. The list's nodes move by
// splicing, so an element keeps its address wherever it is held.
template <class Element>
class listChange : public themeChange {
public:
    // `count` elements at `index` of `list` belong to this change; `other` holds what
    // stood there before.
    listChange(std::list<Element> &list, std::size_t index, std::size_t count, std::list<Element> other)
        : list_(list), index_(index), count_(count), other_(std::move(other)) {}
    void swap() override {
        std::list<Element> taken;
        const auto first = std::next(list_.begin(), std::ptrdiff_t(index_));
        taken.splice(taken.end(), list_, first, std::next(first, std::ptrdiff_t(count_)));
        count_ = other_.size();
        list_.splice(std::next(list_.begin(), std::ptrdiff_t(index_)), other_);
        other_ = std::move(taken);
    }
    std::uint64_t bytes() const override {
        std::uint64_t total = 0;
        for (const Element &element : other_)
            total += heldBytes(element);
        return total;
    }

private:
    std::list<Element> &list_;
    std::size_t index_;
    std::size_t count_;
    std::list<Element> other_;
};

// One step of the undo history: the changes that one command made to the theme. The
// command makes them through this object as it goes, so pushing the step onto the stack
// has nothing left to do; undo takes them back in reverse order.
class themeEdit : public QUndoCommand {
public:
    explicit themeEdit(const QString &text) : QUndoCommand(text) {}

    // Puts `value` into `target` now and keeps what it held. A value equal to the one
    // held is no change at all; a field assigned before in this step keeps the value it
    // had when the step began (a text typed key by key is one change).
    template <class Value>
    void assign(Value &target, Value value) {
        if constexpr (std::equality_comparable<Value>) {
            if (target == value)
                return;
        }
        for (const auto &change : changes_)
            if (const auto *earlier = dynamic_cast<const valueChange<Value> *>(change.get());
                earlier && earlier->target() == &target) {
                target = std::move(value);
                return;
            }
        add(std::make_unique<valueChange<Value>>(target, std::move(value)));
        changes_.back()->swap();
    }
    // Records that `target` already holds its new value and held `old` before.
    template <class Value>
    void changed(Value &target, Value old) {
        add(std::make_unique<valueChange<Value>>(target, std::move(old)));
    }
    // Inserts `element` before `position` and returns where it stands.
    template <class Element>
    typename std::list<Element>::iterator insert(std::list<Element> &list,
                                                 typename std::list<Element>::iterator position, Element element) {
        const auto index = std::size_t(std::distance(list.begin(), position));
        std::list<Element> added;
        added.push_back(std::move(element));
        const auto node = added.begin();
        add(std::make_unique<listChange<Element>>(list, index, 0, std::move(added)));
        changes_.back()->swap();
        return node;
    }
    template <class Element>
    typename std::list<Element>::iterator append(std::list<Element> &list, Element element) {
        return insert(list, list.end(), std::move(element));
    }
    // Records that the element at `position` was put into the list.
    template <class Element>
    void added(std::list<Element> &list, typename std::list<Element>::iterator position) {
        const auto index = std::size_t(std::distance(list.begin(), position));
        add(std::make_unique<listChange<Element>>(list, index, 1, std::list<Element>()));
    }
    // Takes the element at `position` out of the list; it is kept for undo.
    template <class Element>
    void erase(std::list<Element> &list, typename std::list<Element>::iterator position) {
        const auto index = std::size_t(std::distance(list.begin(), position));
        add(std::make_unique<listChange<Element>>(list, index, 1, std::list<Element>()));
        changes_.back()->swap();
    }

    // True when no change is left that undo would take back.
    bool isEmpty() const;
    std::uint64_t bytes() const;
    // Lets go of everything kept for undo; the step can no longer be undone.
    void forget();

    void undo() override;
    void redo() override;

private:
    void add(std::unique_ptr<themeChange> change) { changes_.push_back(std::move(change)); }

    std::vector<std::unique_ptr<themeChange>> changes_;
    // The changes are made as the step is built, so the first redo (the push) is done.
    bool done_ = true;
};
