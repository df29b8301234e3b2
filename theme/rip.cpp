// SPDX-License-Identifier: MIT
#include "theme/bytes.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/payloadArena.h"
#include "theme/plainFile.h"
#include "theme/storedStreams.h"
#include "theme/workPool.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads of the element table and of payloads by absolute offset. Every read is checked
// against the file's size, so nothing is used that was not read and nothing is allocated
// that the file cannot supply.
class ripReader {
public:
    ripReader(std::FILE *file, std::uint64_t file_size)
        : budget(p3tReadBudget(file_size)), file_(file), file_size_(file_size) {}

    // Copies `count` bytes at `offset` into `out`; false when they are not all in the file.
    bool readAt(std::uint64_t offset, std::uint8_t *out, std::size_t count) {
        if (!fits(offset, count))
            return false;
        return std::fseek(file_, long(offset), SEEK_SET) == 0 && std::fread(out, 1, count, file_) == count;
    }

    bool fits(std::uint64_t offset, std::uint64_t count) const {
        return offset <= file_size_ && count <= file_size_ - offset;
    }
    // The bytes the file holds from `offset` on (0 past its end).
    std::uint64_t bytesFrom(std::uint64_t offset) const { return offset < file_size_ ? file_size_ - offset : 0; }

    // Payload bytes that one file may still make the reader read or inflate. Many
    // attributes naming one small, highly compressed payload cannot add up without end,
    // and neither can many failed attempts at one large damaged stream.
    std::uint64_t budget;

    void charge(std::uint64_t bytes) { budget -= std::min(budget, bytes); }

private:
    std::FILE *file_;
    std::uint64_t file_size_;
};

const std::string &lookup(const p3tStringTable &table, std::uint32_t offset) {
    static const std::string empty;
    const auto found = table.find(offset);
    return found == table.end() ? empty : found->second;
}

void reportUnreadable(const std::string &element, const std::string &attribute, std::uint32_t type) {
    p3tDiagnostic("*** Element=%s AttributeName=%s Type=%d\n\n", element.c_str(), attribute.c_str(), int(type));
}

// What reading does with the payloads: keeps them as stored, inflates the GIMs, inflates
// them only to check them and keeps their stored streams alone, or only learns their sizes
// and GIM headers (each inflated all the same, but not kept), the same with the sounds too
// held as zeros (what a layout needs), or leaves them unread.
enum class readMode { stored, inflated, streamsAlone, summary, layout, records };

bool summarizes(readMode mode) { return mode == readMode::summary || mode == readMode::layout; }

// Payloads whose handles are of their true size and read as zeros, taking no memory.
bool heldAsZeros(readMode mode, std::uint32_t kind) {
    return (kind == p3tRawBackground || kind == p3tRawSound) && summarizes(mode);
}

// One file attribute of the element table, in file order, with what the passes on all
// cores prepared for it: its stored bytes read into the stored arena and, for a GIM, its
// image inflated into the image arena.
struct payloadJob {
    p3tAttribute *attribute = nullptr;
    const std::string *element_name = nullptr;
    std::uint32_t kind = p3tCompressedGIM;
    std::uint64_t at = 0;  // file offset of the stored bytes
    bool staged = false;
    std::size_t stored_at = 0;
    std::uint64_t declared = 0;  // the image length its GIM header gives
    bool inflated = false;
    std::size_t image_at = 0;
    // A summary's GIM: read and inflated by its thread into memory the thread reuses, of
    // which the header alone is kept, in a slot of the heads' arena.
    bool streamed = false;
    std::size_t head_at = 0;
    std::uint32_t head_size = 0;
    sha256Digest digest{};  // of the stored bytes of an inflated GIM whose stream stays in the file
};

// What a read keeps of each GIM's stored stream, when asked: the stream in memory or its
// place in the file, by the address of the image's bytes (which a handle keeps wherever it
// moves) until the theme's handles have taken the images.
struct keptStreams {
    bool in_file = false;
    int file = -1;  // in the file: a descriptor of its own, which keeps the file that was read
    std::unordered_map<const std::uint8_t *, p3tBuffer> streams;
    std::unordered_map<const std::uint8_t *, p3tStreamPlace> places;
};

// The streams are independent: their stored bytes are read and their images inflated on
// every core, each into a slot of one arena. Only what the file's budget allows goes
// there; anything else, and any stream the fast decompressor refuses, is left to the
// pass in file order that follows.
struct preparedPayloads {
    std::shared_ptr<p3tArena> stored;
    std::shared_ptr<p3tArena> images;
    std::shared_ptr<p3tArena> heads;  // a summary's GIM headers, gimHeaderSize bytes each
};

