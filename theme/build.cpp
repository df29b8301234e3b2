// SPDX-License-Identifier: MIT
#include "theme/atomicFile.h"
#include "theme/compressionPool.h"
#include "theme/container.h"
#include "theme/storedStreams.h"
#include "theme/writer.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>

namespace {

// Links `child` as the last child of `parent`, after `previous` when there is one.
void linkUnder(p3tElement &parent, p3tElement *previous, p3tElement &child) {
    // `previous` is the child linked last. Without one, `child` opens the list and becomes
    // first_child; with one, first_child stays as it is, so a caller that passes an existing child
    // must have set it already.
    if (previous)
        previous->next_sibling = child.offset;
    else
        parent.first_child = child.offset;
    // Overwritten on each call, so after the last record it names the last child.
    parent.last_child = child.offset;
}

// A record that has nothing but a locale is dropped. The test walks the same localizedTexts that
// buildTree writes from, so a record that is kept gets at least one text attribute.
bool hasText(const p3tLocalizedInfoElement &record) {
    for (const auto &[name, field] : localizedTexts)
        if (!(record.*field).empty())
            return true;
    return false;
}

// One element `name` under `table` for each record that `keep` accepts, in list order and
// linked as siblings after `previous` (none: they are the table's first children); `fill`
// gives each its attributes.
template <class Record, class Keep, class Fill>
void buildChildren(p3tWriter &writer, p3tElement &table, p3tElement *previous, const char *name,
                   const std::list<Record> &records, Keep keep, Fill fill) {
    for (const Record &record : records) {
        // A rejected record leaves `previous` alone, so the siblings on either side of it are
        // linked to each other.
        if (!keep(record))
            continue;
        p3tElement &child = writer.buildElement(name, table.offset, previous ? previous->offset : p3tNone);
        linkUnder(table, previous, child);
        // The attributes must be complete before the next buildElement, because their records
        // directly follow the element's own and move the offset of the next one. A child at 0 with
        // two attributes takes 28 + 2 * 16 bytes, so the next child starts at 60.
        fill(child, record);
        // The pointer stays good while later elements are built: offsets rise, so the table
        // appends them and does not move this one.
        previous = &child;
    }
}

// Every offset and size of the file is a 32-bit word.
constexpr std::uint64_t p3tLargestFile = 0xFFFFFFFFu;
constexpr p3tReason tooLarge = p3tReason::themeTooLarge;

}  // namespace

// Call this just for the element built last. The record is counted at the end of the table, so an
// attribute added to an earlier element would leave the offsets of the elements after it 16 bytes
// short.
void p3tWriter::appendAttribute(p3tElement &element, p3tAttribute attribute) {
    element.attributes.push_back(std::move(attribute));
    element_offset += p3tAttributeRecordSize;
}

const p3tBuffer *p3tWriter::storedStreamOf(const p3tGIM &gim) const { return streams ? streams->of(gim) : nullptr; }

// A GIM without bytes still counts when a stored stream is found for it. buildTree puts this
// question before it writes an image's size as well as before its payload.
bool p3tWriter::present(const p3tGIM &gim) const { return !gim.empty() || storedStreamOf(gim); }

// A GIM whose stored stream the build was given is stored with that stream as it is;
// every other payload goes through buildFileAttribute (a GIM to be deflated).
void p3tWriter::buildFile(p3tElement &element, const char *name, const p3tBuffer &payload) {
    // The element's name, not the attribute's, decides how the payload is stored. element.name is
    // an offset into the string table, so the text is looked up first.
    const auto element_name = strings.find(element.name);
    const bool raw = element_name != strings.end() && p3tPayloadKindOf(element_name->second) != p3tCompressedGIM;
    const p3tBuffer *stream = raw || layout_only ? nullptr : storedStreamOf(payload);
    if (!stream) {
        buildFileAttribute(element, name, payload.bytes(), payload.size);
        return;
    }
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tFileType;
    attribute.payload_kind = p3tCompressedGIM;
    // The attribute borrows the stream's bytes and `owned` stays empty, so the stored streams must
    // outlive writeFile.
    attribute.data = stream->bytes();
    attribute.data_size = stream->size;
    // A provisional place: writeFile counts file_offset again from 0 and sets the value anew.
    attribute.value = file_offset;
    attribute.length = attribute.data_size;
    file_offset = align16(file_offset + attribute.data_size);
    appendAttribute(element, std::move(attribute));
}

