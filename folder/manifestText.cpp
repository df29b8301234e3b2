// SPDX-License-Identifier: MIT
#include "folder/manifestText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <algorithm>
#include <set>
#include <vector>

// Works on the manifest's bytes without building a document of the whole. One function turns a
// byte offset into a line and column; the other walks the text once with a stack of open objects
// and arrays, each with its place and the keys seen so far, and returns the byte offset of a
// second occurrence, which the first can then place. The walk checks no syntax and counts on text
// that parses.
std::pair<int, int> lineAndColumn(const QByteArray &text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    // On the first line lastIndexOf gives -1, so start becomes 0 without a special case.
    const qsizetype start = before.lastIndexOf('\n') + 1;
    const int column = int(QString::fromUtf8(before.mid(start)).size()) + 1;
    return {line, column};
}

repeatedKey firstRepeatedKey(const QByteArray &json) {
    struct level {
        bool object;
        std::string where;
        std::set<QString> keys;
        qsizetype items = 0;
        bool expect_key = true;
    };
    std::vector<level> open;
    std::string next = "theme";  // the place of the value that comes next
    const auto childOf = [](const std::string &parent, const std::string &key) {
        return parent == "theme" ? key : parent + "." + key;
    };
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            open.push_back({c == '{', next, {}, 0, true});
            if (c == '[')
                next = open.back().where + "[0]";
        } else if (c == '}' || c == ']') {
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            level &in = open.back();
            in.expect_key = in.object;
            // The comma after icon[0] raises items to 1, so the next value's place is icon[1].
            if (!in.object)
                next = in.where + "[" + std::to_string(++in.items) + "]";
        } else if (c == '"') {
            const qsizetype start = i;
            // The byte after a backslash is skipped, so an escaped quote does not end the string,
            // and brackets or commas inside a string are never taken for structure.
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (open.empty() || !open.back().object || !open.back().expect_key)
                continue;
            level &in = open.back();
            in.expect_key = false;
            const QByteArray raw = json.mid(start, i - start + 1);
            // Escapes are read as the parser reads them, so "\u0061" and "a" are one key.
            const QString key = raw.contains('\\') ? QJsonDocument::fromJson("[" + raw + "]").array().first().toString()
                                                   : QString::fromUtf8(raw.mid(1, raw.size() - 2));
            if (!in.keys.insert(key).second)
                return {in.where + "." + key.toStdString(), start};
            next = childOf(in.where, key.toStdString());
        }
    }
    return {};
}
