// SPDX-License-Identifier: MIT
#pragma once

#include "theme/result.h"
#include "theme/stringTable.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class p3tArena;

// Gives payload bytes back where they came from: a plain new[] array, or a slice of the
// arena that one open filled (theme/payloadArena.h), whose pages go back with the slice.
struct p3tBytesRelease {
    std::shared_ptr<p3tArena> arena;
    std::uint32_t count = 0;
    void operator()(std::uint8_t *bytes) const;
};
using p3tBytes = std::unique_ptr<std::uint8_t[], p3tBytesRelease>;

// One payload held in memory: the complete bytes of a GIM, VAG or JPEG file.
// The handle owns its bytes and can only be moved, so each payload has exactly one
// owner and is released exactly once; `data` is null and `size` 0 when it is empty.
struct p3tBuffer {
    p3tBytes data;
    std::uint32_t size = 0;

    p3tBuffer() = default;
    p3tBuffer(std::unique_ptr<std::uint8_t[]> bytes, std::uint32_t count)
        : data(bytes.release()), size(data ? count : 0) {}
    p3tBuffer(p3tBytes bytes, std::uint32_t count) : data(std::move(bytes)), size(data ? count : 0) {}
    p3tBuffer(p3tBuffer &&) noexcept = default;
    p3tBuffer &operator=(p3tBuffer &&) noexcept = default;
    p3tBuffer(const p3tBuffer &) = delete;
    p3tBuffer &operator=(const p3tBuffer &) = delete;

    // A new buffer holding a copy of `count` bytes; empty when `count` is 0.
    static p3tBuffer copyOf(const void *bytes, std::size_t count);
    // A new buffer of `count` uninitialised bytes; empty when `count` is 0.
    static p3tBuffer allocate(std::uint32_t count);

    bool empty() const { return data == nullptr; }
    const std::uint8_t *bytes() const { return data.get(); }
    std::uint8_t *bytes() { return data.get(); }
    void release() {
        data.reset();
        data.get_deleter().arena.reset();
        size = 0;
    }
};

using p3tGIM = p3tBuffer;
using p3tVAG = p3tBuffer;
using p3tJPEG = p3tBuffer;

struct p3tInfoElement {
    std::string comment;
    std::uint32_t previewsize = 0;
    std::string name;
    std::string author;
    std::string url;
    std::uint32_t authoriconsize = 0;
    p3tGIM authoricon;
    std::uint32_t iconsize = 0;
    std::string version;
    std::string mtime;
    std::string genre;
    p3tGIM preview;
    p3tGIM icon;
};

struct p3tLocalizedInfoElement {
    std::string locale;
    std::string comment;
    std::string name;
    std::string author;
    std::string url;
    std::string version;
    std::string genre;
};

struct p3tSoundEffectElement {
    std::string id;
    p3tVAG left;
    p3tVAG right;
};

struct p3tIconElement {
    p3tGIM src;
    std::string id;
    std::uint32_t size = 0;
};

struct p3tPointerElement {
    std::uint32_t base_x = 0;
    p3tGIM src;
    std::uint32_t size = 0;
    std::string id;
    std::uint32_t base_y = 0;
};

struct p3tBGImageElement {
    p3tJPEG hd;
    p3tJPEG sd;
};

struct p3tInfoTableElement {
    p3tInfoElement info;
    std::list<p3tLocalizedInfoElement> localized_infos;
};

struct p3tSoundEffectTableElement {
    std::list<p3tSoundEffectElement> sound_effects;
};

struct p3tIconTableElement {
    std::list<p3tIconElement> icons;
};

struct p3tPointerTableElement {
    std::list<p3tPointerElement> pointers;
};

struct p3tBGImageTableElement {
    std::list<p3tBGImageElement> bgimages;
};

// The texts of the theme-wide record and of a locale's record, under the names of their
// attributes and in the order the writer emits them, so that every command lists,
// writes and reads the same fields.
inline constexpr std::pair<const char *, std::string p3tInfoElement::*> infoTexts[] = {
    {"comment", &p3tInfoElement::comment}, {"name", &p3tInfoElement::name},       {"author", &p3tInfoElement::author},
    {"url", &p3tInfoElement::url},         {"version", &p3tInfoElement::version}, {"mtime", &p3tInfoElement::mtime},
    {"genre", &p3tInfoElement::genre}};

inline constexpr std::pair<const char *, std::string p3tLocalizedInfoElement::*> localizedTexts[] = {
    {"comment", &p3tLocalizedInfoElement::comment}, {"name", &p3tLocalizedInfoElement::name},
    {"author", &p3tLocalizedInfoElement::author},   {"url", &p3tLocalizedInfoElement::url},
    {"version", &p3tLocalizedInfoElement::version}, {"genre", &p3tLocalizedInfoElement::genre}};

