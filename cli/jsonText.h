// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A JSON document without Qt, written byte for byte as Qt writes an indented QJsonDocument
// (the form that `p3t info --json` has always had): members sorted by key, four spaces a
// level, texts as UTF-8, numbers in their shortest form that reads back the same. Where Qt
// would make two texts alike, each byte that is not UTF-8 is written as "\udcNN" (a lone
// surrogate, U+DC00 + the byte) and a byte order mark that begins a text as "\ufeff".
class jsonValue {
public:
    jsonValue() = default;  // null
    static jsonValue boolean(bool value);
    static jsonValue integer(std::int64_t value);
    static jsonValue real(double value);
    static jsonValue text(std::string utf8);
    static jsonValue array();
    static jsonValue object(std::initializer_list<std::pair<std::string, jsonValue>> members = {});

    // An array's next item; an object's member `key`, replacing one of the same key.
    void append(jsonValue item);
    void insert(const std::string &key, jsonValue value);
    bool empty() const { return items_.empty(); }

    // The document of this object or array, indented, with a line break at its end.
    std::string document() const;

private:
    enum class kind { null, boolean, integer, real, text, array, object };
    explicit jsonValue(kind k) : kind_(k) {}
    kind kind_ = kind::null;
    bool boolean_ = false;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<std::pair<std::string, jsonValue>> items_;  // an array's keys are empty

    void write(std::string &out, int level) const;
};