// Room that the threads of a read keep between the GIMs they inflate only to learn of them
// (a summary, or a read that keeps the streams alone), in all and on any number of cores:
// a summary's thread whose stream or image would take more than is left inflates it
// through a window of fixed size instead, and a thread of the other read leaves it to the
// pass in file order, so that many threads naming one large slot never cost a slot each.
constexpr std::size_t reusedRoomInAll = 32u << 20;
static_assert(sizeof(p3tWholeStream::head) == gimHeaderSize);
std::atomic<std::size_t> reused_room_left{reusedRoomInAll};

// Memory that one thread reuses for its GIMs, counted against reusedRoomInAll while held.
struct reusedRoom {
    std::vector<std::uint8_t> bytes;
    ~reusedRoom() { reused_room_left.fetch_add(bytes.size()); }

    // Whether `count` bytes fit, growing into the room left; false leaves it as it was.
    bool fit(std::size_t count) {
        if (count <= bytes.size())
            return true;
        const std::size_t more = count - bytes.size();
        std::size_t left = reused_room_left.load();
        do {
            if (left < more)
                return false;
        } while (!reused_room_left.compare_exchange_weak(left, left - more));
        try {
            bytes.resize(count);
        } catch (const std::bad_alloc &) {
            reused_room_left.fetch_add(more);
            return false;
        }
        return true;
    }
};

// A stored stream of `length` bytes at `at` inflated through a window of fixed size, its
// first bytes kept in `head`: the length its GIM header declares when the stream gives
// exactly that many bytes and ends with its stored bytes; 0 otherwise.
std::uint64_t inflateThroughWindow(int fd, std::uint64_t at, std::uint32_t length,
                                   std::uint8_t (&head)[gimHeaderSize]) {
    constexpr std::size_t piece = 64u << 10;
    constexpr std::size_t window = 256u << 10;
    const auto in = std::make_unique_for_overwrite<std::uint8_t[]>(piece);
    const auto out = std::make_unique_for_overwrite<std::uint8_t[]>(window);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    std::uint64_t read = 0;
    std::uint64_t declared = 0;
    int code = Z_OK;
    while (code == Z_OK) {
        if (stream.avail_in == 0 && read < length) {
            const auto count = std::size_t(std::min<std::uint64_t>(piece, length - read));
            if (!readFileAt(fd, in.get(), count, at + read))
                break;
            read += count;
            stream.next_in = in.get();
            stream.avail_in = uInt(count);
        }
        stream.next_out = out.get();
        stream.avail_out = uInt(window);
        const std::uint64_t before = stream.total_out;
        code = inflate(&stream, Z_NO_FLUSH);
        if (before < gimHeaderSize && stream.total_out >= gimHeaderSize) {
            std::memcpy(head + before, out.get(), gimHeaderSize - before);
            declared = gimDeclaredLengthOfHeader(head, length);
            if (declared == 0 || declared > gimInflateCeiling)
                break;
        } else if (stream.total_out < gimHeaderSize) {
            std::memcpy(head + before, out.get(), stream.total_out - before);
        }
        if (declared && stream.total_out > declared)
            break;
        if (code == Z_BUF_ERROR && stream.avail_in == 0 && read < length)
            code = Z_OK;
    }
    const bool whole =
        code == Z_STREAM_END && stream.avail_in == 0 && read == length && declared != 0 && stream.total_out == declared;
    inflateEnd(&stream);
    return whole ? declared : 0;
}

// A summary's GIM on the thread that takes it: its stream read and inflated into memory this
// thread reuses, so that no image, and no stream, takes memory of its own size.
void summarizeGIM(int fd, std::uint8_t *head, payloadJob &job) {
    thread_local reusedRoom stream;
    thread_local reusedRoom image;
    const std::uint32_t length = job.attribute->length;
    const auto throughWindow = [&] {
        std::uint8_t first[gimHeaderSize];
        job.declared = inflateThroughWindow(fd, job.at, length, first);
        job.head_size = job.declared ? std::uint32_t(gimHeaderSize) : 0;
        std::memcpy(head, first, job.head_size);
        job.inflated = job.head_size > 0;
    };
    try {
        if (!stream.fit(length))
            return throughWindow();
        if (!readFileAt(fd, stream.bytes.data(), length, job.at))
            return;
        // Most images fit the room that the thread's earlier ones took: one pass then
        // learns the header's length and inflates the image.
        if (const std::uint64_t declared =
                image.bytes.empty()
                    ? 0
                    : inflateGIMWithin(stream.bytes.data(), length, image.bytes.data(), image.bytes.size())) {
            job.declared = declared;
            job.head_size = std::uint32_t(gimHeaderSize);
            std::memcpy(head, image.bytes.data(), job.head_size);
            job.inflated = true;
            return;
        }
        job.declared = gimDeclaredLength(stream.bytes.data(), length);
        if (job.declared == 0 || job.declared > gimInflateCeiling)
            return;
        if (!image.fit(std::size_t(job.declared)))
            return throughWindow();
        if (!inflateGIMExactly(stream.bytes.data(), length, image.bytes.data(), std::uint32_t(job.declared)))
            return;
        job.head_size = std::uint32_t(std::min<std::uint64_t>(job.declared, gimHeaderSize));
        std::memcpy(head, image.bytes.data(), job.head_size);
    } catch (const std::bad_alloc &) {
        return;
    }
    job.inflated = job.head_size > 0;
}

