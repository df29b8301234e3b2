// SPDX-License-Identifier: MIT
#include "cli/layoutCheck.h"

#include "theme/bytes.h"
#include "theme/container.h"
#include "theme/diagnostics.h"
#include "theme/gim.h"
#include "theme/p3t.h"
#include "theme/plainFile.h"
#include "theme/textFormat.h"
#include "theme/workPool.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compares a theme file with the layout the writer would give the same content and reports each
// difference as a finding at a file offset. checkLayout reads the file's records and bytes on one
// thread while another reading of the content is laid out afresh, giving two sets of tables.
// layoutChecker then holds the two against each other in independent parts, each working on its
// own copy of the checker, and joins and sorts what they found. The raw bytes, opened before the
// checker is built, serve for padding, owner words and zlib streams. A failed read drops the
// findings and gives a nonzero status.
struct storedTables {
    p3tHeader header;
    p3tStringTable strings;
    p3tStringTable ids;
    p3tElementTable elements;
};

// The file's tables and records; payloads are looked at in the file's own bytes, so that a
// slot named by many attributes is never read more than once.
int readStored(const std::string &path, storedTables &tables) {
    diagnosticsCapture quiet;
    // Asks for records without payloads and passes on the reader's status, where 0 is success. The
    // header in `tables` is used by the caller only after such a 0.
    return p3tReadTables(path, tables.header, tables.strings, tables.ids, tables.elements,
                         {.payloads = p3tPayloadRead::records});
}

// p3tNone stands for a link that leads nowhere, so it is put in words in a finding rather than
// shown as an offset.
std::string link(std::uint32_t value) { return value == p3tNone ? "none" : hex(value); }

// Matches only the exact offset at which an entry begins; an offset into the middle of a string
// gives null. The pointer leads into the table itself, so it holds as long as that entry does.
const std::string *find(const p3tStringTable &table, std::uint32_t offset) {
    const auto found = table.find(offset);
    return found == table.end() ? nullptr : &found->second;
}

// An offset where nothing begins gives an empty text, the same as a stored empty string. Callers
// that must tell the two apart use find() instead.
std::string textAt(const p3tStringTable &table, std::uint32_t offset) {
    const std::string *text = find(table, offset);
    return text ? *text : std::string();
}

// Everything a GIM payload's zlib stream says about itself, learned without keeping it.
struct streamFacts {
    bool complete = false;
    bool exceeded = false;
    // Holds the zlib code that stopped the inflating. It stays Z_OK when the stream ended properly
    // or was cut off at the ceiling, so it explains a failure only when neither `complete` nor
    // `exceeded` is set.
    int result = Z_OK;
    std::uint64_t consumed = 0;
    std::uint64_t produced = 0;
    // The first inflated bytes, enough for the width and height fields; head_size tells how many
    // of them are filled when the stream is shorter than that.
    std::uint8_t head[gimSizeFieldsEnd] = {};
    std::size_t head_size = 0;
};