// The order of the calls is the layout of the file: elements, attributes, strings and ids get
// their offsets as they are built. An element's next_sibling and its table's child links can be
// filled in only once the later element has its offset, so they are set after the fact through the
// references that buildElement returns.
void p3tWriter::buildTree(const p3tTheme &theme) {
    p3tElement &root = buildElement("theme", p3tNone, p3tNone);
    p3tElement &infotable = buildElement("infotable", root.offset, p3tNone);
    root.first_child = infotable.offset;
    p3tElement &info_element = buildElement("info", infotable.offset, p3tNone);
    // `info` is the sole child for now; each localizedinfo that follows moves last_child on.
    infotable.first_child = infotable.last_child = info_element.offset;

    const p3tInfoElement &info = theme.infotable.info;
    buildStringAttribute(info_element, "comment", info.comment);
    // The size goes in here but the payload only after the genre. Payloads are laid out in
    // attribute order, so this element's come as authoricon, preview, icon.
    if (present(info.preview))
        buildIntegerAttribute(info_element, "previewsize", info.previewsize);
    buildStringAttribute(info_element, "name", info.name);
    buildStringAttribute(info_element, "author", info.author);
    buildStringAttribute(info_element, "url", info.url);
    if (present(info.authoricon)) {
        buildIntegerAttribute(info_element, "authoriconsize", info.authoriconsize);
        buildFile(info_element, "authoricon", info.authoricon);
    }
    if (present(info.icon))
        buildIntegerAttribute(info_element, "iconsize", info.iconsize);
    buildStringAttribute(info_element, "version", info.version);
    buildStringAttribute(info_element, "mtime", info.mtime);
    buildStringAttribute(info_element, "genre", info.genre);
    if (present(info.preview))
        buildFile(info_element, "preview", info.preview);
    if (present(info.icon))
        buildFile(info_element, "icon", info.icon);

    // Passing info_element as `previous` makes the first localizedinfo its next sibling and leaves
    // infotable.first_child on `info`.
    buildChildren(*this, infotable, &info_element, "localizedinfo", theme.infotable.localized_infos, hasText,
                  [this](p3tElement &e, const p3tLocalizedInfoElement &record) {
                      buildIdAttribute(e, "locale", record.locale);
                      for (const auto &[name, field] : localizedTexts)
                          buildStringAttribute(e, name, record.*field);
                  });

    p3tElement &setable = buildElement("setable", root.offset, infotable.offset);
    // Known only now, since the localizedinfo elements lie between the two tables.
    infotable.next_sibling = setable.offset;
    // The table element is written even when no sound is kept; its child links then stay p3tNone.
    buildChildren(
        *this, setable, nullptr, "se", theme.setable.sound_effects,
        [](const p3tSoundEffectElement &effect) { return !effect.left.empty() || !effect.right.empty(); },
        [this](p3tElement &e, const p3tSoundEffectElement &effect) {
            // The filter has dropped sounds with neither side. Both sides give left, id, right; a
            // left side alone is stored as src, then id.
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
        *this, icontable, nullptr, "icon", theme.icontable.icons,
        [this](const p3tIconElement &icon) { return present(icon.src); },
        [this](p3tElement &e, const p3tIconElement &icon) {
            // If the stream cannot be made on this thread, src is left out while the element, its
            // id and its size are still written.
            buildFile(e, "src", icon.src);
            buildIdAttribute(e, "id", icon.id);
            buildIntegerAttribute(e, "size", icon.size);
        });

    p3tElement &pointertable = buildElement("pointertable", root.offset, icontable.offset);
    icontable.next_sibling = pointertable.offset;
    buildChildren(
        *this, pointertable, nullptr, "pointer", theme.pointertable.pointers,
        [this](const p3tPointerElement &pointer) { return present(pointer.src); },
        [this](p3tElement &e, const p3tPointerElement &pointer) {
            buildIntegerAttribute(e, "base_x", pointer.base_x);
            buildFile(e, "src", pointer.src);
            buildIntegerAttribute(e, "size", pointer.size);
            buildIdAttribute(e, "id", pointer.id);
            buildIntegerAttribute(e, "base_y", pointer.base_y);
        });

    // Tracks the last child of the root so far, because the notification element is optional:
    // bgimagetable must link back to it when it exists and to pointertable when it does not.
    p3tElement *before_backgrounds = &pointertable;
    if (present(theme.notification)) {
        p3tElement &n = buildElement("notification", root.offset, pointertable.offset);
        pointertable.next_sibling = n.offset;
        buildFile(n, "src", theme.notification);
        buildIntegerAttribute(n, "size", theme.notification_size);
        before_backgrounds = &n;
    }

    p3tElement &bgimagetable = buildElement("bgimagetable", root.offset, before_backgrounds->offset);
    before_backgrounds->next_sibling = bgimagetable.offset;
    buildChildren(
        *this, bgimagetable, nullptr, "bgimage", theme.bgimagetable.bgimages,
        [](const p3tBGImageElement &pair) { return !pair.hd.empty() || !pair.sd.empty(); },
        [this](p3tElement &e, const p3tBGImageElement &pair) {
            if (!pair.hd.empty())
                buildFile(e, "hd", pair.hd);
            if (!pair.sd.empty())
                buildFile(e, "sd", pair.sd);
        });

    p3tElement &font = buildElement("font", root.offset, bgimagetable.offset);
    bgimagetable.next_sibling = font.offset;
    // Font and color are written for every theme, whatever their selection, so the root's chain
    // ends with color.
    buildIntegerAttribute(font, "selection", theme.font_selection);
    p3tElement &color = buildElement("color", root.offset, font.offset);
    font.next_sibling = color.offset;
    root.last_child = color.offset;
    buildIntegerAttribute(color, "selection", theme.color_selection);
}

// Writes the payloads first, each as soon as it is ready, then the header and tables in
// front of them; their sizes do not depend on the payloads' compressed lengths. A stream
// still being made that could not be made gives streamMissing: the tree has a place for
// it, so the build starts again without it.
int p3tWriter::writeFile(const std::string &path, p3tMessage &reason) {
    atomicFile out(path);
    if (!out.open()) {
        reason = out.problem();
        return 1;
    }
    p3tHeader header;
    header.magic = p3tMagic;
    header.format_version = p3tFormatVersion;
    header.element_table_offset = p3tHeaderSize;
    // The running totals left by buildTree are the table sizes, so the whole tree must be built
    // before this point.
    header.element_table_size = element_offset;
    // Each table starts at the next multiple of 16. With element_offset 100 and ids_offset 9, the
    // id table starts at 64 + 100 = 164, raised to 176, and the string table at 185, raised to
    // 192.
    header.id_table_offset = align16(p3tHeaderSize + element_offset);
    header.id_table_size = ids_offset;
    header.string_table_offset = align16(header.id_table_offset + ids_offset);
    header.string_table_size = string_offset;
    header.file_table_offset = align16(header.string_table_offset + string_offset);
    // The spare tables are empty: their sizes keep the default 0 and their offsets name the start
    // of the file table.
    header.spare_table1_offset = header.file_table_offset;
    header.spare_table2_offset = header.file_table_offset;

    out.seek(header.file_table_offset);
    // Payload offsets count from the start of the file table, not of the file.
    file_offset = 0;
    for (auto &[offset, element] : elements) {
        std::size_t i = 0;
        for (auto &attribute : element.attributes) {
            // Counts every attribute, not just the file ones, because pending_ is keyed by the
            // position in element.attributes.
            const std::size_t index = i++;
            if (attribute.type != p3tFileType)
                continue;
            // Looked at before each payload, so a cancel takes effect between payloads. Without a
            // `cancel` flag the save runs to its end.
            if (cancel && cancel->load()) {
                out.abandon(p3tReason::saveCancelled);
                reason = out.problem();
                return 1;
            }
            const auto job = pending_.find({offset, index});
            if (job != pending_.end()) {
                // Blocks until the worker has finished this job, then the attribute owns the
                // stream.
                attribute.owned = compressions.take(job->second);
                // Returns before commit and without setting `reason`, so the caller must test for
                // streamMissing before it uses the reason.
                if (attribute.owned.empty())
                    return streamMissing;
                attribute.data = attribute.owned.bytes();
                attribute.data_size = attribute.owned.size;
                attribute.length = attribute.data_size;
            }
            // Offsets are 32-bit words: a payload that would end past 4 GiB cannot be named.
            if (std::uint64_t(header.file_table_offset) + file_offset + attribute.data_size > p3tLargestFile) {
                // The sum is made in 64 bits because in 32 it could wrap: 0xFFFFFFF0 + 0x20 would
                // give 0x10 and pass the test.
                out.abandon(tooLarge);
                reason = out.problem();
                return 1;
            }
            attribute.value = file_offset;
            out.write(attribute.data, attribute.data_size);
            // A 20-byte payload at 0 puts the next one at 32, and padTo fills the 12 bytes
            // between.
            file_offset = align16(file_offset + attribute.data_size);
            out.padTo(std::uint64_t(header.file_table_offset) + file_offset);
            if (attribute.payload_kind == p3tCompressedGIM) {
                // Frees each compressed copy once it is written, so they do not pile up until the
                // end. `data` may have pointed into it and is cleared; `length` stays, as the
                // element table still needs it.
                attribute.owned.release();
                attribute.data = nullptr;
            }
        }
    }
    // Includes the padding after the last payload.
    header.file_table_size = file_offset;

    // The header and the element table can be written only now, when the file table's size and
    // each payload's place and length are known.
    out.seek(0);
    std::uint8_t raw_header[p3tHeaderSize];
    p3tHeaderToBytes(header, raw_header);
    out.write(raw_header, sizeof raw_header);

    for (auto &[offset, element] : elements) {
        // Counted here rather than while building, since an attribute whose stream could not be
        // made was never added.
        element.attribute_count = std::uint32_t(element.attributes.size());
        for (std::uint32_t p3tElement::*word : p3tElementWords)
            out.writeWord(element.*word);
        for (const auto &attribute : element.attributes)
            for (std::uint32_t p3tAttribute::*word : p3tAttributeWords)
                out.writeWord(attribute.*word);
    }
    out.padTo(header.id_table_offset);
    for (const auto &[offset, text] : ids) {
        // An id entry is the offset of the element that owns it, then the text and its zero byte.
        // This is the 4 + 1 bytes that buildIdAttribute adds to the text's size.
        out.writeWord(idParents[offset]);
        out.write(text.c_str(), text.size() + 1);
    }
    out.padTo(header.string_table_offset);
    // The texts go out back to back, which matches their offsets because each offset is the end of
    // the text before it.
    for (const auto &[offset, text] : strings)
        out.write(text.c_str(), text.size() + 1);
    out.padTo(header.file_table_offset);
    // The last chance to cancel. It takes the same way out as a failed write: commit, then the
    // reason from problem().
    if (cancel && cancel->load())
        out.abandon(p3tReason::saveCancelled);
    if (out.commit())
        return 0;
    reason = out.problem();
    return 1;
}

// Equal texts share one entry, so names that recur cost nothing more. Starting from an empty
// table, "theme" is at 0, "infotable" at 6 and "info" at 16: each size plus its zero byte.
std::uint32_t p3tWriter::buildString(const std::string &text) {
    if (const auto found = string_at_.find(text); found != string_at_.end())
        return found->second;
    const std::uint32_t offset = string_offset;
    const std::string &stored = strings.emplace(offset, text).first->second;
    // The key is made from the table's own copy, not from `text`, which may be a caller's
    // temporary.
    string_at_.emplace(stored, offset);
    string_offset += std::uint32_t(text.size()) + 1;
    return offset;
}

// Gives the element the next free offset and its backward links. The forward and child links stay
// p3tNone until the caller sets them, and the reference stays valid while more elements are built.
p3tElement &p3tWriter::buildElement(const std::string &name, std::uint32_t parent, std::uint32_t prev_sibling) {
    p3tElement element;
    element.name = buildString(name);
    element.parent = parent;
    element.prev_sibling = prev_sibling;
    element.offset = element_offset;
    p3tElement &stored = elements.emplace(element_offset, std::move(element)).first->second;
    element_offset += p3tElementRecordSize;
    return stored;
}

void p3tWriter::buildIntegerAttribute(p3tElement &element, const std::string &name, std::uint32_t number) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tIntegerType;
    // The number itself is stored in the value word, and `length` stays 0.
    attribute.value = number;
    appendAttribute(element, std::move(attribute));
}

