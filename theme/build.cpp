// SPDX-License-Identifier: MIT
#include "theme/atomicFile.h"
#include "theme/compressionPool.h"
#include "theme/container.h"
#include "theme/writer.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <map>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include <unistd.h>

p3tStringTable strings;
p3tStringTable ids;
std::map<std::uint32_t, std::uint32_t> idParents;
p3tElementTable elements;
std::uint32_t element_offset = 0;
std::uint32_t string_offset = 0;
std::uint32_t ids_offset = 0;
std::uint32_t file_offset = 0;

namespace {

compressionPool compressions;

// GIM attributes of the tree whose streams are still being made: (element offset,
// attribute index) to the job that makes it. Their offsets and lengths are set when the
// file is written.
std::map<std::pair<std::uint32_t, std::size_t>, std::size_t> pending;

// The streams of this build that GIMs left in the file they were read from, read again.
std::unordered_map<const p3tGIM *, p3tBuffer> reread;

// The stream at `place`, when its file still holds it as it was read; empty otherwise (the
// file was changed or cut short since), and the image is then deflated anew.
p3tBuffer rereadStream(const p3tStreamPlace &place) {
    p3tBuffer stream;
    try {
        stream = p3tBuffer::allocate(place.count);
    } catch (const std::bad_alloc &) {
        return {};
    }
    std::uint32_t done = 0;
    while (done < place.count) {
        const ssize_t got =
            pread(place.file->fd, stream.bytes() + done, place.count - done, off_t(place.offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {};
        done += std::uint32_t(got);
    }
    if (std::uint32_t(crc32(crc32(0, nullptr, 0), std::as_const(stream).bytes(), place.count)) != place.crc)
        return {};
    return stream;
}

void rereadStreams(const p3tTheme &theme) {
    reread.clear();
    for (const p3tGIM *gim : themeGIMs(theme))
        if (const p3tStreamPlace *place = gim->storedStreamPlace(); place && !reread.count(gim))
            if (p3tBuffer stream = rereadStream(*place); !stream.empty())
                reread.emplace(gim, std::move(stream));
}

// The stored stream that `payload` is written with, null when it is deflated anew.
const p3tBuffer *storedStreamOf(const p3tBuffer &payload) {
    const auto found = reread.find(&payload);
    return found == reread.end() ? nullptr : &found->second;
}

// Set while p3tBuildLayout lays out the tables alone: no GIM is deflated, and every file
// attribute takes its place with no bytes.
bool layout_only = false;

void resetWriter() {
    pending.clear();
    elements.clear();
    strings.clear();
    ids.clear();
    idParents.clear();
    element_offset = 0;
    string_offset = 0;
    ids_offset = 0;
    file_offset = 0;
}

void appendAttribute(p3tElement &element, p3tAttribute attribute) {
    element.attributes.push_back(std::move(attribute));
    element_offset += p3tAttributeRecordSize;
}

// Links `child` as the last child of `parent`, after `previous` when there is one.
void linkUnder(p3tElement &parent, p3tElement *previous, p3tElement &child) {
    if (previous)
        previous->next_sibling = child.offset;
    else
        parent.first_child = child.offset;
    parent.last_child = child.offset;
}

bool hasText(const p3tLocalizedInfoElement &record) {
    for (const auto &[name, field] : localizedTexts)
        if (!(record.*field).empty())
            return true;
    return false;
}

// A GIM that still holds the stream it was read with is stored with that stream as it
// is; every other payload goes through buildFileAttribute (a GIM to be deflated).
void buildFile(p3tElement &element, const char *name, const p3tBuffer &payload) {
    const auto element_name = strings.find(element.name);
    const bool raw = element_name != strings.end() && p3tPayloadKindOf(element_name->second) != p3tCompressedGIM;
    const p3tBuffer *reread_stream = raw || layout_only ? nullptr : storedStreamOf(payload);
    if (raw || layout_only || (!payload.storedStream() && !reread_stream)) {
        buildFileAttribute(element, name, payload.bytes(), payload.size);
        return;
    }
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tFileType;
    attribute.payload_kind = p3tCompressedGIM;
    attribute.data = reread_stream ? std::as_const(*reread_stream).bytes() : payload.storedStream();
    attribute.data_size = reread_stream ? reread_stream->size : payload.storedStreamSize();
    attribute.value = file_offset;
    attribute.length = attribute.data_size;
    file_offset = align16(file_offset + attribute.data_size);
    appendAttribute(element, std::move(attribute));
}

// One element `name` under `table` for each record that `keep` accepts, in list order and
// linked as siblings after `previous` (none: they are the table's first children); `fill`
// gives each its attributes.
template <class Record, class Keep, class Fill>
void buildChildren(p3tElement &table, p3tElement *previous, const char *name,
                   const std::list<Record> &records, Keep keep, Fill fill) {
    for (const Record &record : records) {
        if (!keep(record))
            continue;
        p3tElement &child =
            buildElement(name, table.offset, previous ? previous->offset : p3tNone);
        linkUnder(table, previous, child);
        fill(child, record);
        previous = &child;
    }
}

void buildTree(const p3tTheme &theme) {
    p3tElement &root = buildElement("theme", p3tNone, p3tNone);
    p3tElement &infotable = buildElement("infotable", root.offset, p3tNone);
    root.first_child = infotable.offset;
    p3tElement &info_element = buildElement("info", infotable.offset, p3tNone);
    infotable.first_child = infotable.last_child = info_element.offset;

    const p3tInfoElement &info = theme.infotable.info;
    buildStringAttribute(info_element, "comment", info.comment);
    if (!info.preview.empty())
        buildIntegerAttribute(info_element, "previewsize", info.previewsize);
    buildStringAttribute(info_element, "name", info.name);
    buildStringAttribute(info_element, "author", info.author);
    buildStringAttribute(info_element, "url", info.url);
    if (!info.authoricon.empty()) {
        buildIntegerAttribute(info_element, "authoriconsize", info.authoriconsize);
        buildFile(info_element, "authoricon", info.authoricon);
    }
    if (!info.icon.empty())
        buildIntegerAttribute(info_element, "iconsize", info.iconsize);
    buildStringAttribute(info_element, "version", info.version);
    buildStringAttribute(info_element, "mtime", info.mtime);
    buildStringAttribute(info_element, "genre", info.genre);
    if (!info.preview.empty())
        buildFile(info_element, "preview", info.preview);
    if (!info.icon.empty())
        buildFile(info_element, "icon", info.icon);

    buildChildren(infotable, &info_element, "localizedinfo", theme.infotable.localized_infos,
                  hasText, [](p3tElement &e, const p3tLocalizedInfoElement &record) {
                      buildIdAttribute(e, "locale", record.locale);
                      for (const auto &[name, field] : localizedTexts)
                          buildStringAttribute(e, name, record.*field);
                  });

    p3tElement &setable = buildElement("setable", root.offset, infotable.offset);
    infotable.next_sibling = setable.offset;
    buildChildren(
        setable, nullptr, "se", theme.setable.sound_effects,
        [](const p3tSoundEffectElement &effect) { return !effect.left.empty() || !effect.right.empty(); },
        [](p3tElement &e, const p3tSoundEffectElement &effect) {
            if (!effect.left.empty() && !effect.right.empty()) {
                buildFile(e, "left", effect.left);
                buildIdAttribute(e, "id", effect.id);
                buildFile(e, "right", effect.right);
            } else if (effect.right.empty()) {
                buildFile(e, "src", effect.left);
                buildIdAttribute(e, "id", effect.id);
            } else {
                // "src" is read back as the left side: a right-only sound names its side.
                buildIdAttribute(e, "id", effect.id);
                buildFile(e, "right", effect.right);
            }
        });

    p3tElement &icontable = buildElement("icontable", root.offset, setable.offset);
    setable.next_sibling = icontable.offset;
    buildChildren(
        icontable, nullptr, "icon", theme.icontable.icons,
        [](const p3tIconElement &icon) { return !icon.src.empty(); },
        [](p3tElement &e, const p3tIconElement &icon) {
            buildFile(e, "src", icon.src);
            buildIdAttribute(e, "id", icon.id);
            buildIntegerAttribute(e, "size", icon.size);
        });

    p3tElement &pointertable = buildElement("pointertable", root.offset, icontable.offset);
    icontable.next_sibling = pointertable.offset;
    buildChildren(
        pointertable, nullptr, "pointer", theme.pointertable.pointers,
        [](const p3tPointerElement &pointer) { return !pointer.src.empty(); },
        [](p3tElement &e, const p3tPointerElement &pointer) {
            buildIntegerAttribute(e, "base_x", pointer.base_x);
            buildFile(e, "src", pointer.src);
            buildIntegerAttribute(e, "size", pointer.size);
            buildIdAttribute(e, "id", pointer.id);
            buildIntegerAttribute(e, "base_y", pointer.base_y);
        });

    p3tElement *before_backgrounds = &pointertable;
    if (!theme.notification.empty()) {
        p3tElement &n = buildElement("notification", root.offset, pointertable.offset);
        pointertable.next_sibling = n.offset;
        buildFile(n, "src", theme.notification);
        buildIntegerAttribute(n, "size", theme.notification_size);
        before_backgrounds = &n;
    }

    p3tElement &bgimagetable = buildElement("bgimagetable", root.offset, before_backgrounds->offset);
    before_backgrounds->next_sibling = bgimagetable.offset;
    buildChildren(
        bgimagetable, nullptr, "bgimage", theme.bgimagetable.bgimages,
        [](const p3tBGImageElement &pair) { return !pair.hd.empty() || !pair.sd.empty(); },
        [](p3tElement &e, const p3tBGImageElement &pair) {
            if (!pair.hd.empty())
                buildFile(e, "hd", pair.hd);
            if (!pair.sd.empty())
                buildFile(e, "sd", pair.sd);
        });

    p3tElement &font = buildElement("font", root.offset, bgimagetable.offset);
    bgimagetable.next_sibling = font.offset;
    buildIntegerAttribute(font, "selection", theme.font_selection);
    p3tElement &color = buildElement("color", root.offset, font.offset);
    font.next_sibling = color.offset;
    root.last_child = color.offset;
    buildIntegerAttribute(color, "selection", theme.color_selection);
}

// Every offset and size of the file is a 32-bit word.
constexpr std::uint64_t p3tLargestFile = 0xFFFFFFFFu;
constexpr p3tReason tooLarge = p3tReason::themeTooLarge;

// What writeFile gives when a stream still being made could not be made: the tree has
// a place for it, so the build starts again without it.
constexpr int streamMissing = 2;

// Writes the payloads first, each as soon as it is ready, then the header and tables in
// front of them; their sizes do not depend on the payloads' compressed lengths.
int writeFile(const std::string &path, p3tMessage &reason) {
    atomicFile out(path);
    if (!out.open()) {
        reason = out.problem();
        return 1;
    }
    p3tHeader header;
    header.magic = p3tMagic;
    header.format_version = p3tFormatVersion;
    header.element_table_offset = p3tHeaderSize;
    header.element_table_size = element_offset;
    header.id_table_offset = align16(p3tHeaderSize + element_offset);
    header.id_table_size = ids_offset;
    header.string_table_offset = align16(header.id_table_offset + ids_offset);
    header.string_table_size = string_offset;
    header.file_table_offset = align16(header.string_table_offset + string_offset);
    header.spare_table1_offset = header.file_table_offset;
    header.spare_table2_offset = header.file_table_offset;

    out.seek(header.file_table_offset);
    file_offset = 0;
    for (auto &[offset, element] : elements) {
        std::size_t i = 0;
        for (auto &attribute : element.attributes) {
            const std::size_t index = i++;
            if (attribute.type != p3tFileType)
                continue;
            const auto job = pending.find({offset, index});
            if (job != pending.end()) {
                attribute.owned = compressions.take(job->second);
                if (attribute.owned.empty())
                    return streamMissing;
                attribute.data = attribute.owned.bytes();
                attribute.data_size = attribute.owned.size;
                attribute.length = attribute.data_size;
            }
            // Offsets are 32-bit words: a payload that would end past 4 GiB cannot be named.
            if (std::uint64_t(header.file_table_offset) + file_offset + attribute.data_size >
                p3tLargestFile) {
                out.abandon(tooLarge);
                reason = out.problem();
                return 1;
            }
            attribute.value = file_offset;
            out.write(attribute.data, attribute.data_size);
            file_offset = align16(file_offset + attribute.data_size);
            out.padTo(std::uint64_t(header.file_table_offset) + file_offset);
            if (attribute.payload_kind == p3tCompressedGIM) {
                attribute.owned.release();
                attribute.data = nullptr;
            }
        }
    }
    header.file_table_size = file_offset;

    out.seek(0);
    std::uint8_t raw_header[p3tHeaderSize];
    p3tHeaderToBytes(header, raw_header);
    out.write(raw_header, sizeof raw_header);

    for (auto &[offset, element] : elements) {
        element.attribute_count = std::uint32_t(element.attributes.size());
        for (std::uint32_t p3tElement::*word : p3tElementWords)
            out.writeWord(element.*word);
        for (const auto &attribute : element.attributes)
            for (std::uint32_t p3tAttribute::*word : p3tAttributeWords)
                out.writeWord(attribute.*word);
    }
    out.padTo(header.id_table_offset);
    for (const auto &[offset, text] : ids) {
        out.writeWord(idParents[offset]);
        out.write(text.c_str(), text.size() + 1);
    }
    out.padTo(header.string_table_offset);
    for (const auto &[offset, text] : strings)
        out.write(text.c_str(), text.size() + 1);
    out.padTo(header.file_table_offset);
    if (out.commit())
        return 0;
    reason = out.problem();
    return 1;
}

}  // namespace

std::uint32_t buildString(const std::string &text) {
    for (const auto &[offset, stored] : strings)
        if (stored == text)
            return offset;
    const std::uint32_t offset = string_offset;
    strings.emplace(offset, text);
    string_offset += std::uint32_t(text.size()) + 1;
    return offset;
}

p3tElement &buildElement(const std::string &name, std::uint32_t parent, std::uint32_t prev_sibling) {
    p3tElement element;
    element.name = buildString(name);
    element.parent = parent;
    element.prev_sibling = prev_sibling;
    element.offset = element_offset;
    p3tElement &stored = elements.emplace(element_offset, std::move(element)).first->second;
    element_offset += p3tElementRecordSize;
    return stored;
}

void buildIntegerAttribute(p3tElement &element, const std::string &name, std::uint32_t number) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tIntegerType;
    attribute.value = number;
    appendAttribute(element, std::move(attribute));
}

void buildFloatAttribute(p3tElement &element, const std::string &name, float number) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tFloatType;
    std::memcpy(&attribute.value, &number, sizeof number);
    appendAttribute(element, std::move(attribute));
}