// A position in one of the theme's lists, or none. None is not the list's end,
// so an unset position can never be mistaken for a valid one.
template <class Element>
using p3tPosition = std::optional<typename std::list<Element>::iterator>;

using p3tLocalizedInfoPosition = p3tPosition<p3tLocalizedInfoElement>;
using p3tSoundEffectPosition = p3tPosition<p3tSoundEffectElement>;
using p3tIconPosition = p3tPosition<p3tIconElement>;
using p3tPointerPosition = p3tPosition<p3tPointerElement>;
using p3tBGImagePosition = p3tPosition<p3tBGImageElement>;

class p3tTheme {
public:
    p3tInfoTableElement infotable;
    p3tSoundEffectTableElement setable;
    p3tIconTableElement icontable;
    p3tPointerTableElement pointertable;
    p3tGIM notification;
    std::uint32_t notification_size = 0;
    p3tBGImageTableElement bgimagetable;
    std::uint32_t font_selection = 0;
    std::uint32_t color_selection = 0;

    // The first element whose name equals `id` exactly, or none.
    p3tIconPosition findIcon(std::string id);
    p3tSoundEffectPosition findSoundEffect(std::string id);
    p3tPointerPosition findPointerIcon(std::string id);
    p3tLocalizedInfoPosition findLocalizedInfo(std::string locale);

    // Back to the empty state, releasing every payload.
    void clear();
};

// The theme's GIM payloads in the order a file holds them (those that a save compresses).
std::vector<const p3tGIM *> themeGIMs(const p3tTheme &theme);
// Its sounds and background pictures, stored as they are, in the order a file holds them.
std::vector<const p3tBuffer *> themeRawPayloads(const p3tTheme &theme);
// Bytes of every payload the theme holds (GIMs uncompressed, VAG and JPEG files).
std::uint64_t themePayloadBytes(const p3tTheme &theme);

// Statuses of the file functions. The reader gives 0 to 6 (the table loaders the part of
// them that concerns their table); the writer gives p3tOk or p3tBuildFailed.
constexpr int p3tOk = 0;
constexpr int p3tCannotOpen = 1;
constexpr int p3tNoMemory = 2;
constexpr int p3tShortHeader = 3;
constexpr int p3tShortStringTable = 4;
constexpr int p3tShortIdTable = 5;
constexpr int p3tNotATheme = 6;
constexpr int p3tBuildFailed = 1;

// What a status of the reader means, as a reason whose words follow a file's name
// ("cannot be opened for reading"); a status it does not know is given with its number.
p3tMessage p3tStatusReason(int status);
// The same in English, as `p3t` says it.
std::string p3tStatusText(int status);

// A payload that the file names but that could not be read: cut off by the end of the
// file, damaged, over the inflate ceiling or beyond the reading budget of the file.
struct p3tDroppedPayload {
    std::string element;    // the element's name, "icon"
    std::string id;         // its id attribute, empty when it has none
    std::string attribute;  // the file attribute's name, "src"
};

// What reading left out, beside the status: the payloads dropped and, when the element
// table ends before its declared size, the file offset of the first record not read whole.
struct p3tRipReport {
    std::vector<p3tDroppedPayload> dropped;
    std::optional<std::uint64_t> element_table_cut_at;
};

class p3tStoredStreams;
class p3tStreamsInFile;

// What p3tRip tells beside the theme; each is filled on p3tOk only, when given.
struct p3tRipOptions {
    // What reading left out.
    p3tRipReport *report = nullptr;
    // The stream that each GIM was stored as, in memory, for a save to write again.
    p3tStoredStreams *streams = nullptr;
    // Where each GIM's stream lies in the file, which is held open for it: for an editor,
    // which holds every image already and needs the streams only to save them again.
    p3tStreamsInFile *streams_in_file = nullptr;
};

// Reads the file at `path` into `theme`, which must be empty. Returns p3tOk on success,
// one of the statuses above on failure; on failure the theme is left unchanged. The
// theme owns every payload it receives.
int p3tRip(const std::string &path, p3tTheme &theme, const p3tRipOptions &options = {});

// Payload bytes that reading one file may read or inflate in all: 64 MiB plus 1033 times
// the file's size (deflate expands at most 1032-fold, and each payload is read before it
// is inflated), and never more than p3tReadCeiling. Failed attempts count as well.
constexpr std::uint64_t p3tReadCeiling = 1024ull * 1024u * 1024u;
std::uint64_t p3tReadBudget(std::uint64_t file_size);

// Writes `theme` to `path`. Returns p3tOk when the whole file was written, p3tBuildFailed
// otherwise. The file is written beside the target and renamed over it only when
// complete, so a failed build leaves any earlier file at `path` untouched. The theme is
// only read.
int p3tBuild(const std::string &path, const p3tTheme &theme);
// The same, with the reason of a failure, whose words follow "cannot be written: " (the
// system's reason, "it is a folder", or that the theme needs more than 4 GiB). A GIM for
// which `streams` holds the stream it was stored as is written with that stream.
// Once `cancel` is set (from another thread), the file is given up: the temporary file is
// removed and the target stays as it was (reason saveCancelled).
p3tStatus writeTheme(const std::string &path, const p3tTheme &theme, const p3tStoredStreams *streams = nullptr,
                     const std::atomic<bool> *cancel = nullptr);