preparedPayloads preparePayloads(std::FILE *file, const ripReader &reader, readMode mode, bool streams_in_file,
                                 std::vector<payloadJob> &jobs) {
    preparedPayloads arenas;
    const bool inflate = mode != readMode::stored;
    std::uint64_t stored_total = 0;
    std::uint64_t streamed_total = 0;
    std::size_t heads_room = 0;
    // Images take their room as their headers tell their lengths, from a range reserved for
    // as much as they may inflate to: address space costs nothing until it is written. A
    // summary's background pictures get room there too, which it never writes.
    std::uint64_t image_room = 0;
    for (payloadJob &job : jobs) {
        const std::uint32_t length = job.attribute->length;
        if (heldAsZeros(mode, job.kind)) {
            job.image_at = std::size_t(image_room);
            image_room += length;
            continue;
        }
        if (length == 0 || !reader.fits(job.at, length) || stored_total + streamed_total + length > reader.budget)
            continue;
        if (summarizes(mode) && job.kind == p3tCompressedGIM) {
            job.streamed = true;
            job.head_at = heads_room;
            heads_room += gimHeaderSize;
            streamed_total += length;
            continue;
        }
        job.staged = true;
        job.stored_at = std::size_t(stored_total);
        stored_total += length;
    }
    const std::uint64_t backgrounds_room = image_room;
    if (mode == readMode::inflated)
        for (const payloadJob &job : jobs)
            if (job.staged && job.kind == p3tCompressedGIM)
                image_room += std::min<std::uint64_t>(gimInflateCeiling, gimDeclaredLengthBound(job.attribute->length));
    image_room = std::min(image_room, backgrounds_room + reader.budget);
    if (stored_total > 0)
        arenas.stored = p3tArena::make(std::size_t(stored_total));
    if (inflate && image_room > 0)
        arenas.images = p3tArena::make(std::size_t(image_room));
    if (heads_room > 0)
        arenas.heads = p3tArena::make(heads_room);
    for (payloadJob &job : jobs) {
        job.staged = job.staged && arenas.stored;
        job.streamed = job.streamed && arenas.heads;
    }

    const int fd = fileno(file);
    std::atomic<std::uint64_t> next_image{backgrounds_room};
    // A thread costs more to start than a small file takes to read and inflate.
    constexpr std::uint64_t bytes_a_thread = 256u * 1024u;
    const auto threads = std::size_t(1 + (stored_total + streamed_total) / bytes_a_thread);
    p3tParallelFor(
        jobs.size(),
        [&](std::size_t i) {
            payloadJob &job = jobs[i];
            if (job.streamed) {
                summarizeGIM(fd, arenas.heads->base() + job.head_at, job);
                return;
            }
            if (!job.staged)
                return;
            std::uint8_t *stored = arenas.stored->base() + job.stored_at;
            job.staged = readFileAt(fd, stored, job.attribute->length, job.at);
            if (!job.staged || !inflate || job.kind != p3tCompressedGIM)
                return;
            if (mode == readMode::streamsAlone) {
                // Inflated into room this thread reuses, only to learn that it inflates whole.
                thread_local reusedRoom image;
                job.declared = image.bytes.empty() ? 0
                                                   : inflateGIMWithin(stored, job.attribute->length, image.bytes.data(),
                                                                      image.bytes.size());
                if (job.declared == 0) {
                    job.declared = gimDeclaredLength(stored, job.attribute->length);
                    job.inflated = job.declared != 0 && job.declared <= gimInflateCeiling &&
                                   image.fit(std::size_t(job.declared)) &&
                                   inflateGIMExactly(stored, job.attribute->length, image.bytes.data(),
                                                     std::uint32_t(job.declared));
                } else {
                    job.inflated = true;
                }
                return;
            }
            job.declared = gimDeclaredLength(stored, job.attribute->length);
            if (job.declared == 0 || job.declared > gimInflateCeiling)
                return;
            if (!arenas.images)
                return;
            const std::uint64_t at = next_image.fetch_add(job.declared);
            if (at + job.declared > image_room)
                return;
            job.image_at = std::size_t(at);
            std::uint8_t *image = arenas.images->base() + job.image_at;
            job.inflated = inflateGIMExactly(stored, job.attribute->length, image, std::uint32_t(job.declared));
            if (job.inflated && streams_in_file)
                job.digest = sha256(stored, job.attribute->length);
        },
        threads);
    return arenas;
}