void buildStringAttribute(p3tElement &element, const std::string &name, const std::string &text) {
    if (text.empty())
        return;
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tStringType;
    attribute.value = buildString(text);
    attribute.length = std::uint32_t(text.size());
    appendAttribute(element, std::move(attribute));
}

void buildIdAttribute(p3tElement &element, const std::string &name, const std::string &text) {
    if (text.empty())
        return;
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tIdType;
    attribute.value = ids_offset;
    ids[ids_offset] = text;
    idParents[ids_offset] = element.offset;
    ids_offset += std::uint32_t(text.size()) + 5;
    appendAttribute(element, std::move(attribute));
}

void buildFileAttribute(p3tElement &element, const std::string &name, const std::uint8_t *bytes,
                        std::uint32_t count) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    const auto element_name = strings.find(element.name);
    const p3tPayloadKind kind =
        element_name == strings.end() ? p3tCompressedGIM : p3tPayloadKindOf(element_name->second);
    if (kind != p3tCompressedGIM) {
        attribute.payload_kind = kind;
        attribute.data = bytes;
        attribute.data_size = count;
    } else if (layout_only) {
        attribute.payload_kind = p3tCompressedGIM;
    } else {
        attribute.payload_kind = p3tCompressedGIM;
        if (const auto job = compressions.jobOf(bytes)) {
            // Its stream is being made on another core; the writer places it.
            attribute.type = p3tFileType;
            pending.emplace(std::pair{element.offset, element.attributes.size()}, *job);
            appendAttribute(element, std::move(attribute));
            return;
        }
        attribute.owned = compressGIMCopy(bytes, count);
        // A copy that could not be made leaves the attribute out; its name stays interned.
        if (attribute.owned.empty())
            return;
        attribute.data = attribute.owned.bytes();
        attribute.data_size = attribute.owned.size;
    }
    attribute.type = p3tFileType;
    attribute.value = file_offset;
    attribute.length = attribute.data_size;
    file_offset = align16(file_offset + attribute.data_size);
    appendAttribute(element, std::move(attribute));
}