// Inflates at most `ceiling` bytes; beyond it the stream counts as exceeded.
streamFacts inspectStream(const std::uint8_t *bytes, std::uint32_t length, std::uint64_t ceiling) {
    streamFacts facts;
    z_stream stream{};
    // When zlib cannot start, the facts go back with `complete` false and its code in `result`,
    // which checkGIM reports like a broken stream. There is nothing to end in that case.
    if ((facts.result = inflateInit(&stream)) != Z_OK)
        return facts;
    // zlib declares its input pointer without const by default, though inflate only reads through
    // it.
    stream.next_in = const_cast<Bytef *>(bytes);
    stream.avail_in = length;
    // Each round writes over the same 64 KiB, so memory use does not grow with the inflated size;
    // only the head and the counts outlive a round.
    std::vector<std::uint8_t> scratch(64 * 1024);
    for (;;) {
        stream.next_out = scratch.data();
        stream.avail_out = uInt(scratch.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t got = scratch.size() - stream.avail_out;
        // Takes what the head still lacks and no more than this round produced. Once the head is
        // full the difference is 0 and later rounds copy nothing.
        const std::size_t keep = std::min(got, sizeof facts.head - facts.head_size);
        std::copy_n(scratch.data(), keep, facts.head + facts.head_size);
        facts.head_size += keep;
        facts.produced += got;
        if (result == Z_STREAM_END) {
            facts.complete = true;
            break;
        }
        // A stream cut short ends here too: with no input left and room in the output, inflate
        // makes no progress and returns Z_BUF_ERROR, so the loop cannot spin on it.
        if (result != Z_OK) {
            facts.result = result;
            break;
        }
        if (facts.produced > ceiling) {
            facts.exceeded = true;
            break;
        }
    }
    // The count of input bytes used must be taken before inflateEnd. It is smaller than `length`
    // when bytes follow the stream's end, which checkGIM reports.
    facts.consumed = stream.total_in;
    inflateEnd(&stream);
    return facts;
}

// The file's bytes as the check looks at them: everything before the payloads read whole,
// and the payloads' region a block at a time, since the check looks there only at the bytes
// between payloads, in file order, and at a stream that reading did not inflate whole.
class fileBytes {
public:
    fileBytes() = default;
    // The object owns the descriptor and closes it in its destructor; a copy would close the same
    // one twice. The checker's copies therefore share one object by reference.
    fileBytes(const fileBytes &) = delete;
    fileBytes &operator=(const fileBytes &) = delete;
    ~fileBytes() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // False when the file cannot be opened or read.
    bool open(const std::string &path, std::uint64_t payloads_at) {
        p3tResult<int> opened = openPlainFile(path, true);
        if (!opened)
            return false;
        fd_ = *opened;
        struct stat facts {};
        if (::fstat(fd_, &facts) != 0)
            return false;
        size_ = std::uint64_t(facts.st_size);
        try {
            // `payloads_at` comes from the file's header and may lie past the file's end, so the
            // smaller of the two is read. A size too large to allocate counts as a failed open
            // instead of an exception leaving the reading thread.
            head_.resize(std::size_t(std::min(size_, payloads_at)));
        } catch (const std::bad_alloc &) {
            return false;
        }
        return readFileAt(fd_, head_.data(), head_.size(), 0);
    }

    std::uint64_t size() const { return size_; }
    bool failed() const { return failed_.load(); }

    // What one thread keeps of the payloads' region: the block it read last.
    struct block {
        std::vector<std::uint8_t> bytes;
        // No block begins at this value, since starts are multiples of 1 MiB, so the first look at
        // the payloads' region always reads.
        std::uint64_t at = std::uint64_t(-1);
    };

    // The byte at `offset`, below size(); 0 (and failed()) when it cannot be read.
    std::uint8_t at(std::uint64_t offset, block &last) const {
        // Bytes before the payloads come straight from memory and leave the caller's block as it
        // is.
        if (offset < head_.size())
            return head_[std::size_t(offset)];
        constexpr std::uint64_t blockSize = 1u << 20;
        // Blocks begin at multiples of 1 MiB. In a file of 3,100,000 bytes, offset 3,000,000 gives
        // start 2,097,152, a block of 1,002,848 bytes (the rest of the file) and index 902,848 in
        // it.
        const std::uint64_t start = offset - offset % blockSize;
        if (last.at != start) {
            last.bytes.resize(std::size_t(std::min(blockSize, size_ - start)));
            // The start is noted before the read, so a block that failed is not read again for
            // each of its bytes; it answers with zeros, and failed() tells the caller to discard
            // the result.
            last.at = start;
            if (!readFileAt(fd_, last.bytes.data(), last.bytes.size(), start)) {
                failed_ = true;
                std::fill(last.bytes.begin(), last.bytes.end(), 0);
            }
        }
        return last.bytes[std::size_t(offset - start)];
    }

    // `count` bytes from `offset`, which lie within the file; empty (and failed()) when
    // they cannot be read.
    std::vector<std::uint8_t> span(std::uint64_t offset, std::uint32_t count) const {
        // Reads past the block kept by at(), into memory of its own, because a stream must lie in
        // one piece for zlib and may cross block borders. Too little memory is treated like a
        // failed read.
        std::vector<std::uint8_t> bytes;
        try {
            bytes.resize(count);
        } catch (const std::bad_alloc &) {
            failed_ = true;
            return {};
        }
        if (!readFileAt(fd_, bytes.data(), count, offset)) {
            failed_ = true;
            return {};
        }
        return bytes;
    }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> head_;
    // Atomic because checker parts on several threads share this object, and mutable because the
    // reads that set it are const. It is never reset, so one look after the parts have ended
    // covers them all.
    mutable std::atomic<bool> failed_{false};
};

// Holds the comparison's parts and the state they need. The tables, bytes and whole streams are
// held by reference and must outlive the checker; the lists, caches and findings are plain
// members, so that copying the checker gives a part its own set.
class layoutChecker {
public:
    layoutChecker(const storedTables &file, const storedTables &rebuilt, const fileBytes &raw,
                  const p3tWholeStreams &whole)
        : file_(file), rebuilt_(rebuilt), raw_(raw), whole_(whole) {
        // The lists keep pointers into the two element tables in the tables' own order, which
        // gives the elements indexes for matching. The tables must not change while the checker
        // lives.
        for (const auto &[offset, element] : file.elements)
            in_file_.push_back(&element);
        for (const auto &[offset, element] : rebuilt.elements)
            in_rebuilt_.push_back(&element);
    }

    // The parts look at the tables only, each with findings (and names made) of its own, so
    // they run on threads; joined in this order and sorted by offset, the findings are
    // those of the parts one after the other.
    void run(std::vector<layoutFinding> &findings) const {
        using part = void (layoutChecker::*)();
        // The order here is the order of findings that share an offset, so moving an entry changes
        // the output even though the parts run side by side.
        static constexpr part parts[] = {&layoutChecker::checkHeader,   &layoutChecker::checkGaps,
                                         &layoutChecker::checkElements, &layoutChecker::checkLengthWords,
                                         &layoutChecker::checkStrings,  &layoutChecker::checkIds,
                                         &layoutChecker::checkPayloads};
        // One copy for each part keeps findings_, labels_, block_ and inspected_ unshared, so the
        // parts need no locks. The copies are made before any part starts.
        std::vector<layoutChecker> checkers(std::size(parts), *this);
        p3tParallelFor(std::size(parts), [&](std::size_t i) { (checkers[i].*parts[i])(); });
        for (layoutChecker &checker : checkers)
            std::move(checker.findings_.begin(), checker.findings_.end(), std::back_inserter(findings));
        // Stable, so that findings at one offset keep the order of the parts and, within a part,
        // the order in which they were made. The result does not depend on which thread ends
        // first.
        std::stable_sort(findings.begin(), findings.end(),
                         [](const layoutFinding &a, const layoutFinding &b) { return a.offset < b.offset; });
    }

private:
    const storedTables &file_;
    const storedTables &rebuilt_;
    const fileBytes &raw_;
    mutable fileBytes::block block_;  // this part's own
    const p3tWholeStreams &whole_;    // the streams that reading inflated whole, on every core
    std::vector<layoutFinding> findings_;
    std::vector<const p3tElement *> in_file_;
    std::vector<const p3tElement *> in_rebuilt_;
    // Keyed by the element's address, which stays fixed while the tables do. Mutable because
    // label() fills it from const methods.
    mutable std::unordered_map<const p3tElement *, std::string> labels_;
    std::unordered_map<std::uint64_t, streamFacts> inspected_;  // by offset << 32 | length
    // What may still be inflated by this copy. The starting value needs the file's size, so raw_
    // must be open before the checker is built and be declared above this member, as initializers
    // run in order of declaration.
    std::uint64_t inspect_budget_ = p3tReadBudget(std::uint64_t(raw_.size()));

    void add(std::uint64_t offset, std::string message) { findings_.push_back({offset, std::move(message)}); }

    std::uint64_t fileSize() const { return raw_.size(); }
    std::uint8_t byteAt(std::uint64_t offset) const { return raw_.at(offset, block_); }
    // Turns an offset within the element table into one within the file, as findings need. It uses
    // the table offset the header gives, even when checkHeader objects to it, and adds in 64 bits
    // so that a large header word cannot wrap.
    std::uint64_t elementAt(const p3tElement &e) const {
        return std::uint64_t(file_.header.element_table_offset) + e.offset;
    }
    // An element's attributes follow its record directly, each of one fixed size. From the place
    // returned, the callers reach the type word at +4, the value at +8 and the length at +12.
    std::uint64_t attributeAt(const p3tElement &e, std::size_t index) const {
        return elementAt(e) + p3tElementRecordSize + p3tAttributeRecordSize * index;
    }

    std::string nameOf(const p3tElement &e, const storedTables &tables) const { return textAt(tables.strings, e.name); }
    // The element's name with its id, e.g. icon "icon_user", to tell like elements apart.
    // Made once for each element: messages about its attributes ask for it again and
    // again, and an element may carry a million of them.
    const std::string &label(const p3tElement &e) const {
        // The entry is made first and filled below, so one lookup serves both cases. References
        // into an unordered_map survive later insertions, which lets callers keep the one
        // returned.
        const auto [at, added] = labels_.try_emplace(&e);
        if (!added)
            return at->second;
        std::string text = nameOf(e, file_);
        for (const auto &a : e.attributes)
            if (a.type == p3tIdType && find(file_.ids, a.value)) {
                // Only the first id attribute that leads to an entry is added, so an element with
                // a broken id is still named, by its element name alone. Names are looked up in
                // the file's tables, so `e` must not be a rebuilt element.
                text += " \"" + textAt(file_.ids, a.value) + "\"";
                break;
            }
        at->second = std::move(text);
        return at->second;
    }
    std::string attributeLabel(const p3tElement &e, const p3tAttribute &a) const {
        return "\"" + textAt(file_.strings, a.name) + "\" of " + label(e);
    }
    // An attribute's label, made only when a finding names it: most payloads have none,
    // and a file may hold a million.
    struct lazyLabel {
        const layoutChecker &checker;
        const p3tElement &e;
        const p3tAttribute &a;
        // Empty means not made yet. A finished label holds quotes and " of " even when both names
        // are missing, so it is never mistaken for that.
        mutable std::string text;
        const std::string &operator()() const {
            if (text.empty())
                text = checker.attributeLabel(e, a);
            return text;
        }
    };

    // Compares one header word with the value expected and reports at the word's own place in the
    // header. `expected` has 64 bits so that a sum too large for a word stays unequal to it:
    // 0xfffffff0 + 0x20 is 0x100000010 here and does not wrap to 0x10.
    void expectWord(std::uint32_t p3tHeader::*field, std::uint64_t expected, const char *why) {
        const p3tHeaderWord &word = p3tHeaderWordOf(field);
        const std::uint64_t is = file_.header.*field;
        if (is != expected)
            add(word.offset, formatted("%s is %s where the writer stores %s%s", word.name, hex(is).c_str(),
                                       hex(expected).c_str(), why));
    }

    void checkHeader() {
        const p3tHeader &h = file_.header;
        expectWord(&p3tHeader::format_version, p3tFormatVersion, "");
        expectWord(&p3tHeader::element_table_offset, p3tHeaderSize, "");
        expectWord(&p3tHeader::id_table_offset,
                   align16<std::uint64_t>(p3tHeaderSize + std::uint64_t(h.element_table_size)),
                   " (the element table's end, aligned to 16)");
        // From here on each offset is expected from the words the file itself gives for the table
        // before, so one misplaced table does not make the later ones wrong as well. A table at
        // 0x130 of 0x25 bytes ends at 0x155, so the next belongs at 0x160.
        expectWord(&p3tHeader::string_table_offset,
                   align16<std::uint64_t>(std::uint64_t(h.id_table_offset) + h.id_table_size),
                   " (the id table's end, aligned to 16)");
        expectWord(&p3tHeader::file_table_offset,
                   align16<std::uint64_t>(std::uint64_t(h.string_table_offset) + h.string_table_size),
                   " (the string table's end, aligned to 16)");
        // The spare tables are empty in the writer's files, yet their offsets are not 0: both
        // repeat the file table's offset.
        expectWord(&p3tHeader::spare_table1_offset, h.file_table_offset, " (file_table_offset)");
        expectWord(&p3tHeader::spare_table1_size, 0, "");
        expectWord(&p3tHeader::spare_table2_offset, h.file_table_offset, " (file_table_offset)");
        expectWord(&p3tHeader::spare_table2_size, 0, "");
        expectWord(&p3tHeader::reserved0, 0, "");
        expectWord(&p3tHeader::reserved1, 0, "");

        // The finding goes to the smaller of the two lengths, where the file and its header part
        // ways: a file of 5000 bytes with 4096 promised is reported at 4096, the first byte too
        // many.
        const std::uint64_t expected = std::uint64_t(h.file_table_offset) + h.file_table_size;
        if (fileSize() != expected)
            add(std::min(fileSize(), expected),
                formatted("the file is %llu bytes long where the header gives %llu "
                          "(file_table_offset + file_table_size)",
                          (unsigned long long)fileSize(), (unsigned long long)expected));

        // Adds up the records as read, an element record and its attribute records at a time, to
        // compare the size the header claims with what the elements really fill.
        std::uint64_t records = 0;
        for (const p3tElement *e : in_file_)
            records += p3tElementRecordSize + p3tAttributeRecordSize * e->attributes.size();
        if (records != h.element_table_size)
            add(12, formatted("element_table_size is %u where the records read take %llu bytes",
                              unsigned(h.element_table_size), (unsigned long long)records));
    }

    // The bytes between two tables are zero in the writer's files.
    void checkGap(std::uint64_t from, std::uint64_t to, const char *before, const char *after) {
        // Clipped to the file's end, since byteAt() must stay below the size. When a table begins
        // before the last one ends, the range is empty and nothing is looked at; checkHeader
        // reports the offset.
        to = std::min(to, fileSize());
        for (std::uint64_t at = from; at < to; ++at) {
            if (byteAt(at) != 0) {
                add(at, formatted("byte 0x%02x between the %s and the %s, where the writer puts "
                                  "zero bytes",
                                  unsigned(byteAt(at)), before, after));
                // One finding stands for the whole gap, at its first byte that is not zero.
                return;
            }
        }
    }

    void checkGaps() {
        const p3tHeader &h = file_.header;
        // Each gap runs from the unaligned end of a table to the offset the header gives for the
        // next. The space after each payload is left to checkPayloads.
        checkGap(std::uint64_t(h.element_table_offset) + h.element_table_size, h.id_table_offset, "element table",
                 "id table");
        checkGap(std::uint64_t(h.id_table_offset) + h.id_table_size, h.string_table_offset, "id table", "string table");
        checkGap(std::uint64_t(h.string_table_offset) + h.string_table_size, h.file_table_offset, "string table",
                 "file table");
    }

    // Pairs of (file, rebuilt) indexes of the elements that stand in the same order in both:
    // the longest common sequence of names, or the common prefix for very large tables.
    std::vector<std::pair<std::size_t, std::size_t>> matchElements() const {
        const std::size_t n = in_file_.size();
        const std::size_t m = in_rebuilt_.size();
        std::vector<std::string> a(n), b(m);
        for (std::size_t i = 0; i < n; ++i)
            a[i] = nameOf(*in_file_[i], file_);
        for (std::size_t j = 0; j < m; ++j)
            b[j] = nameOf(*in_rebuilt_[j], rebuilt_);
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        // The full comparison needs a cell for each pair of elements, about 16 MB at this limit.
        // With 2000 elements on each side it is still done; one more on either side falls back to
        // the common prefix. The product is taken in 64 bits so that it cannot wrap first.
        if (std::uint64_t(n) * m > 4'000'000) {
            for (std::size_t k = 0; k < std::min(n, m) && a[k] == b[k]; ++k)
                pairs.emplace_back(k, k);
            return pairs;
        }
        // One row and one column more than there are elements: these stay 0 and stand for an
        // exhausted list, so the loops below need no special case at the ends.
        std::vector<std::uint32_t> table((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t & { return table[i * (m + 1) + j]; };
        // Each cell holds the length of the longest common sequence of the names from i and from j
        // onward. Filling from the end makes the cells it depends on ready beforehand.
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        // Walks forward along a longest sequence. For file A B C and rebuilt A C it pairs (0,0),
        // skips B because the cell below holds 1 and the one beside it 0, then pairs (2,1). A tie
        // skips the file's element. Both indexes rise from pair to pair, which checkElements
        // relies on.
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (a[i] == b[j]) {
                pairs.emplace_back(i, j);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
        return pairs;
    }

    static bool knownElement(const std::string &name) {
        return std::find(std::begin(p3tElementNames), std::end(p3tElementNames), name) != std::end(p3tElementNames);
    }

    // Reports the file's unmatched elements first, then the rebuilt ones, and compares attributes
    // and links only for matched pairs. A moved element gives two findings: with B A in the file
    // and A B rebuilt, A is paired, the file's B is out of order and a B is missing at the table's
    // end.
    void checkElements() {
        const auto pairs = matchElements();
        std::vector<bool> file_matched(in_file_.size()), rebuilt_matched(in_rebuilt_.size());
        std::unordered_map<std::uint32_t, std::uint32_t> to_file;  // rebuilt offset -> file offset
        to_file.reserve(pairs.size());
        for (const auto &[i, j] : pairs) {
            file_matched[i] = rebuilt_matched[j] = true;
            // Offsets differ between the two layouts as soon as one element is added or grows, so
            // checkLinks needs this map to compare links at all.
            to_file[in_rebuilt_[j]->offset] = in_file_[i]->offset;
        }
        // Views into the rebuilt string table, which outlives this set. They tell an element the
        // writer drops altogether from one it writes elsewhere.
        std::unordered_set<std::string_view> rebuilt_names;
        for (const p3tElement *r : in_rebuilt_)
            if (const std::string *name = find(rebuilt_.strings, r->name))
                rebuilt_names.insert(*name);
            else
                rebuilt_names.insert(std::string_view());

        for (std::size_t i = 0; i < in_file_.size(); ++i) {
            if (file_matched[i])
                continue;
            const p3tElement &e = *in_file_[i];
            const std::string name = nameOf(e, file_);
            // The order of the tests matters: an unknown name is also absent from the rebuilt
            // names, and would otherwise be reported as holding nothing worth keeping.
            if (!knownElement(name))
                add(elementAt(e), "unknown element \"" + name + "\", which the writer never writes");
            else if (!rebuilt_names.count(name))
                add(elementAt(e),
                    "element " + label(e) + " holds nothing the writer keeps, so the writer leaves it out");
            else
                add(elementAt(e), "element " + label(e) + " is out of the writer's element order");
        }
        // A missing element is named where the writer would put it: before the next element
        // that both layouts share, or at the end of the element table.
        for (std::size_t j = 0; j < in_rebuilt_.size(); ++j) {
            if (rebuilt_matched[j])
                continue;
            std::uint64_t where = std::uint64_t(file_.header.element_table_offset) + file_.header.element_table_size;
            // The pairs rise in both indexes, so the first one past j is the nearest shared
            // element after the missing one, and the search can stop there.
            for (const auto &[fi, rj] : pairs) {
                if (rj > j) {
                    where = elementAt(*in_file_[fi]);
                    break;
                }
            }
            add(where, "element \"" + nameOf(*in_rebuilt_[j], rebuilt_) + "\" is missing; the writer puts one here");
        }

        for (const auto &[i, j] : pairs) {
            const p3tElement &e = *in_file_[i];
            const p3tElement &r = *in_rebuilt_[j];
            checkAttributeOrder(e, r);
            checkLinks(e, r, to_file);
        }
    }

    void checkAttributeOrder(const p3tElement &e, const p3tElement &r) {
        // Compared in place; the names are listed only for a finding.
        const auto same = [&] {
            // The sizes are compared first, so that `ra` cannot run past the rebuilt attributes in
            // the loop. Names that lead to no string count as empty on both sides.
            if (e.attributes.size() != r.attributes.size())
                return false;
            auto ra = r.attributes.begin();
            for (const auto &a : e.attributes) {
                const std::string *is = find(file_.strings, a.name), *expected = find(rebuilt_.strings, (ra++)->name);
                if ((is ? std::string_view(*is) : std::string_view()) !=
                    (expected ? std::string_view(*expected) : std::string_view()))
                    return false;
            }
            return true;
        };
        if (!same()) {
            std::vector<std::string> is, expected;
            for (const auto &a : e.attributes)
                is.push_back(textAt(file_.strings, a.name));
            for (const auto &a : r.attributes)
                expected.push_back(textAt(rebuilt_.strings, a.name));
            auto list = [](const std::vector<std::string> &names) {
                std::string text;
                for (const auto &name : names)
                    text += (text.empty() ? "" : ", ") + name;
                return "(" + text + ")";
            };
            add(elementAt(e),
                "attributes of " + label(e) + " are " + list(is) + " where the writer writes " + list(expected));
            // Types are compared by position, which means something only when the names agree one
            // for one, so a difference in names ends the comparison here.
            return;
        }
        auto ra = r.attributes.begin();
        std::size_t index = 0;
        for (const auto &a : e.attributes) {
            if (a.type != ra->type)
                add(attributeAt(e, index) + 4,
                    formatted("attribute %s has type %u where the writer uses %u", attributeLabel(e, a).c_str(),
                              unsigned(a.type), unsigned(ra->type)));
            ++ra;
            ++index;
        }
    }

    void checkLinks(const p3tElement &e, const p3tElement &r,
                    const std::unordered_map<std::uint32_t, std::uint32_t> &to_file) {
        // The order must be that of the words in the element record, because the place of each
        // finding is counted along with this list.
        const std::pair<const char *, std::uint32_t p3tElement::*> fields[] = {
            {"parent", &p3tElement::parent},
            {"prev_sibling", &p3tElement::prev_sibling},
            {"next_sibling", &p3tElement::next_sibling},
            {"first_child", &p3tElement::first_child},
            {"last_child", &p3tElement::last_child}};
        // The five links are 4-byte words beginning 8 bytes into the record, so prev_sibling is at
        // +12 and last_child at +24.
        std::uint64_t at = elementAt(e) + 8;
        for (const auto &[name, field] : fields) {
            std::uint32_t expected = r.*field;
            bool known = true;
            if (expected != p3tNone) {
                // Puts the rebuilt link in the file's terms: if the writer's parent is at 0x80 and
                // its match in the file at 0xa0, 0xa0 is expected. p3tNone needs no translation
                // and is compared as it is.
                const auto found = to_file.find(expected);
                known = found != to_file.end();
                if (known)
                    expected = found->second;
            }
            // A link to an element that the file lacks cannot be named in the file's terms.
            if (known && e.*field != expected)
                add(at, formatted("%s of %s is %s where the writer puts %s", name, label(e).c_str(),
                                  link(e.*field).c_str(), link(expected).c_str()));
            // Moves on even when the link could not be compared, or the later findings would name
            // the wrong word.
            at += 4;
        }
    }

    // Looks at the length word at +12 of each attribute. For a string it must be the text's size
    // without the zero byte, so 3 for "abc"; for other types it is 0. A file attribute's length is
    // the size of its payload and is used in checkPayloads.
    void checkLengthWords() {
        for (const p3tElement *e : in_file_) {
            std::size_t index = 0;
            for (const auto &a : e->attributes) {
                const std::uint64_t at = attributeAt(*e, index++) + 12;
                if (a.type == p3tStringType) {
                    const std::string *text = find(file_.strings, a.value);
                    if (text && a.length != text->size())
                        add(at, formatted("length word of %s is %u where its text is %zu bytes long",
                                          attributeLabel(*e, a).c_str(), unsigned(a.length), text->size()));
                } else if (a.type != p3tFileType && a.length != 0) {
                    add(at, formatted("length word of %s is %u where the writer puts 0", attributeLabel(*e, a).c_str(),
                                      unsigned(a.length)));
                }
            }
        }
    }

    void checkTableEnd(std::uint32_t offset, std::uint32_t size, const char *table) {
        // The table's last byte: offset 0x100 and size 0x20 give 0x11f. For an empty table this
        // names no byte of it, so the size is tested before the value is used.
        const std::uint64_t last = std::uint64_t(offset) + size - 1;
        if (size > 0 && last < fileSize() && byteAt(last) != 0)
            add(last, formatted("the %s does not end with a zero byte", table));
    }

    void checkStrings() {
        const std::uint64_t base = file_.header.string_table_offset;
        // The writer stores each text at its first use: an element's name, then each
        // attribute's name and, for a string attribute, its text.
        // Texts are looked at in place in the table (which outlives this); what a finding
        // names is made only for the finding.
        std::vector<std::string_view> first_use;
        std::unordered_set<std::string_view> used;
        // Checks one reference and records its text. `what` is a callable, so that a description
        // is built only for a broken reference; such a reference adds nothing to the order of
        // first use.
        auto use = [&](std::uint64_t at, std::uint32_t offset, const auto &what) {
            const std::string *text = find(file_.strings, offset);
            if (!text) {
                add(at, what() + " refers to string-table offset " + hex(offset) + ", where no string begins");
                return;
            }
            // Goes by text, not by offset, so two references to equal strings count as one use, as
            // they would in a table that stores each text once.
            if (used.insert(*text).second)
                first_use.push_back(*text);
        };
        for (const p3tElement *e : in_file_) {
            use(elementAt(*e), e->name, [&] { return "the name of the element at " + hex(e->offset); });
            std::size_t index = 0;
            for (const auto &a : e->attributes) {
                const std::uint64_t at = attributeAt(*e, index++);
                use(at, a.name, [&] { return "the name of an attribute of " + label(*e); });
                if (a.type == p3tStringType)
                    if (const std::string *text = find(file_.strings, a.value); text && !text->empty())
                        use(at + 8, a.value, [&] { return "the text of " + attributeLabel(*e, a); });
            }
        }

        // The first offset of each text. The keys are views into the table's own strings and copy
        // nothing.
        std::unordered_map<std::string_view, std::uint32_t> seen;
        std::vector<std::pair<std::uint32_t, std::string_view>> kept;
        // A run of empty strings is one finding: a table of zero bytes is millions of them.
        std::uint64_t empty_from = 0, empty_count = 0;
        // Closes the current run, if there is one, with a single finding at its first string. With
        // a count of 0 it does nothing, so it can be called before each string that is not empty.
        auto reportEmpty = [&] {
            if (empty_count == 1)
                add(base + empty_from, "an empty string is stored; the writer never stores one");
            else if (empty_count > 1)
                add(base + empty_from, formatted("%llu empty strings are stored one after the other; the "
                                                 "writer never stores one",
                                                 (unsigned long long)empty_count));
            empty_count = 0;
        };
        for (const auto &[offset, text] : file_.strings) {
            if (text.empty()) {
                // An empty string takes one byte, so a run goes on while offsets rise by one:
                // after three from 0x10 the next must be at 0x13. Any other offset closes the run
                // and begins a new one.
                if (empty_count == 0 || offset != empty_from + empty_count)
                    reportEmpty(), empty_from = offset;
                ++empty_count;
                continue;
            }
            reportEmpty();
            const auto [first, fresh] = seen.emplace(text, offset);
            if (!fresh) {
                add(base + offset, "string \"" + text + "\" is stored again (first at string-table offset " +
                                       hex(first->second) + ")");
                continue;
            }
            if (!used.count(text)) {
                add(base + offset, "string \"" + text + "\" is used by no element or attribute");
                continue;
            }
            // Strings already reported as repeated or unused are left out, so that they do not
            // also upset the comparison of the order below.
            kept.emplace_back(offset, text);
        }
        // A run that reaches the end of the table has no later string to close it.
        reportEmpty();
        for (std::size_t k = 0; k < kept.size() && k < first_use.size(); ++k) {
            if (kept[k].second != first_use[k]) {
                add(base + kept[k].first, "the string table leaves the order of first use here: \"" +
                                              std::string(kept[k].second) + "\" where the writer puts \"" +
                                              std::string(first_use[k]) + "\"");
                // Only the first departure is told, since one misplaced string shifts those behind
                // it. If the uses are "a", "b", "c" and the table holds "a", "c", "b", the finding
                // is at "c", where "b" belongs.
                break;
            }
        }
        checkTableEnd(file_.header.string_table_offset, file_.header.string_table_size, "string table");
    }

    void checkIds() {
        const std::uint64_t base = file_.header.id_table_offset;
        // Where the writer would put the next entry. Entries follow the order of the id attributes
        // and have no padding between them.
        std::uint64_t next = 0;
        std::unordered_set<std::uint32_t> used;
        for (const p3tElement *e : in_file_) {
            std::size_t index = 0;
            for (const auto &a : e->attributes) {
                const std::uint64_t at = attributeAt(*e, index++) + 8;
                if (a.type != p3tIdType)
                    continue;
                const std::string *text = find(file_.ids, a.value);
                if (!text) {
                    add(at, "id attribute " + attributeLabel(*e, a) + " refers to id-table offset " + hex(a.value) +
                                ", where no entry begins");
                    continue;
                }
                if (a.value != next)
                    add(at, "id attribute " + attributeLabel(*e, a) + " has its entry at id-table offset " +
                                hex(a.value) + " where the writer puts it at " + hex(next));
                const std::uint64_t owner_at = base + a.value;
                // The text may have been found while the bytes are looked at afresh, so all four
                // bytes of the owner word are checked to lie within the file before they are read.
                if (owner_at + 4 <= fileSize()) {
                    const std::uint8_t bytes[4] = {byteAt(owner_at), byteAt(owner_at + 1), byteAt(owner_at + 2),
                                                   byteAt(owner_at + 3)};
                    const std::uint32_t owner = readBE32(bytes);
                    // The owner word is big-endian and holds the element's offset within the
                    // element table, not within the file, so it is compared with e->offset and not
                    // elementAt().
                    if (owner != e->offset)
                        add(owner_at, "owner word of id \"" + *text + "\" is " + hex(owner) + " where its element " +
                                          label(*e) + " is at " + hex(e->offset));
                }
                used.insert(a.value);
                // An entry is a 4-byte owner word, the text and a zero byte: "icon_user" at offset
                // 0 puts the next entry at 0 + 4 + 9 + 1 = 14. Counting from where the entry
                // really is keeps one misplaced entry from making all later ones wrong.
                next = std::uint64_t(a.value) + 4 + text->size() + 1;
            }
        }
        for (const auto &[offset, text] : file_.ids)
            if (!used.count(offset))
                add(base + offset, "id entry \"" + text + "\" is used by no id attribute");
        checkTableEnd(file_.header.id_table_offset, file_.header.id_table_size, "id table");
    }

    // The integer attribute beside a GIM payload that holds its inflated size.
    const p3tAttribute *sizeAttribute(const p3tElement &e, const p3tAttribute &payload) const {
        // Compares names in place, without copying them. A name that leads to no string reads as
        // empty.
        const auto view = [&](std::uint32_t offset) {
            const std::string *text = find(file_.strings, offset);
            return text ? std::string_view(*text) : std::string_view();
        };
        std::string size_name = "size";
        // An "info" element names the size after its payload, so a payload "abc" there goes with
        // "abcsize"; in other elements the attribute is plain "size".
        if (view(e.name) == "info")
            size_name = std::string(view(payload.name)) + "size";
        const p3tAttribute *found = nullptr;
        for (const auto &a : e.attributes)
            if (a.type == p3tIntegerType && view(a.name) == size_name)
                found = &a;  // the reader keeps the last one
        return found;
    }

    // Compares addresses, not contents, since an element may hold equal attributes. `wanted` must
    // therefore point into this element's own list, as the result of sizeAttribute does.
    std::size_t indexOf(const p3tElement &e, const p3tAttribute *wanted) const {
        std::size_t index = 0;
        for (const auto &a : e.attributes) {
            if (&a == wanted)
                return index;
            ++index;
        }
        return index;
    }

    void checkGIM(const p3tElement &e, const p3tAttribute &a, std::uint64_t start, const lazyLabel &what) {
        // Many attributes may name one slot: it is inflated once. All the inflating stays
        // within what reading the file may inflate, so that a small file cannot make the
        // check inflate without end.
        const std::uint64_t slot = std::uint64_t(a.value) << 32 | a.length;
        // The facts belong to the slot, but the checks after them depend on the attribute and its
        // element, so they run again for each attribute that names a known slot.
        auto known = inspected_.find(slot);
        if (known == inspected_.end()) {
            if (inspect_budget_ == 0) {
                add(start, formatted("GIM payload %s is not inspected: the check has inflated all that "
                                     "reading a file of this size may (%llu bytes)",
                                     what().c_str(), (unsigned long long)p3tReadBudget(fileSize())));
                return;
            }
            // Two limits meet here: what is left of the budget and the largest image accepted at
            // all. Which one was hit decides the wording of the finding further down.
            const std::uint64_t ceiling = std::min<std::uint64_t>(inspect_budget_, gimInflateCeiling);
            streamFacts facts;
            // A stream that reading inflated whole, to no more than this ceiling, gives the
            // same facts as inflating it here would.
            if (const auto read = whole_.find(p3tStreamPlaceKey(start, a.length));
                read != whole_.end() && read->second.image_length <= ceiling) {
                facts.complete = true;
                // A stream known to be whole filled its slot, so the check for bytes after its end
                // finds none.
                facts.consumed = a.length;
                facts.produced = read->second.image_length;
                facts.head_size = std::min<std::size_t>(sizeof facts.head, facts.produced);
                std::copy_n(read->second.head, facts.head_size, facts.head);
            } else {
                const std::vector<std::uint8_t> stored = raw_.span(start, a.length);
                facts = inspectStream(stored.data(), std::uint32_t(stored.size()), ceiling);
            }
            // Both the stored and the inflated bytes are charged, also when the facts came from
            // reading, so the budget runs the same way on either path. The charge is capped at
            // what is left: 90 + 30 bytes against 100 leaves 0 and does not wrap.
            inspect_budget_ -= std::min(inspect_budget_, facts.produced + a.length);
            // Stopped by the budget and not by the limit for images, so nothing can be said about
            // the stream. The facts are not kept, and with the budget at 0 the next slot not yet
            // known is turned away at once.
            if (facts.exceeded && ceiling < gimInflateCeiling) {
                add(start, formatted("GIM payload %s is not inspected whole: the check has inflated all "
                                     "that reading a file of this size may (%llu bytes)",
                                     what().c_str(), (unsigned long long)p3tReadBudget(fileSize())));
                inspect_budget_ = 0;
                return;
            }
            known = inspected_.emplace(slot, facts).first;
        }
        const streamFacts &facts = known->second;
        if (facts.exceeded) {
            add(start, formatted("GIM payload %s inflates to more than %u bytes", what().c_str(),
                                 unsigned(gimInflateCeiling)));
            return;
        }
        if (!facts.complete) {
            add(start,
                formatted("GIM payload %s is not a complete zlib stream (zlib says %d)", what().c_str(), facts.result));
            return;
        }
        // Placed at the first byte after the stream: with 900 of 1000 bytes used, the finding is
        // at start + 900 and tells of 100 bytes. The stream itself is whole, so the checks go on.
        if (facts.consumed < a.length)
            add(start + facts.consumed, formatted("GIM payload %s has %llu bytes after the end of its zlib stream",
                                                  what().c_str(), (unsigned long long)(a.length - facts.consumed)));
        // Reported at the size attribute's value word, since the number recorded there is what
        // differs. An element without such an attribute gives no finding.
        if (const p3tAttribute *size = sizeAttribute(e, a); size && size->value != facts.produced)
            add(attributeAt(e, indexOf(e, size)) + 8,
                formatted("size attribute \"%s\" of %s is %u where its GIM inflates to %llu bytes",
                          textAt(file_.strings, size->name).c_str(), label(e).c_str(), unsigned(size->value),
                          (unsigned long long)facts.produced));
        // Must come before the dimensions are taken, as those are read from the head, which is
        // filled only as far as the stream went.
        if (facts.head_size < gimSizeFieldsEnd) {
            add(start, formatted("GIM payload %s inflates to %llu bytes, too few to hold a width "
                                 "and a height",
                                 what().c_str(), (unsigned long long)facts.produced));
            return;
        }
        const gimDimensions size = gimDimensionsOf(facts.head, facts.head_size);
        // Needed only to show the sum in the finding; the length compared is the one gimLength
        // gives for the width and height.
        const std::uint64_t stride = gimStride(size.width);
        const std::uint64_t expected = gimLength(size.width, size.height);
        if (facts.produced != expected)
            add(start, formatted("GIM payload %s inflates to %llu bytes where a %ux%u image takes "
                                 "%u + %llu x %u = %llu",
                                 what().c_str(), (unsigned long long)facts.produced, unsigned(size.width),
                                 unsigned(size.height), unsigned(gimHeaderSize), (unsigned long long)stride,
                                 unsigned(size.height), (unsigned long long)expected));
    }

    void checkPayloads() {
        const p3tHeader &h = file_.header;
        // Where the writer would put the next payload, counted from the start of the file table.
        std::uint64_t next = 0;
        for (const p3tElement *e : in_file_) {
            std::size_t index = 0;
            for (const auto &a : e->attributes) {
                const std::uint64_t at = attributeAt(*e, index++);
                if (a.type != p3tFileType)
                    continue;
                const lazyLabel what{*this, *e, a};
                if (a.value % 16 != 0)
                    add(at + 8, "payload " + what() + " lies at file-table offset " + hex(a.value) +
                                    ", not on a 16-byte boundary");
                else if (a.value != next)
                    add(at + 8, "payload " + what() + " lies at file-table offset " + hex(a.value) +
                                    " where the writer puts it at " + hex(next) +
                                    " (payloads follow the order of their attributes)");
                // Follows from where this payload really lies, so one that is displaced does not
                // make the rest look displaced too. A payload at 0x20 of 0x35 bytes ends at 0x55,
                // and the next belongs at 0x60. It is set before the checks that may skip the
                // rest.
                next = align16<std::uint64_t>(std::uint64_t(a.value) + a.length);
                const std::uint64_t start = std::uint64_t(h.file_table_offset) + a.value;
                const std::uint64_t end = start + a.length;
                // The sums have 64 bits, so a large offset and length cannot wrap to a place
                // within the file. Past this test the whole payload can be read.
                if (end > fileSize()) {
                    add(at + 12, "payload " + what() + formatted(" (%u bytes at ", unsigned(a.length)) + hex(start) +
                                     ") runs past the end of the file");
                    continue;
                }
                // Covers the padding up to the next multiple of 16, at most 15 bytes, and stops at
                // the file's end because the last payload's padding may be absent.
                for (std::uint64_t p = end; p < std::min(h.file_table_offset + next, fileSize()); ++p) {
                    if (byteAt(p) != 0) {
                        add(p, formatted("byte 0x%02x after payload %s, where the writer puts zero bytes",
                                         unsigned(byteAt(p)), what().c_str()));
                        break;
                    }
                }
                // An empty payload has no stream to inflate and is passed over.
                if (a.payload_kind == p3tCompressedGIM && a.length > 0)
                    checkGIM(*e, a, start, what);
            }
        }
        // After the last payload `next` is the padded end, which is the size the writer gives;
        // with no payloads it is 0.
        if (h.file_table_size != next)
            add(52, formatted("file_table_size is %u where the payloads with their padding take %llu",
                              unsigned(h.file_table_size), (unsigned long long)next));
    }
};

}  // namespace

// Returns 0 when the check was made, whether or not it found anything, and otherwise the status of
// what failed. The differences themselves are told only through `findings`.
int checkLayout(const std::string &path, std::vector<layoutFinding> &findings) {
    // The file's own records and bytes are read on a thread of their own while the content
    // is read (on every core) and laid out here. A failure is told as when one read
    // followed the other: the records' first, then the bytes', then the content's.
    storedTables file;
    int file_status = 0;
    fileBytes raw;
    bool raw_read = false;
    // The thread writes `file`, `file_status`, `raw` and `raw_read`, so none of them may be
    // touched here until the join.
    std::thread reading([&] {
        const diagnosticsQuietHere quiet;
        file_status = readStored(path, file);
        // The header gives the place where the payloads begin, so the bytes are opened only after
        // the records were read without failure.
        raw_read = file_status == 0 && raw.open(path, file.header.file_table_offset);
    });

    // The same content as the editor would hold it, laid out by the writer itself. Only
    // whether a payload is there matters to the layout, so no payload is held, deflated or
    // written.
    p3tTheme content;
    // Filled while the content is read and handed to the checker, which takes the facts of those
    // streams from here instead of inflating them a second time.
    p3tWholeStreams whole;
    storedTables rebuilt;
    int content_status = 0;
    {
        // The tables as read serve only to fill `content`; the block ends their life before the
        // rebuilt tables are made.
        storedTables read;
        diagnosticsCapture quiet;
        content_status = p3tReadTables(path, read.header, read.strings, read.ids, read.elements,
                                       {.payloads = p3tPayloadRead::layout, .whole_streams = &whole});
        if (content_status == 0)
            extractRippedElements(content, read.strings, read.ids, read.elements);
    }
    if (content_status == 0)
        p3tBuildLayout(content, rebuilt.strings, rebuilt.ids, rebuilt.elements);

    // Comes before the first return, since destroying a thread that was not joined ends the
    // program. Only after it are the results of the other thread there to read.
    reading.join();
    if (file_status)
        return file_status;
    if (!raw_read)
        return 1;
    if (content_status)
        return content_status;
    // Needs the file opened and both sets of tables complete, as the constructor takes the size
    // and the element lists at once.
    layoutChecker(file, rebuilt, raw, whole).run(findings);
    // A block that could not be read was compared as zeros, so the findings may be incomplete. The
    // vector is emptied, including anything the caller had in it, and the check counts as failed.
    if (raw.failed()) {
        findings.clear();
        return 1;
    }
    return 0;
}