// Hands one payload to its attribute in file order, with the budget and the diagnostics
// of a reading one stream after the other: what was prepared is taken only where that
// reading would have come to the same bytes at the same cost.
void loadPayload(ripReader &reader, const p3tStringTable &strings, readMode mode, keptStreams *keeping,
                 preparedPayloads &arenas, payloadJob &job, p3tImageLengths &image_lengths,
                 p3tWholeStreams *whole_streams, p3tPayloadsInFile *sounds_in_file) {
    const bool inflate = mode != readMode::stored;
    p3tAttribute &attribute = *job.attribute;
    const std::string &element_name = *job.element_name;
    attribute.data = nullptr;
    attribute.data_size = 0;
    attribute.owned.release();
    attribute.payload_kind = job.kind;
    p3tBuffer stored;
    bool read = attribute.length == 0;
    if (!read && reader.fits(job.at, attribute.length) && attribute.length <= reader.budget) {
        const std::uint64_t after = reader.budget - attribute.length;
        if (heldAsZeros(mode, job.kind)) {
            if (arenas.images)
                stored = p3tBuffer(arenas.images->slice(job.image_at, attribute.length), attribute.length);
            read = !stored.empty();
            if (read && sounds_in_file && job.kind == p3tRawSound)
                sounds_in_file->offsets.emplace(stored.bytes(), job.at);
        } else if (job.streamed && job.inflated && job.declared < std::min<std::uint64_t>(after, gimInflateCeiling)) {
            // Only its header is taken below: its stream is not needed again.
            read = true;
        } else if (job.staged) {
            stored = p3tBuffer(arenas.stored->slice(job.stored_at, attribute.length), attribute.length);
            job.staged = false;
            read = true;
        } else {
            try {
                stored = p3tBuffer::allocate(attribute.length);
            } catch (const std::bad_alloc &) {
            }
            read = !stored.empty() && reader.readAt(job.at, stored.data.get(), attribute.length);
        }
    }
    if (!read) {
        reportUnreadable(element_name, lookup(strings, attribute.name), attribute.type);
        return;
    }
    reader.charge(attribute.length);
    if (attribute.payload_kind != p3tCompressedGIM || !inflate) {
        attribute.owned = std::move(stored);
        attribute.data = std::as_const(attribute.owned).bytes();
        attribute.data_size = attribute.owned.size;
        return;
    }
    const auto ceiling = std::uint32_t(std::min<std::uint64_t>(reader.budget, gimInflateCeiling));
    if (job.inflated && job.declared < ceiling) {
        job.inflated = false;
        const auto count = std::uint32_t(job.declared);
        reader.charge(count);
        if (mode == readMode::streamsAlone) {
            // The handle holds the stored stream, which stands for the image; the image's
            // length is given beside it.
            attribute.owned = std::move(stored);
            attribute.data = std::as_const(attribute.owned).bytes();
            attribute.data_size = attribute.owned.size;
            image_lengths[attribute.data] = count;
            return;
        }
        if (summarizes(mode)) {
            attribute.owned = p3tBuffer(arenas.heads->slice(job.head_at, job.head_size), job.head_size);
            if (whole_streams && job.head_size == gimHeaderSize) {
                p3tWholeStream &whole = (*whole_streams)[p3tStreamPlaceKey(job.at, attribute.length)];
                whole.image_length = count;
                std::memcpy(whole.head, attribute.owned.bytes(), gimHeaderSize);
            }
            attribute.data = std::as_const(attribute.owned).bytes();
            attribute.data_size = attribute.owned.size;
            image_lengths[attribute.data] = count;
            return;
        }
        attribute.owned = p3tBuffer(arenas.images->slice(job.image_at, count), count);
        if (keeping && keeping->in_file) {
            // The stream stays in the file, known by its place and digest; its bytes
            // here go back at once.
            keeping->places.emplace(attribute.owned.bytes(), p3tStreamPlace{job.at, attribute.length, job.digest});
            stored.release();
        } else if (keeping) {
            keeping->streams.emplace(attribute.owned.bytes(), std::move(stored));
        }
        attribute.data = std::as_const(attribute.owned).bytes();
        attribute.data_size = attribute.owned.size;
        return;
    }
    std::unique_ptr<std::uint8_t[]> inflated;
    std::uint8_t head[gimHeaderSize];
    bool exceeded = false;
    std::uint64_t produced = 0;
    int count;
    try {
        // A summary keeps the image's first bytes and its length alone, here too: inflated
        // through a window, a stream only zlib takes costs no room of its own size.
        count = summarizes(mode) ? measureGIMBufferWithin(std::as_const(stored).bytes(), attribute.length, ceiling,
                                                          head, exceeded, &produced)
                                 : uncompressGIMBufferWithin(std::as_const(stored).bytes(), attribute.length, ceiling,
                                                             inflated, exceeded, &produced);
    } catch (const std::bad_alloc &) {
        p3tDiagnostic("*** COULD NOT ALLOCATE MEMORY FOR UNCOMPRESSED FILE\n");
        reader.charge(ceiling);
        return;
    }
    stored.release();
    // A stream that failed late cost as much as one that succeeded.
    reader.charge(exceeded ? std::max<std::uint64_t>(produced, ceiling) : produced);
    if (count < 0) {
        reportUnreadable(element_name, lookup(strings, attribute.name), attribute.type);
        return;
    }
    if (summarizes(mode) && count > 0) {
        attribute.owned = p3tBuffer::copyOf(head, std::min<std::size_t>(std::size_t(count), gimHeaderSize));
        attribute.data = std::as_const(attribute.owned).bytes();
        attribute.data_size = attribute.owned.size;
        image_lengths[attribute.data] = std::uint32_t(count);
        return;
    }
    // The inflated buffer is exactly the image: the theme takes it without a copy. A stream
    // that only zlib takes (bytes after its end, a header that tells another length) is not
    // kept: a save makes the writer's own stream of it.
    if (count > 0)
        attribute.owned = p3tBuffer(std::move(inflated), std::uint32_t(count));
    attribute.data = std::as_const(attribute.owned).bytes();
    attribute.data_size = attribute.owned.size;
}

