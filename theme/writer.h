// SPDX-License-Identifier: MIT
#pragma once

#include "theme/compressionPool.h"
#include "theme/container.h"
#include "theme/result.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// The state of one build: the tables as they grow and the running offsets. Each build has
// a writer of its own, so that builds and layouts on several threads never meet.
class p3tWriter {
public:
    p3tStringTable strings;
    p3tStringTable ids;
    std::map<std::uint32_t, std::uint32_t> idParents;
    p3tElementTable elements;
    std::uint32_t element_offset = 0;
    std::uint32_t string_offset = 0;
    std::uint32_t ids_offset = 0;
    std::uint32_t file_offset = 0;

    // Set when the tables alone are laid out: no GIM is deflated, and every file attribute
    // takes its place with no bytes.
    bool layout_only = false;

    // The offset of `text` in the string table, added at its end the first time.
    std::uint32_t buildString(const std::string &text);
    p3tElement &buildElement(const std::string &name, std::uint32_t parent, std::uint32_t prev_sibling);
    void buildIntegerAttribute(p3tElement &element, const std::string &name, std::uint32_t number);
    void buildStringAttribute(p3tElement &element, const std::string &name, const std::string &text);
    void buildIdAttribute(p3tElement &element, const std::string &name, const std::string &text);
    void buildFileAttribute(p3tElement &element, const std::string &name, const std::uint8_t *bytes,
                            std::uint32_t count);

    // The element tree of `theme`, its GIMs deflated by `compressions` as started for it.
    void buildTree(const p3tTheme &theme);
    // Writes the tables and payloads to `path`: 0, 1 with `reason`, or streamMissing.
    int writeFile(const std::string &path, p3tMessage &reason);
    static constexpr int streamMissing = 2;

    compressionPool compressions;
    // The streams that GIMs were stored as, written as they are; none when null.
    const p3tStoredStreams *streams = nullptr;
    // The stored stream that `gim` is written with, null when it is deflated anew.
    const p3tBuffer *storedStreamOf(const p3tGIM &gim) const;
    // Whether `gim` has a picture to write: its bytes, or the stream alone.
    bool present(const p3tGIM &gim) const;

private:
    void appendAttribute(p3tElement &element, p3tAttribute attribute);
    void buildFile(p3tElement &element, const char *name, const p3tBuffer &payload);

    // The offset of each text of the string table, by a view of the text the table holds
    // (its texts keep their place), so that a text is found without a walk over the table.
    std::unordered_map<std::string_view, std::uint32_t> string_at_;
    // GIM attributes whose streams are still being made: (element offset, attribute index)
    // to the job that makes it. Their offsets and lengths are set when the file is written.
    std::map<std::pair<std::uint32_t, std::size_t>, std::size_t> pending_;
};