int p3tBuild(const std::string &path, const p3tTheme &theme) {
    return writeTheme(path, theme) ? p3tOk : p3tBuildFailed;
}

p3tStatus writeTheme(const std::string &path, const p3tTheme &theme) {
    p3tMessage reason;
    // Sounds and backgrounds are stored as they are: when they alone pass 4 GiB, the file
    // cannot hold them, and nothing need be compressed or written to find that out.
    std::uint64_t raw = 0;
    for (const p3tBuffer *payload : themeRawPayloads(theme))
        raw += align16(std::uint64_t(payload->size));
    if (raw > p3tLargestFile)
        return p3tError{p3tErrorKind::tooLarge, path, tooLarge};
    resetWriter();
    rereadStreams(theme);
    compressions.start(theme, [](const p3tGIM &gim) { return storedStreamOf(gim) != nullptr; });
    buildTree(theme);
    int status = writeFile(path, reason);
    compressions.finish();
    if (status == streamMissing) {
        // A stream could not be made: build again on this core, leaving out what fails.
        resetWriter();
        buildTree(theme);
        status = writeFile(path, reason);
    }
    pending.clear();
    reread.clear();
    // Compressed copies are released whether or not the file was written.
    for (auto &[offset, element] : elements)
        for (auto &attribute : element.attributes)
            if (attribute.payload_kind == p3tCompressedGIM && attribute.type == p3tFileType) {
                attribute.owned.release();
                attribute.data = nullptr;
            }
    if (status != 0)
        return p3tError{p3tErrorKind::unwritable, path, reason};
    return {};
}

void p3tBuildLayout(const p3tTheme &theme, p3tStringTable &layout_strings, p3tStringTable &layout_ids,
                    p3tElementTable &layout_elements) {
    resetWriter();
    layout_only = true;
    buildTree(theme);
    layout_only = false;
    for (auto &[offset, element] : elements)
        element.attribute_count = std::uint32_t(element.attributes.size());
    layout_strings = std::move(strings);
    layout_ids = std::move(ids);
    layout_elements = std::move(elements);
    resetWriter();
}