// Notes the file attributes of `element` whose payload could not be read.
void noteDropped(const p3tElement &element, const std::string &element_name, const p3tStringTable &strings,
                 const p3tStringTable &ids, p3tRipReport &report) {
    const auto dropped = [](const p3tAttribute &attribute) {
        return attribute.type == p3tFileType && attribute.length != 0 && attribute.data == nullptr;
    };
    if (std::none_of(element.attributes.begin(), element.attributes.end(), dropped))
        return;
    std::string id;
    for (const p3tAttribute &attribute : element.attributes)
        if (attribute.type == p3tIdType && lookup(strings, attribute.name) == "id")
            id = lookup(ids, attribute.value);
    for (const p3tAttribute &attribute : element.attributes)
        if (dropped(attribute))
            report.dropped.push_back({element_name, id, lookup(strings, attribute.name)});
}

void reportCut(std::uint64_t at, std::uint64_t position, const p3tHeader &header, p3tRipReport &report) {
    report.element_table_cut_at = at;
    p3tDiagnostic("*** Element table cut short at file offset 0x%llx: %llu of its %u bytes read\n",
                  (unsigned long long)at, (unsigned long long)position, unsigned(header.element_table_size));
}

// Where the element table was found cut short, reported once its payloads are in.
struct tableCut {
    bool cut = false;
    std::uint64_t at = 0;
    std::uint64_t position = 0;
};

// Reads element records until the declared table size is used up or a record cannot be
// read whole. An element cut short is dropped, but its payloads are read like the others
// (`partial`), so that what the reader prints and counts stays what it was when each
// payload was read with its record. Each file attribute gets a job in `jobs`, in file
// order, those of `partial` last.
void readElements(ripReader &reader, const p3tHeader &header, const p3tStringTable &strings, p3tElementTable &elements,
                  p3tElement &partial, tableCut &cut, std::vector<payloadJob> &jobs) {
    const std::uint64_t base = header.element_table_offset;
    // The table's bytes are read in one piece, as much of the declared table as the file
    // holds; a record that runs past it is read on to as far as the file goes.
    std::vector<std::uint8_t> table;
    const auto have = [&](std::uint64_t end) {
        if (end > table.size() && reader.fits(base, 0)) {
            const std::size_t old = table.size();
            const auto grown = std::size_t(std::min(end, reader.bytesFrom(base)));
            if (grown > old) {
                table.resize(grown);
                if (!reader.readAt(base + old, table.data() + old, grown - old))
                    table.resize(old);
            }
        }
        return end <= table.size();
    };
    have(header.element_table_size);
    // Room for a file attribute in each element of one, the smallest record that has one.
    jobs.reserve(table.size() / (p3tElementRecordSize + p3tAttributeRecordSize));
    // Elements come in runs of one name (thousands of icons): the name's text and kind are
    // looked up once for each run.
    std::uint32_t name = p3tNone;
    const std::string *element_name = nullptr;
    std::uint32_t kind = p3tCompressedGIM;
    const auto collect = [&](p3tElement &element) {
        if (!element_name || element.name != name) {
            name = element.name;
            element_name = &lookup(strings, name);
            kind = p3tPayloadKindOf(*element_name);
        }
        for (p3tAttribute &attribute : element.attributes)
            if (attribute.type == p3tFileType) {
                payloadJob &job = jobs.emplace_back();
                job.attribute = &attribute;
                job.element_name = element_name;
                job.kind = kind;
                job.at = std::uint64_t(header.file_table_offset) + attribute.value;
            }
    };

    std::uint64_t position = 0;
    while (position < header.element_table_size) {
        const std::uint64_t element_position = position;
        if (!have(position + p3tElementRecordSize)) {
            cut = {true, base + position, position};
            return;
        }
        const std::uint8_t *record = table.data() + position;
        p3tElement element;
        for (std::size_t i = 0; i < std::size(p3tElementWords); ++i)
            element.*p3tElementWords[i] = readBE32(record + 4 * i);
        element.offset = std::uint32_t(position);
        position += p3tElementRecordSize;
        // The count is the file's word: room is made only for the records the file holds.
        const bool whole = have(position + std::uint64_t(element.attribute_count) * p3tAttributeRecordSize);
        const std::uint32_t count =
            whole ? element.attribute_count : std::uint32_t((table.size() - position) / p3tAttributeRecordSize);
        element.attributes.resize(count);
        for (p3tAttribute &attribute : element.attributes) {
            for (std::size_t i = 0; i < std::size(p3tAttributeWords); ++i)
                attribute.*p3tAttributeWords[i] = readBE32(table.data() + position + 4 * i);
            position += p3tAttributeRecordSize;
        }
        if (!whole) {
            cut = {true, base + element_position, element_position};
            partial = std::move(element);
            collect(partial);
            return;
        }
        // Records come in rising order, so each one belongs at the end; the attributes keep
        // their place in memory as the element moves into the table.
        if (const auto [at, added] = elements.emplace(element.offset, std::move(element)); added)
            collect(at->second);
    }
}

