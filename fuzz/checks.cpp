// SPDX-License-Identifier: MIT
#include "fuzz/checks.h"

#include "theme/bytes.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/p3t.h"
#include "theme/storedStreams.h"

#include <QGuiApplication>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Themes whose payloads are larger than this are read but not saved again: level-9
// deflate of a bomb's hundreds of megabytes would stall the fuzzer, not test anything.
constexpr std::uint64_t roundTripLimit = 4u * 1024u * 1024u;

// The input as a file that p3tRip can open by name, without touching the disk.
const std::string &inputPath() {
    // Made once, on the first call, and the descriptor stays open for the rest of the process: the
    // path names that descriptor, so closing it would leave the path pointing at nothing.
    static const std::string path = [] {
        const int fd = memfd_create("p3t-input", 0);
        if (fd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

bool replaceInput(const std::uint8_t *data, std::size_t size) {
    const std::string &path = inputPath();
    // The descriptor is read back from the path, so "/proc/self/fd/7" gives 7; inputPath() must
    // keep this prefix for it to work.
    const int fd = std::atoi(path.c_str() + std::strlen("/proc/self/fd/"));
    // Emptied first, or a short input would keep the tail of a longer one staged before it.
    if (ftruncate(fd, 0) != 0)
        return false;
    std::size_t done = 0;
    while (done < size) {
        // pwrite may take fewer bytes than asked, so the loop goes on from what is done. The
        // explicit offset makes the descriptor's own position irrelevant from one input to the
        // next.
        const ssize_t n = pwrite(fd, data + done, size - done, off_t(done));
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// A private folder for the files that the round trip writes (p3tBuild renames a file
// made beside its target, so it needs a real folder).
const std::string &scratchFolder() {
    // One folder serves the whole run; each input writes over the files of the one before.
    static const std::string folder = makePrivateFolder("p3t-fuzz");
    return folder;
}

byteVector fileBytes(const std::string &path) {
    // A file that cannot be opened gives an empty vector, not an error; checkLayout then reports
    // it as shorter than its header.
    std::ifstream in(path, std::ios::binary);
    return byteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t wordAt(const byteVector &bytes, std::size_t at) {
    // Big-endian: the bytes 00 00 01 40 give 320. There is no bounds check, so the caller makes
    // sure that four bytes are there.
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
}

bool isEmpty(const p3tTheme &theme) {
    // Tells whether a theme is still as it was default-made, which is how checkRipBytes sees that
    // a failed read stored nothing. The sizes are looked at beside the texts and buffers, since a
    // read could set a size and then fail before its payload.
    const p3tInfoElement &info = theme.infotable.info;
    return info.comment.empty() && info.previewsize == 0 && info.name.empty() && info.author.empty() &&
           info.url.empty() && info.authoriconsize == 0 && info.authoricon.empty() && info.iconsize == 0 &&
           info.version.empty() && info.mtime.empty() && info.genre.empty() && info.preview.empty() &&
           info.icon.empty() && theme.infotable.localized_infos.empty() && theme.setable.sound_effects.empty() &&
           theme.icontable.icons.empty() && theme.pointertable.pointers.empty() && theme.notification.empty() &&
           theme.notification_size == 0 && theme.bgimagetable.bgimages.empty() && theme.font_selection == 0 &&
           theme.color_selection == 0;
}

// The layout rules every written file keeps: aligned tables, zero spare tables, and a
// length that the header accounts for exactly.
std::string checkLayout(const byteVector &file) {
    // This comes before any wordAt: the last header word read below is at 52, well inside 64
    // bytes.
    if (file.size() < 64)
        return "written file is shorter than its header";
    if (wordAt(file, 0) != p3tMagic || wordAt(file, 8) != 64)
        return "written file has a wrong magic or element table offset";
    // Each table must start at the aligned end of the one before. With an element table of 100
    // bytes the header and table end at 164, so the ids have to start at 176.
    const std::uint32_t id_at = wordAt(file, 16), string_at = wordAt(file, 24);
    const std::uint32_t file_at = wordAt(file, 48), file_size = wordAt(file, 52);
    if (id_at != align16(64 + wordAt(file, 12)) || string_at != align16(id_at + wordAt(file, 20)) ||
        file_at != align16(string_at + wordAt(file, 28)))
        return "written tables are not where the header says";
    // The spare tables are empty, yet their offsets are not zero: both point at the file table's
    // start.
    if (wordAt(file, 32) != file_at || wordAt(file, 36) != 0 || wordAt(file, 40) != file_at || wordAt(file, 44) != 0 ||
        file_size % 16 != 0)
        return "written spare tables or file table size are wrong";
    // Summed in 64 bits, since in 32 a file table at 0xFFFFFFF0 of 32 bytes would wrap round to 16
    // and could match a small file.
    if (std::uint64_t(file_at) + file_size != file.size())
        return "written file length disagrees with its header";
    return {};
}

}  // namespace

namespace {

// The summary read of the input (what `p3t info` reads) against the full one: the same
// status, and each image held as the first bytes of the full read's, with its full length.
std::string checkSummary(int status, const p3tTheme &full) {
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    p3tImageLengths lengths;
    const int summary_status = p3tReadTables(inputPath(), header, strings, ids, elements,
                                             {.payloads = p3tPayloadRead::summary, .image_lengths = &lengths});
    // The statuses are compared before anything else, so an input that one read refuses and the
    // other takes is reported even though there are no images to compare.
    if (summary_status != status)
        return "the summary read returned " + std::to_string(summary_status) + " where p3tRip returned " +
               std::to_string(status);
    if (status != 0)
        return {};
    p3tTheme summary;
    extractRippedElements(summary, strings, ids, elements);
    const std::vector<const p3tGIM *> full_gims = themeGIMs(full);
    const std::vector<const p3tGIM *> summary_gims = themeGIMs(summary);
    if (full_gims.size() != summary_gims.size())
        return "the summary read holds another number of images";
    for (std::size_t i = 0; i < full_gims.size(); ++i) {
        const p3tGIM &whole = *full_gims[i], &head = *summary_gims[i];
        // Lengths are looked up by the address of an image's bytes, and an image without an entry
        // counts as held whole. An image of 5000 bytes held as its first 64 needs an entry of 5000
        // to match the full read.
        const auto found = lengths.find(head.bytes());
        const std::uint32_t length = found == lengths.end() ? head.size : found->second;
        // The size test stands before std::equal, which would otherwise read past the end of the
        // full image when the summary holds more.
        if (length != whole.size || head.size > whole.size ||
            !std::equal(head.bytes(), head.bytes() + head.size, whole.bytes()))
            return "the summary read gives image " + std::to_string(i) + " otherwise than p3tRip";
    }
    return {};
}

}  // namespace

namespace {

bool sameTexts(const p3tStringTable &a, const p3tStringTable &b) {
    // Equal sizes let the loop move y along with x and test only x against its end.
    if (a.size() != b.size())
        return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || x->second != y->second)
            return false;
    return true;
}

// What `p3t check` compares a file with: the writer's tables laid out in memory from the
// layout read of the input, against those of the file the writer wrote from the full read.
// Every word but a payload's place and length is the same.
std::string checkWriterLayout(const std::string &written) {
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    // Only a theme that p3tRip took gets here, so any status but 0 is a disagreement between the
    // two kinds of read.
    if (const int status =
            p3tReadTables(inputPath(), header, strings, ids, elements, {.payloads = p3tPayloadRead::layout});
        status != 0)
        return "the layout read returned " + std::to_string(status) + " where p3tRip read the file";
    p3tTheme theme;
    extractRippedElements(theme, strings, ids, elements);
    p3tStringTable laid_strings, laid_ids;
    p3tElementTable laid;
    p3tBuildLayout(theme, laid_strings, laid_ids, laid);
    p3tStringTable file_strings, file_ids;
    p3tElementTable file;
    // The header is filled again here, and neither of its contents is compared: checkLayout looks
    // at the written header from the raw bytes.
    if (p3tReadTables(written, header, file_strings, file_ids, file, {.payloads = p3tPayloadRead::records}) != 0)
        return "the records of a file that p3tBuild wrote cannot be read";
    if (!sameTexts(laid_strings, file_strings) || !sameTexts(laid_ids, file_ids))
        return "the laid-out text tables differ from the written ones";
    // Needed before the walk below, where y has no end test of its own.
    if (laid.size() != file.size())
        return "the laid-out element table differs in length from the written one";
    for (auto x = laid.begin(), y = file.begin(); x != laid.end(); ++x, ++y) {
        const p3tElement &a = x->second, &b = y->second;
        // The words are compared through a table of member pointers, so a word missing from
        // p3tElementWords would go unchecked. The key, x->first, has to agree as well, as it is
        // the element's place in the table.
        for (std::uint32_t p3tElement::*word : p3tElementWords)
            if (a.*word != b.*word || x->first != y->first)
                return "the laid-out element at " + std::to_string(x->first) + " differs from the written one";
        if (!std::equal(a.attributes.begin(), a.attributes.end(), b.attributes.begin(), b.attributes.end(),
                        [](const p3tAttribute &u, const p3tAttribute &v) {
                            // For a file attribute only name and type count, because its value and
                            // length depend on where and how the payload is stored, which a layout
                            // without payloads cannot know. The form of std::equal with both ends
                            // also catches a differing number of attributes.
                            return u.name == v.name && u.type == v.type &&
                                   (u.type == p3tFileType || (u.value == v.value && u.length == v.length));
                        }))
            return "the laid-out attributes of the element at " + std::to_string(x->first) + " differ";
    }
    return {};
}

}  // namespace

// Returns an empty string when the input passes, else what went wrong. A refused input is checked
// for its status and for an untouched theme; an accepted one is saved, read again in several ways
// and saved once more, and every save must give the same bytes.
std::string checkRipBytes(const std::uint8_t *data, std::size_t size) {
    if (!replaceInput(data, size))
        return "could not stage the input";
    p3tTheme first;
    p3tStoredStreams first_streams;
    const int status = p3tRip(inputPath(), first, {.streams = &first_streams});
    if (status < 0 || status > 6)
        return "p3tRip returned " + std::to_string(status);
    // Run for failed reads too, since the summary read has to fail with the same status.
    if (std::string fault = checkSummary(status, first); !fault.empty())
        return fault;
    if (status != 0)
        return isEmpty(first) ? std::string() : "a failed p3tRip changed the theme";
    if (themePayloadBytes(first) > roundTripLimit)
        return {};

    const std::string a = scratchFolder() + "/first.p3t";
    const std::string b = scratchFolder() + "/second.p3t";
    if (!writeTheme(a, first, &first_streams))
        return "p3tBuild of a theme that was read failed";
    // These bytes are the reference for both later saves. They are not compared with the input,
    // which may be laid out differently and still be valid.
    const byteVector written = fileBytes(a);
    if (std::string fault = checkLayout(written); !fault.empty())
        return fault;
    if (std::string fault = checkWriterLayout(a); !fault.empty())
        return fault;
    {
        // Read with its streams left in the file, as the editor reads, it saves the same.
        p3tTheme in_file;
        // The theme holds no streams of its own here, so the input must stay staged until they
        // have been reread; replaceInput must not be called in between.
        p3tStreamsInFile places;
        if (p3tRip(inputPath(), in_file, {.streams_in_file = &places}) != 0)
            return "p3tRip with the streams left in the file failed where p3tRip did not";
        // A third name, because first.p3t is read again further down and must still hold the first
        // save.
        const std::string c = scratchFolder() + "/in-file.p3t";
        const p3tStoredStreams reread = places.reread(in_file);
        if (!writeTheme(c, in_file, &reread))
            return "p3tBuild of a theme read with its streams left in the file failed";
        if (fileBytes(c) != written)
            return "a theme read with its streams left in the file saves otherwise";
    }
    {
        // Read with its streams, as an export reads, each icon inflates to what p3tRip holds.
        p3tHeader header;
        p3tStringTable strings, ids;
        p3tElementTable elements;
        p3tImageLengths lengths;
        if (p3tReadTables(inputPath(), header, strings, ids, elements,
                          {.payloads = p3tPayloadRead::streams, .image_lengths = &lengths}) != 0)
            return "the read of the streams failed where p3tRip did not";
        p3tTheme streams;
        extractRippedElements(streams, strings, ids, elements);
        // Checked first, as the loop below moves through the icons of the full read without
        // testing for their end.
        if (streams.icontable.icons.size() != first.icontable.icons.size())
            return "the read of the streams holds other icons";
        auto icon = first.icontable.icons.begin();
        for (const p3tIconElement &held : streams.icontable.icons) {
            const p3tGIM &gim = held.src;
            const auto length = lengths.find(gim.bytes());
            bool same;
            // No entry in lengths means that the icon is held as plain image bytes, so it is
            // compared directly; an entry gives the length that its stream must inflate to.
            if (length == lengths.end()) {
                same = gim.size == icon->src.size && std::equal(gim.bytes(), gim.bytes() + gim.size, icon->src.bytes());
            } else {
                byteVector image(length->second);
                // The order matters: the lengths are compared first, so that the last comparison
                // cannot read past the full read's icon, and the image is compared only once the
                // inflater has filled it.
                same = length->second == icon->src.size &&
                       inflateGIMExactly(gim.bytes(), gim.size, image.data(), length->second) &&
                       std::equal(image.begin(), image.end(), icon->src.bytes());
            }
            if (!same)
                return "an icon read as its stream inflates otherwise";
            ++icon;
        }
    }
    p3tTheme second;
    p3tStoredStreams second_streams;
    if (const int again = p3tRip(a, second, {.streams = &second_streams}); again != 0)
        return "p3tRip of a file that p3tBuild wrote returned " + std::to_string(again);
    // A cheap test before the second save, which tells a payload lost or grown in the round trip
    // from a mere difference in the writer's output.
    if (themePayloadBytes(second) != themePayloadBytes(first))
        return "payload bytes changed in a save and read";
    if (!writeTheme(b, second, &second_streams))
        return "second p3tBuild failed";
    // Whatever the input looked like, the writer's own output must be a fixed point: read and
    // saved again, it comes out byte for byte the same.
    if (fileBytes(b) != written)
        return "saving what was read back gives a different file";
    return {};
}

namespace {

// Inflates with zlib's own streaming loop, the reference for the one-shot inflater: the
// output is kept only up to `keep` bytes, its full length is counted up to `count_limit`.
struct referenceResult {
    bool complete = false;  // the stream ended properly within count_limit
    std::uint64_t length = 0;
    byteVector kept;
};

referenceResult referenceInflate(const std::uint8_t *data, std::size_t size, std::uint64_t keep,
                                 std::uint64_t count_limit) {
    referenceResult out;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return out;
    // zlib's pointer is not const, but inflate only reads the input through it.
    stream.next_in = const_cast<Bytef *>(data);
    stream.avail_in = uInt(size);
    std::vector<std::uint8_t> chunk(64 * 1024);
    for (;;) {
        stream.next_out = chunk.data();
        stream.avail_out = uInt(chunk.size());
        const int code = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Once `keep` bytes are held the rest is only counted. With 100 bytes still to keep, a
        // full chunk of 65536 adds 100 to kept and 65536 to length.
        if (out.kept.size() < keep)
            out.kept.insert(out.kept.end(), chunk.begin(),
                            chunk.begin() + std::min<std::uint64_t>(produced, keep - out.kept.size()));
        out.length += produced;
        if (code == Z_STREAM_END) {
            // A stream may end properly in the same chunk that takes it over the limit, so the end
            // alone does not make it complete.
            out.complete = out.length <= count_limit;
            break;
        }
        // Stops on damaged data, on output past the limit, which bounds the work on a bomb, and on
        // a cut stream that has no input left and gives nothing more. In all three cases complete
        // stays false.
        if (code != Z_OK || out.length > count_limit || (produced == 0 && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace

std::string checkInflateBytes(const std::uint8_t *data, std::size_t size) {
    // The functions under test take 32-bit lengths, so a larger input passes unchecked instead of
    // being cut to a wrong length.
    if (size > UINT32_MAX)
        return {};
    const auto length = std::uint32_t(size);

    std::unique_ptr<std::uint8_t[]> result;
    const int count = uncompressGIMBuffer(data, length, result);
    // Keeping and counting up to the same ceiling means that a complete result is held whole, so
    // the memcmp below has all of its bytes to compare.
    const referenceResult reference = referenceInflate(data, size, gimInflateCeiling, gimInflateCeiling);
    if (count >= 0) {
        // A stream that inflates to nothing may come back with count 0 and no buffer.
        if (!result && count > 0)
            return "uncompressGIMBuffer succeeded without a buffer";
        if (!reference.complete || reference.length != std::uint64_t(count))
            return "uncompressGIMBuffer accepted what zlib does not inflate to that length";
        if (count > 0 && std::memcmp(result.get(), reference.kept.data(), std::size_t(count)) != 0)
            return "uncompressGIMBuffer gave other bytes than zlib";
    } else {
        if (result)
            return "uncompressGIMBuffer failed but left a buffer";
        if (count != -5 && count != -6)
            return "uncompressGIMBuffer returned " + std::to_string(count);
        // The converse of the check on success: a refusal is right only where zlib also fails or
        // goes past the ceiling.
        if (reference.complete)
            return "uncompressGIMBuffer refused a stream that zlib inflates within the ceiling";
    }

    // A small ceiling drawn from the input: success stays under it, and `exceeded` only
    // when the output reached it (a stream cut or damaged right at the ceiling looks the
    // same to a one-shot inflate as one that goes on).
    const std::uint32_t ceiling = size ? 64u + 61u * data[size - 1] : 64u;
    bool exceeded = false;
    // result still holds the buffer of the first call, so a failure here must also clear it, which
    // is checked below.
    const int within = uncompressGIMBufferWithin(data, length, ceiling, result, exceeded);
    if (within >= 0 && (std::uint32_t(within) > ceiling || exceeded))
        return "uncompressGIMBufferWithin went past its ceiling";
    if (within >= 0 && !(reference.complete && reference.length == std::uint64_t(within)))
        return "uncompressGIMBufferWithin disagrees with zlib";
    if (within < 0 && result)
        return "uncompressGIMBufferWithin failed but left a buffer";
    // A length equal to the ceiling still has to be accepted: with a last byte of 2 the ceiling is
    // 186, and a stream of exactly 186 bytes must inflate.
    if (within < 0 && reference.complete && reference.length <= ceiling)
        return "uncompressGIMBufferWithin refused a stream under its ceiling";
    if (exceeded && reference.length < ceiling)
        return "uncompressGIMBufferWithin reported a ceiling that the stream does not reach";
    {
        // Through a window, keeping the first bytes alone: the same verdict and count.
        std::uint8_t head[gimHeaderSize];
        bool measured_exceeded = false;
        const int measured = measureGIMBufferWithin(data, length, ceiling, head, measured_exceeded);
        // A failure is compared only as a failure, so the two may return different negative codes;
        // a success must give the same count.
        if ((measured < 0) != (within < 0) || (measured >= 0 && measured != within) || measured_exceeded != exceeded)
            return "measureGIMBufferWithin disagrees with uncompressGIMBufferWithin";
        // result is still the output of uncompressGIMBufferWithin. Only the bytes that were really
        // produced are compared, since an image shorter than head leaves its end unset.
        if (measured > 0 &&
            std::memcmp(head, result.get(), std::min<std::size_t>(std::size_t(measured), sizeof head)) != 0)
            return "measureGIMBufferWithin kept other first bytes";
    }

    // The same bytes as an image to store: zlib's bound always holds the stream, which
    // starts 78 DA and inflates back; a destination of the image's own size holds it or
    // the compressor says -6.
    const std::uint32_t bound = compressGIMBound(length);
    auto stored = std::make_unique<std::uint8_t[]>(std::max<std::uint32_t>(bound, 1));
    const int written = compressGIMBuffer(data, length, stored.get(), bound);
    // At least two bytes are required here because the next check reads the first two.
    if (written < 2 || std::uint32_t(written) > bound)
        return "compressGIMBuffer into zlib's bound returned " + std::to_string(written);
    if (stored[0] != 0x78 || stored[1] != 0xDA)
        return "compressGIMBuffer did not make a level-9 zlib stream";
    const int back = uncompressGIMBuffer(stored.get(), std::uint32_t(written), result);
    // For an empty input only the returned length is checked, as there may be no buffer to
    // compare.
    if (back != int(length) || (length && std::memcmp(result.get(), data, length) != 0))
        return "compressGIMBuffer output does not inflate back to the input";
    // Writes over the stream in stored, so it has to come after the inflate check. Data that does
    // not compress, or a very short input, gives -6 here because the stream needs more room than
    // the image.
    const int tight = compressGIMBuffer(data, length, stored.get(), length);
    if (tight != -6 && (tight < 0 || std::uint32_t(tight) > length))
        return "compressGIMBuffer into a buffer of the input's size returned " + std::to_string(tight);
    return {};
}

std::string makePrivateFolder(const char *prefix) {
    static std::vector<std::string> made;
    // Memory-backed /dev/shm is preferred where it can be written, with /tmp as the fallback.
    std::string pattern = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/") + prefix + "-XXXXXX";
    // mkdtemp replaces the X's in place, so from here pattern is the real folder's name.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    // The handler is registered once, on the first call, and removes every folder made by then. As
    // `made` is constructed before the registration, it is destroyed only after the handler has
    // run.
    if (made.empty())
        std::atexit([] {
            for (const std::string &folder : made) {
                // An error in the removal is dropped: the process is already exiting and the other
                // folders still have to go.
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        });
    made.push_back(pattern);
    return pattern;
}

void prepareDrawing() {
    // An application that already exists is kept, since Qt allows one at a time; this also makes a
    // second call do nothing.
    if (QCoreApplication::instance())
        return;
    // Set before the application is constructed, which is when Qt picks its platform; no display
    // is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are static and live as long as it
    // does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

void silenceDiagnostics() {
    // Any value of the variable, even an empty one, keeps the messages on.
    if (std::getenv("P3T_FUZZ_VERBOSE"))
        return;
    // Lives as long as the process: every input's lines are dropped.
    static diagnosticsRedirect dropped([](std::string_view) {});
}
