// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The texts of a string or id table by the offset at which each begins, in offset order,
// with the lookups of an ordered map. It is kept compact, because a file decides how many
// entries it has: an entry is 8 bytes beside its text, and an empty text (a table of zero
// bytes is all empty texts) has no text of its own. Texts keep their place while entries
// are added, so a reference to one stays valid until the table is cleared.
class p3tStringTable {
    struct entry {
        std::uint32_t offset;
        std::uint32_t text;  // 1 + its index in texts_, or 0 for the empty text
    };

public:
    using key_type = std::uint32_t;
    using mapped_type = std::string;
    using value_type = std::pair<const std::uint32_t, const std::string &>;
    using size_type = std::size_t;

    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = p3tStringTable::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        struct pointer {
            value_type pair;
            const value_type *operator->() const { return &pair; }
        };

        const_iterator() = default;
        value_type operator*() const { return {table_->entries_[at_].offset, table_->textOf(at_)}; }
        pointer operator->() const { return {**this}; }
        const_iterator &operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        const_iterator &operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator before = *this;
            --at_;
            return before;
        }
        bool operator==(const const_iterator &other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator &other) const { return at_ != other.at_; }

    private:
        friend class p3tStringTable;
        const_iterator(const p3tStringTable *table, std::size_t at) : table_(table), at_(at) {}
        const p3tStringTable *table_ = nullptr;
        std::size_t at_ = 0;
    };
    using iterator = const_iterator;

    p3tStringTable() = default;
    p3tStringTable(std::initializer_list<std::pair<std::uint32_t, std::string>> texts) {
        for (const auto &[offset, text] : texts)
            emplace(offset, text);
    }
    p3tStringTable(const p3tStringTable &other) { *this = other; }
    p3tStringTable &operator=(const p3tStringTable &other) {
        if (this != &other) {
            clear();
            for (const auto &[offset, text] : other)
                emplace_hint(end(), offset, text);
        }
        return *this;
    }
    p3tStringTable(p3tStringTable &&) noexcept = default;
    p3tStringTable &operator=(p3tStringTable &&) noexcept = default;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, entries_.size()}; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        texts_.clear();
    }

    const_iterator find(std::uint32_t offset) const {
        const std::size_t at = lowerBound(offset);
        return at < entries_.size() && entries_[at].offset == offset ? const_iterator(this, at) : end();
    }
    std::size_t count(std::uint32_t offset) const { return find(offset) == end() ? 0 : 1; }
    const std::string &at(std::uint32_t offset) const {
        const const_iterator found = find(offset);
        if (found == end())
            throw std::out_of_range("p3tStringTable::at");
        return textOf(found.at_);
    }

    // Adds `text` under `offset` unless the offset has one; the hint is only for the
    // map-like signature: entries added in offset order are appended either way.
    std::pair<const_iterator, bool> emplace(std::uint32_t offset, std::string text) {
        const std::size_t at = lowerBound(offset);
        if (at < entries_.size() && entries_[at].offset == offset)
            return {const_iterator(this, at), false};
        std::uint32_t index = 0;
        if (!text.empty()) {
            texts_.push_back(std::move(text));
            index = std::uint32_t(texts_.size());
        }
        entries_.insert(entries_.begin() + std::ptrdiff_t(at), entry{offset, index});
        return {const_iterator(this, at), true};
    }
    const_iterator emplace_hint(const_iterator, std::uint32_t offset, std::string text) {
        return emplace(offset, std::move(text)).first;
    }
    std::pair<const_iterator, bool> insert(const std::pair<std::uint32_t, std::string> &text) {
        return emplace(text.first, text.second);
    }

    // The text under `offset`, added empty when there is none, to be assigned.
    std::string &operator[](std::uint32_t offset) {
        std::size_t at = lowerBound(offset);
        if (at == entries_.size() || entries_[at].offset != offset)
            entries_.insert(entries_.begin() + std::ptrdiff_t(at), entry{offset, 0});
        if (entries_[at].text == 0) {
            texts_.emplace_back();
            entries_[at].text = std::uint32_t(texts_.size());
        }
        return texts_[entries_[at].text - 1];
    }

    friend bool operator==(const p3tStringTable &a, const p3tStringTable &b) {
        if (a.size() != b.size())
            return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if ((*x).first != (*y).first || (*x).second != (*y).second)
                return false;
        return true;
    }

private:
    std::size_t lowerBound(std::uint32_t offset) const {
        // Entries mostly arrive in offset order: the end is the usual place.
        if (entries_.empty() || entries_.back().offset < offset)
            return entries_.size();
        std::size_t low = 0, high = entries_.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (entries_[middle].offset < offset)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }
    const std::string &textOf(std::size_t at) const {
        static const std::string none;
        const std::uint32_t index = entries_[at].text;
        return index == 0 ? none : texts_[index - 1];
    }

    std::vector<entry> entries_;
    std::deque<std::string> texts_;
};