void loadPayloads(std::FILE *file, ripReader &reader, const p3tHeader &header, const p3tStringTable &strings,
                  const p3tStringTable &ids, readMode mode, keptStreams *keeping, p3tElementTable &elements,
                  const tableCut &cut, std::vector<payloadJob> &jobs, p3tRipReport &report,
                  p3tImageLengths &image_lengths, p3tWholeStreams *whole_streams, p3tPayloadsInFile *sounds_in_file) {
    if (mode == readMode::records) {
        for (payloadJob &job : jobs) {
            job.attribute->payload_kind = job.kind;
            job.attribute->data = nullptr;
            job.attribute->data_size = 0;
        }
        return;
    }
    preparedPayloads arenas = preparePayloads(file, reader, mode, keeping && keeping->in_file, jobs);
    if (mode == readMode::summary)
        image_lengths.reserve(jobs.size());
    bool any_dropped = false;
    for (payloadJob &job : jobs) {
        loadPayload(reader, strings, mode, keeping, arenas, job, image_lengths, whole_streams, sounds_in_file);
        any_dropped = any_dropped || (job.attribute->length != 0 && job.attribute->data == nullptr);
        // What was prepared and not taken goes back at once.
        if (job.staged)
            arenas.stored->drop(arenas.stored->base() + job.stored_at, job.attribute->length);
        if (job.inflated && !summarizes(mode))
            arenas.images->drop(arenas.images->base() + job.image_at, std::size_t(job.declared));
    }
    // An element's dropped payloads are named with its id; most files have none.
    if (any_dropped)
        for (const auto &[offset, element] : elements)
            noteDropped(element, lookup(strings, element.name), strings, ids, report);
    if (cut.cut)
        reportCut(cut.at, cut.position, header, report);
}

}  // namespace

std::uint64_t p3tReadBudget(std::uint64_t file_size) {
    constexpr std::uint64_t floor = 64ull * 1024u * 1024u;
    constexpr std::uint64_t most_expansion = 1033;
    if (file_size >= p3tReadCeiling / most_expansion)
        return p3tReadCeiling;
    return std::min(p3tReadCeiling, floor + most_expansion * file_size);
}

namespace {
int readTables(const std::string &path, p3tHeader &header, p3tStringTable &ripped_strings, p3tStringTable &ripped_ids,
               p3tElementTable &ripped_elements, readMode mode, p3tRipReport *report,
               p3tImageLengths *image_lengths = nullptr, keptStreams *keeping = nullptr,
               p3tWholeStreams *whole_streams = nullptr, p3tPayloadsInFile *sounds_in_file = nullptr) {
    // A folder, a pipe or a device is no theme; a pipe would keep the reader waiting.
    const p3tResult<int> opened = openPlainFile(path, true);
    if (!opened)
        return 1;
    const int fd = *opened;
    std::FILE *file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        return 1;
    }
    if (int status = loadP3THeader(file, header))
        return status;
    if (header.magic != p3tMagic) {
        std::fclose(file);
        return 6;
    }
    if (int status = loadP3TStringTable(file, header, ripped_strings))
        return status;
    if (int status = loadP3TIdTable(file, header, ripped_ids))
        return status;

    std::uint64_t file_size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        file_size = end < 0 ? 0 : std::uint64_t(end);
    }
    // Streams left in the file are read again through a descriptor of its own, which
    // keeps the file that was read even when another takes its name.
    if (keeping && keeping->in_file) {
        keeping->file = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (keeping->file < 0)
            keeping->in_file = false;
    }
    if (sounds_in_file) {
        *sounds_in_file = {};
        sounds_in_file->file = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    }
    ripReader reader(file, file_size);
    p3tRipReport unused;
    p3tImageLengths no_lengths;
    p3tElement partial;
    tableCut cut;
    std::vector<payloadJob> jobs;
    readElements(reader, header, ripped_strings, ripped_elements, partial, cut, jobs);
    loadPayloads(file, reader, header, ripped_strings, ripped_ids, mode, keeping, ripped_elements, cut, jobs,
                 report ? *report : unused, image_lengths ? *image_lengths : no_lengths, whole_streams, sounds_in_file);
    std::fclose(file);
    return 0;
}

}  // namespace