void p3tWriter::buildStringAttribute(p3tElement &element, const std::string &name, const std::string &text) {
    // An empty text leaves no trace: neither the attribute nor its name is added.
    if (text.empty())
        return;
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tStringType;
    attribute.value = buildString(text);
    // Without the zero byte, though that takes room in the table.
    attribute.length = std::uint32_t(text.size());
    appendAttribute(element, std::move(attribute));
}

void p3tWriter::buildIdAttribute(p3tElement &element, const std::string &name, const std::string &text) {
    if (text.empty())
        return;
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tIdType;
    // Unlike strings, ids are not shared: each entry names its owner, so two elements with the
    // same id text need two entries.
    attribute.value = ids_offset;
    ids[ids_offset] = text;
    idParents[ids_offset] = element.offset;
    // Four bytes for the owner word and one for the zero byte: a 4-letter id at 0 puts the next at
    // 9.
    ids_offset += std::uint32_t(text.size()) + 5;
    appendAttribute(element, std::move(attribute));
}

void p3tWriter::buildFileAttribute(p3tElement &element, const std::string &name, const std::uint8_t *bytes,
                                   std::uint32_t count) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    const auto element_name = strings.find(element.name);
    const p3tPayloadKind kind =
        element_name == strings.end() ? p3tCompressedGIM : p3tPayloadKindOf(element_name->second);
    if (kind != p3tCompressedGIM) {
        attribute.payload_kind = kind;
        // Points into the theme's own buffer, so the theme must live unchanged until the payload
        // is written.
        attribute.data = bytes;
        attribute.data_size = count;
    } else if (layout_only) {
        // The attribute is recorded with no data and length 0, so a layout costs no compression.
        attribute.payload_kind = p3tCompressedGIM;
    } else {
        attribute.payload_kind = p3tCompressedGIM;
        // Jobs are found by the address of the payload. When the pool was never started there are
        // none, and the GIM is compressed right here.
        if (const auto job = compressions.jobOf(bytes)) {
            // Its stream is being made on another core; the writer places it.
            attribute.type = p3tFileType;
            // The size before the append is the index this attribute is about to get, which is how
            // writeFile finds the job again. Value, data and length stay unset until then.
            pending_.emplace(std::pair{element.offset, element.attributes.size()}, *job);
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
    // Reduces the status to two codes; the kind of error and its reason are lost here.
    return writeTheme(path, theme) ? p3tOk : p3tBuildFailed;
}

namespace {

// Builds and writes as writeTheme does: 0, or 1 with `reason`.
int buildFile(const std::string &path, const p3tTheme &theme, const p3tStoredStreams *streams,
              const std::atomic<bool> *cancel, p3tMessage &reason) {
    // Sounds and backgrounds are stored as they are: when they alone pass 4 GiB, the file
    // cannot hold them, and nothing need be compressed or written to find that out.
    std::uint64_t raw = 0;
    // Payloads are counted with their padding, as writeFile lays them out: 20 bytes count as 32.
    for (const p3tBuffer *payload : themeRawPayloads(theme))
        raw += align16(std::uint64_t(payload->size));
    if (raw > p3tLargestFile) {
        reason = tooLarge;
        return 1;
    }
    int status;
    {
        p3tWriter writer;
        writer.streams = streams;
        writer.cancel = cancel;
        // Must come before buildTree, which asks the pool for the job of each GIM. GIMs with a
        // stored stream are skipped because buildFile takes that stream and never asks for a job.
        writer.compressions.start(theme, [&](const p3tGIM &gim) { return writer.storedStreamOf(gim) != nullptr; });
        writer.buildTree(theme);
        status = writer.writeFile(path, reason);
        // Reached whether the write succeeded, failed or was cancelled, so no worker goes on
        // reading the theme after the return.
        writer.compressions.finish();
        if (status != p3tWriter::streamMissing)
            return status;
    }
    // A stream could not be made: build again on this core, leaving out what fails.
    p3tWriter writer;
    // This writer's pool is never started, so nothing is pending and streamMissing cannot come
    // back. The first writer and its buffers are already gone.
    writer.streams = streams;
    writer.cancel = cancel;
    writer.buildTree(theme);
    return writer.writeFile(path, reason);
}

}  // namespace

p3tStatus writeTheme(const std::string &path, const p3tTheme &theme, const p3tStoredStreams *streams,
                     const std::atomic<bool> *cancel) {
    p3tMessage reason;
    if (buildFile(path, theme, streams, cancel, reason) == 0)
        return {};
    // Of all failures just the size limit has a kind of its own; a cancelled save is reported as
    // unwritable, with its reason telling the difference.
    const bool too_large = reason == p3tMessage(tooLarge);
    return p3tError{too_large ? p3tErrorKind::tooLarge : p3tErrorKind::unwritable, path, reason};
}

void p3tBuildLayout(const p3tTheme &theme, p3tStringTable &layout_strings, p3tStringTable &layout_ids,
                    p3tElementTable &layout_elements) {
    p3tWriter writer;
    // Set before buildTree, as it decides there how GIM payloads are recorded.
    writer.layout_only = true;
    writer.buildTree(theme);
    // writeFile does this for a real build; it does not run here.
    for (auto &[offset, element] : writer.elements)
        element.attribute_count = std::uint32_t(element.attributes.size());
    layout_strings = std::move(writer.strings);
    layout_ids = std::move(writer.ids);
    // Sound and background attributes still point into `theme`, which must outlive the elements
    // handed over.
    layout_elements = std::move(writer.elements);
}