// The records of the file's tables (theme/container.h) that p3tReadTables fills.
struct p3tHeader;
struct p3tElement;
class p3tElementTable;

// The lengths of the images that a summary read holds as their headers alone, by the
// address of those header bytes, which a handle keeps wherever it is moved.
using p3tImageLengths = std::unordered_map<const std::uint8_t *, std::uint32_t>;

// What p3tReadTables makes of the file's payloads.
enum class p3tPayloadRead {
    // Every payload, each GIM inflated, as p3tRip reads them.
    inflated,
    // Every payload, each GIM as stored (its zlib stream, payload kind 0).
    stored,
    // None: every file attribute keeps its offset, length and kind, with no bytes, and
    // nothing is read or inflated beyond the tables.
    records,
    // For a report of what a file holds: the same statuses, diagnostics and budget as when
    // inflating (every GIM is inflated, one at a time on each core into memory the core
    // reuses, to learn its length). A GIM handle holds the image's header alone (its first
    // gimHeaderSize bytes), and `image_lengths` gives the image's length for it, also for a
    // stream only zlib takes. The threads keep 32 MiB of reused memory in all, on any
    // number of cores; a larger stream or image is inflated through a window of fixed size.
    // Background and sound handles are of their true size and read as zeros, taking no
    // memory, so that no payload takes memory of its own size, however many elements name
    // one slot; `sounds_in_file` tells where the sounds lie.
    summary,
    // The same, for a layout alone. What is read, left out and printed is as for every
    // other read.
    layout,
    // Every payload, each GIM inflated as for `inflated` to check it (into memory that the
    // threads reuse) but held as the stream it was stored as, with the image's length in
    // `image_lengths`: for a theme read only to be written elsewhere picture by picture,
    // which never holds the inflated theme. A stream only zlib takes is held inflated.
    streams,
};

// A GIM stream that a summary's read inflated whole: its stored bytes taken exactly, ending
// at the length its header declares. By the stream's place: its file offset times 2^32
// plus its stored length.
struct p3tWholeStream {
    std::uint32_t image_length = 0;
    std::uint8_t head[128] = {};  // the image's header (gimHeaderSize bytes)
};
using p3tWholeStreams = std::unordered_map<std::uint64_t, p3tWholeStream>;
constexpr std::uint64_t p3tStreamPlaceKey(std::uint64_t file_offset, std::uint32_t length) {
    return (file_offset << 32) | length;
}

// Where the payloads that a summary holds as zeros lie in the file it read: the offset of
// each by the address of its handle's bytes, and the file itself, held open by a
// descriptor of its own (-1 when none) so that it is the file that was read even when
// another takes its name. The descriptor is closed with the record.
struct p3tPayloadsInFile {
    int file = -1;
    std::unordered_map<const std::uint8_t *, std::uint64_t> offsets;

    p3tPayloadsInFile() = default;
    ~p3tPayloadsInFile();
    p3tPayloadsInFile(p3tPayloadsInFile &&other) noexcept;
    p3tPayloadsInFile &operator=(p3tPayloadsInFile &&other) noexcept;
};

struct p3tReadOptions {
    p3tPayloadRead payloads = p3tPayloadRead::inflated;
    // Receives what was left out, as for p3tRip.
    p3tRipReport *report = nullptr;
    // The image lengths of a summary or of a read of the streams.
    p3tImageLengths *image_lengths = nullptr;
    // For a summary or a layout: each GIM stream that inflated whole, so that a caller that
    // looks at the streams need not inflate them again.
    p3tWholeStreams *whole_streams = nullptr;
    // Of a summary: where its sounds lie, for a report that reads the few bytes of each it
    // needs rather than holding them.
    p3tPayloadsInFile *sounds_in_file = nullptr;
};

// The first stage of reading on its own, for tools that look at the file's layout: the
// header, both text tables and every element whole, with the same statuses as p3tRip.
int p3tReadTables(const std::string &path, p3tHeader &header, p3tStringTable &ripped_strings,
                  p3tStringTable &ripped_ids, p3tElementTable &ripped_elements, const p3tReadOptions &options = {});

// The tables that p3tBuild would write for `theme`, laid out without a payload being
// deflated or written: file attributes stand in their places with no bytes, so their
// offsets and lengths say nothing. What a file's layout is compared with, at no cost in
// payload memory.
void p3tBuildLayout(const p3tTheme &theme, p3tStringTable &layout_strings, p3tStringTable &layout_ids,
                    p3tElementTable &layout_elements);