int p3tReadTables(const std::string &path, p3tHeader &header, p3tStringTable &ripped_strings,
                  p3tStringTable &ripped_ids, p3tElementTable &ripped_elements, const p3tReadOptions &options) {
    constexpr readMode modes[] = {readMode::inflated, readMode::stored, readMode::records,
                                  readMode::summary,  readMode::layout, readMode::streamsAlone};
    const readMode mode = modes[std::size_t(options.payloads)];
    p3tImageLengths image_lengths;
    p3tImageLengths &lengths = options.image_lengths ? *options.image_lengths : image_lengths;
    lengths.clear();
    if (options.whole_streams)
        options.whole_streams->clear();
    return readTables(path, header, ripped_strings, ripped_ids, ripped_elements, mode,
                      mode == readMode::records ? nullptr : options.report,
                      summarizes(mode) || mode == readMode::streamsAlone ? &lengths : nullptr, nullptr,
                      summarizes(mode) ? options.whole_streams : nullptr,
                      summarizes(mode) ? options.sounds_in_file : nullptr);
}

p3tPayloadsInFile::~p3tPayloadsInFile() {
    if (file >= 0)
        close(file);
}

p3tPayloadsInFile::p3tPayloadsInFile(p3tPayloadsInFile &&other) noexcept
    : file(std::exchange(other.file, -1)), offsets(std::move(other.offsets)) {}

p3tPayloadsInFile &p3tPayloadsInFile::operator=(p3tPayloadsInFile &&other) noexcept {
    if (this != &other) {
        if (file >= 0)
            close(file);
        file = std::exchange(other.file, -1);
        offsets = std::move(other.offsets);
    }
    return *this;
}

int p3tRip(const std::string &path, p3tTheme &theme, const p3tRipOptions &options) {
    p3tHeader header;
    p3tStringTable ripped_strings;
    p3tStringTable ripped_ids;
    p3tElementTable ripped_elements;
    p3tRipReport found;
    keptStreams kept;
    kept.in_file = options.streams_in_file != nullptr;
    const bool keep = options.streams || options.streams_in_file;
    const int status = readTables(path, header, ripped_strings, ripped_ids, ripped_elements, readMode::inflated, &found,
                                  nullptr, keep ? &kept : nullptr);
    if (status) {
        if (kept.file >= 0)
            close(kept.file);
        return status;
    }
    if (options.report)
        *options.report = std::move(found);
    extractRippedElements(theme, ripped_strings, ripped_ids, ripped_elements);
    // Payloads that no model field took are released with the map.
    if (options.streams_in_file)
        options.streams_in_file->holdFile(kept.file);
    else if (kept.file >= 0)
        close(kept.file);
    if (keep)
        for (const p3tGIM *gim : themeGIMs(theme)) {
            if (const auto place = kept.places.find(gim->bytes());
                place != kept.places.end() && options.streams_in_file)
                options.streams_in_file->keep(*gim, place->second);
            else if (const auto stream = kept.streams.find(gim->bytes());
                     stream != kept.streams.end() && options.streams)
                options.streams->keep(*gim, std::move(stream->second));
        }
    return 0;
}

void extractRippedElements(p3tTheme &theme, const p3tStringTable &ripped_strings, const p3tStringTable &ripped_ids,
                           p3tElementTable &ripped_elements) {
    using extractor =
        void (*)(p3tTheme &, const p3tStringTable &, const p3tStringTable &, p3tElementTable &, p3tElement &);
    static const std::pair<const char *, extractor> extractors[] = {
        {"info", extractInfoElement},       {"localizedinfo", extractLocalizedInfoElement},
        {"se", extractSoundEffectElement},  {"icon", extractIconElement},
        {"pointer", extractPointerElement}, {"notification", extractNotificationElement},
        {"bgimage", extractBGImageElement}, {"font", extractFontElement},
        {"color", extractColorElement},
    };
    // Elements come in runs of one name: the extractor is found once for each run.
    std::uint32_t name = p3tNone;
    extractor extract = nullptr;
    bool found = false;
    for (auto &[offset, element] : ripped_elements) {
        if (!found || element.name != name) {
            name = element.name;
            found = true;
            extract = nullptr;
            const std::string &text = lookup(ripped_strings, name);
            for (const auto &[known, candidate] : extractors)
                if (text == known) {
                    extract = candidate;
                    break;
                }
        }
        if (extract)
            extract(theme, ripped_strings, ripped_ids, ripped_elements, element);
    }
}

namespace {
p3tBuffer takePayload(p3tAttribute &attribute) {
    attribute.data = nullptr;
    attribute.data_size = 0;
    return std::move(attribute.owned);
}

void reportUnknown(const char *format, const std::string &name) { p3tDiagnostic(format, name.c_str()); }
}  // namespace

void extractInfoElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &, p3tElementTable &,
                        p3tElement &element) {
    p3tInfoElement &info = theme.infotable.info;
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        const std::string &text = lookup(strings, attribute.value);
        if (name == "comment")
            info.comment = text;
        else if (name == "previewsize")
            info.previewsize = attribute.value;
        else if (name == "name")
            info.name = text;
        else if (name == "author")
            info.author = text;
        else if (name == "url")
            info.url = text;
        else if (name == "authoriconsize")
            info.authoriconsize = attribute.value;
        else if (name == "authoricon")
            info.authoricon = takePayload(attribute);
        else if (name == "iconsize")
            info.iconsize = attribute.value;
        else if (name == "version")
            info.version = text;
        else if (name == "mtime")
            info.mtime = text;
        else if (name == "genre")
            info.genre = text;
        else if (name == "preview")
            info.preview = takePayload(attribute);
        else if (name == "icon")
            info.icon = takePayload(attribute);
        else
            reportUnknown("*** Unknown InfoElement attribute: %s ***\n", name);
    }
}

void extractLocalizedInfoElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &ids,
                                 p3tElementTable &, p3tElement &element) {
    p3tLocalizedInfoElement record;
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        const std::string &text = lookup(strings, attribute.value);
        if (name == "locale") {
            record.locale = lookup(ids, attribute.value);
            continue;
        }
        const auto field = std::find_if(std::begin(localizedTexts), std::end(localizedTexts),
                                        [&](const auto &entry) { return name == entry.first; });
        if (field != std::end(localizedTexts))
            record.*field->second = text;
        else
            reportUnknown("*** Unknown LocalizedInfoElement attribute: %s\n", name);
    }
    theme.infotable.localized_infos.push_back(std::move(record));
}

void extractSoundEffectElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &ids,
                               p3tElementTable &, p3tElement &element) {
    p3tSoundEffectElement record;
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "src") {
            record.left = takePayload(attribute);
            record.right.release();
        } else if (name == "left")
            record.left = takePayload(attribute);
        else if (name == "right")
            record.right = takePayload(attribute);
        else if (name == "id")
            record.id = lookup(ids, attribute.value);
        else
            reportUnknown("*** Unknown SEElement attribute: %s\n", name);
    }
    theme.setable.sound_effects.push_back(std::move(record));
}

void extractIconElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &ids, p3tElementTable &,
                        p3tElement &element) {
    p3tIconElement record;
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "src")
            record.src = takePayload(attribute);
        else if (name == "id")
            record.id = lookup(ids, attribute.value);
        else if (name == "size")
            record.size = attribute.value;
        else
            reportUnknown("*** Unknown IconElement attribute: %s\n", name);
    }
    theme.icontable.icons.push_back(std::move(record));
}

void extractPointerElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &ids, p3tElementTable &,
                           p3tElement &element) {
    p3tPointerElement record;
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "base_x")
            record.base_x = attribute.value;
        else if (name == "src")
            record.src = takePayload(attribute);
        else if (name == "size")
            record.size = attribute.value;
        else if (name == "id")
            record.id = lookup(ids, attribute.value);
        else if (name == "base_y")
            record.base_y = attribute.value;
        else
            reportUnknown("*** Unknown PointerElement attribute: %s\n", name);
    }
    theme.pointertable.pointers.push_back(std::move(record));
}

void extractNotificationElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &,
                                p3tElementTable &, p3tElement &element) {
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "src")
            theme.notification = takePayload(attribute);
        else if (name == "size")
            theme.notification_size = attribute.value;
        else
            reportUnknown("*** Unknown NotificationElement attribute: %s\n", name);
    }
}

void extractBGImageElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &, p3tElementTable &,
                           p3tElement &element) {
    p3tBGImageElement record;
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "hd")
            record.hd = takePayload(attribute);
        else if (name == "sd")
            record.sd = takePayload(attribute);
        else
            reportUnknown("*** Unknown BGImageElement attribute: %s\n", name);
    }
    theme.bgimagetable.bgimages.push_back(std::move(record));
}

void extractFontElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &, p3tElementTable &,
                        p3tElement &element) {
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "selection")
            theme.font_selection = attribute.value;
        else
            reportUnknown("*** Unknown FontElement attribute: %s\n", name);
    }
}

void extractColorElement(p3tTheme &theme, const p3tStringTable &strings, const p3tStringTable &, p3tElementTable &,
                         p3tElement &element) {
    for (p3tAttribute &attribute : element.attributes) {
        const std::string &name = lookup(strings, attribute.name);
        if (name == "selection")
            theme.color_selection = attribute.value;
        else
            reportUnknown("*** Unknown ColorElement attribute: %s\n", name);
    }
}
