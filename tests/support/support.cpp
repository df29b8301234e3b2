// SPDX-License-Identifier: MIT
#include "tests/support/support.h"

#include "theme/container.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
// Gives the tests their shared groundwork: whole-file reads and writes, repeatable payloads, zlib
// and CRC helpers, private folders, and a run of one test function in a child process. rawP3T
// collects element, id, string and payload bytes in four vectors, and its adding calls, except
// attribute, return the offset that later words refer to; bytes() then puts a header before them.
// An element's attributes must be added directly after it, before the next element. The variable
// named here marks a child run: runInStandardOutputChild sets it and inStandardOutputChild looks
// for it.
const char *const standard_output_child = "P3T_STANDARD_OUTPUT_CHILD";
}

byteVector readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return byteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeBytes(const std::string &path, const byteVector &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

p3tBuffer patternPayload(std::uint32_t size, std::uint32_t seed) {
    p3tBuffer buffer = p3tBuffer::allocate(size);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::uint32_t i = 0; i < size; ++i) {
        // One step of the state serves 64 bytes, and within them the value goes up by one every 8
        // bytes: a state whose bits 16 to 23 are 100 gives eight bytes of 100, then eight of 101,
        // up to 107.
        if (i % 64 == 0)
            state = state * 1103515245u + 12345u;
        buffer.bytes()[i] = std::uint8_t((state >> 16) + (i % 64) / 8);
    }
    return buffer;
}

p3tBuffer gimPayload(std::uint32_t width, std::uint32_t height, std::uint32_t seed) {
    // Rows are rounded up to 16 bytes: 30 x 17 takes 8 units of 16 a row, 128 for 120 bytes of
    // pixels, so 128 + 128 x 17 = 2304 bytes.
    p3tBuffer gim = patternPayload(128 + 16 * ((width + 3) / 4) * height, seed);
    std::uint8_t *head = gim.bytes();
    // The pattern covers the whole buffer first, so the header must be cleared before its few
    // fields are set.
    std::fill(head, head + 128, 0);
    std::copy_n(".GIM1.00", 8, head);
    head[72] = std::uint8_t(width >> 8);
    head[73] = std::uint8_t(width);
    head[74] = std::uint8_t(height >> 8);
    head[75] = std::uint8_t(height);
    return gim;
}

byteVector toBytes(const p3tBuffer &buffer) { return byteVector(buffer.bytes(), buffer.bytes() + buffer.size); }

void appendBE32(byteVector &bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(std::uint8_t(word >> shift));
}

std::uint32_t wordAt(const byteVector &bytes, std::size_t offset) {
    return (std::uint32_t(bytes.at(offset)) << 24) | (std::uint32_t(bytes.at(offset + 1)) << 16) |
           (std::uint32_t(bytes.at(offset + 2)) << 8) | std::uint32_t(bytes.at(offset + 3));
}

QByteArray gzipped(const QByteArray &plain) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound is the most the stream can take, so a single deflate call with Z_FINISH can
    // reach the end.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(plain.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return done ? packed : QByteArray();
}

byteVector zlibCompress(const byteVector &plain, int level) {
    uLongf size = compressBound(uLong(plain.size()));
    byteVector out(size);
    compress2(out.data(), &size, plain.data(), uLong(plain.size()), level);
    out.resize(size);
    return out;
}

std::vector<byteVector> storedStreams(const std::string &path) {
    p3tHeader header;
    p3tStringTable strings, ids;
    p3tElementTable elements;
    std::vector<byteVector> streams;
    if (p3tReadTables(path, header, strings, ids, elements, {.payloads = p3tPayloadRead::stored}) != 0)
        return streams;
    for (const auto &[offset, element] : elements)
        for (const auto &a : element.attributes)
            if (a.type == p3tFileType && a.payload_kind == p3tCompressedGIM)
                streams.emplace_back(a.data, a.data + a.data_size);
    return streams;
}

std::uint32_t crc32Of(const byteVector &bytes) {
    return std::uint32_t(crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size())));
}

// Four bytes XORed into the register before four zero steps reach any register value.
void keepCrc32(byteVector &bytes, std::size_t at, std::uint32_t crc) {
    std::uint32_t table[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    // A step back: the top byte of a table entry tells the entry, and so the byte shifted out.
    std::uint8_t entry_of_top[256];
    for (std::uint32_t i = 0; i < 256; ++i)
        entry_of_top[table[i] >> 24] = std::uint8_t(i);
    // A forward step is (before >> 8) ^ table[i] with i = (before ^ byte) & 0xFF. The shifted part
    // has a zero top byte, so the top byte of the result is that of table[i] alone; XORing the
    // entry away gives back the upper 24 bits, and i ^ byte the lowest 8.
    const auto back = [&](std::uint32_t after, std::uint8_t byte) {
        const std::uint8_t i = entry_of_top[after >> 24];
        return ((after ^ table[i]) << 8) | std::uint32_t(i ^ byte);
    };
    std::uint32_t before = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < at; ++i)
        before = (before >> 8) ^ table[(before ^ bytes[i]) & 0xFF];
    std::uint32_t wanted = crc ^ 0xFFFFFFFFu;
    // The register is taken back from the end over the bytes behind the four; at + 4 must not
    // exceed the size.
    for (std::size_t i = bytes.size(); i-- > at + 4;)
        wanted = back(wanted, bytes[i]);
    for (int i = 0; i < 4; ++i)
        wanted = back(wanted, 0);
    const std::uint32_t patch = wanted ^ before;
    // The register takes in its lowest byte first, so the patch is stored low byte first.
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = std::uint8_t(patch >> (8 * i));
}

std::uint32_t rawP3T::string(const std::string &text) {
    const auto offset = std::uint32_t(strings.size());
    strings.insert(strings.end(), text.begin(), text.end());
    strings.push_back(0);
    return offset;
}

std::uint32_t rawP3T::id(const std::string &text, std::uint32_t owner) {
    // The offset is that of the owner word; the text starts 4 bytes after it.
    const auto offset = std::uint32_t(ids.size());
    appendBE32(ids, owner);
    ids.insert(ids.end(), text.begin(), text.end());
    ids.push_back(0);
    return offset;
}

std::uint32_t rawP3T::file(const byteVector &payload) {
    const auto offset = std::uint32_t(files.size());
    files.insert(files.end(), payload.begin(), payload.end());
    // Padding after each payload keeps the next offset a multiple of 16. An attribute's length has
    // to be the payload's own size, without this padding.
    files.resize(align16(std::uint32_t(files.size())), 0);
    return offset;
}

std::uint32_t rawP3T::element(std::uint32_t name, std::uint32_t attribute_count) {
    const auto offset = std::uint32_t(elements.size());
    appendBE32(elements, name);
    appendBE32(elements, attribute_count);
    // Parent, sibling and child links are left as p3tNone, so the elements form a flat row. The
    // fixed part takes 28 bytes and each attribute 16: after a first element with 3 attributes the
    // next one is at 76.
    for (int i = 0; i < 5; ++i)
        appendBE32(elements, p3tNone);
    return offset;
}

void rawP3T::attribute(std::uint32_t name, std::uint32_t type, std::uint32_t value, std::uint32_t length) {
    appendBE32(elements, name);
    appendBE32(elements, type);
    appendBE32(elements, value);
    appendBE32(elements, length);
}

byteVector rawP3T::bytes() const {
    // With a 64-byte header and 76 bytes of elements the ids start at align16(140) = 144. Each
    // resize below fills the gap with zeros up to the offset already put in the header.
    const std::uint32_t id_at = align16(p3tHeaderSize + std::uint32_t(elements.size()));
    const std::uint32_t string_at = align16(id_at + std::uint32_t(ids.size()));
    const std::uint32_t file_at = align16(string_at + std::uint32_t(strings.size()));
    p3tHeader header;
    header.magic = magic;
    header.format_version = p3tFormatVersion;
    header.element_table_offset = p3tHeaderSize;
    header.element_table_size = std::uint32_t(elements.size());
    header.id_table_offset = id_at;
    header.id_table_size = std::uint32_t(ids.size());
    header.string_table_offset = string_at;
    header.string_table_size = std::uint32_t(strings.size());
    header.spare_table1_offset = header.spare_table2_offset = header.file_table_offset = file_at;
    header.file_table_size = std::uint32_t(files.size());
    byteVector out(p3tHeaderSize);
    p3tHeaderToBytes(header, out.data());
    out.insert(out.end(), elements.begin(), elements.end());
    out.resize(id_at, 0);
    out.insert(out.end(), ids.begin(), ids.end());
    out.resize(string_at, 0);
    out.insert(out.end(), strings.begin(), strings.end());
    out.resize(file_at, 0);
    out.insert(out.end(), files.begin(), files.end());
    return out;
}

std::string scratchPath(const std::string &name) {
    // The folder is made at the first call and removed when the process exits normally; asking for
    // a name twice gives the same path.
    static QTemporaryDir folder;
    return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
}

void usePrivateSettings() {
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    // Call this before any QSettings object is made: setPath does not affect existing ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

bool inStandardOutputChild() { return qEnvironmentVariableIsSet(standard_output_child); }

childOutput runInStandardOutputChild(const char *test_function) {
    QTemporaryDir folder;
    const QString log = folder.filePath("log.txt");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(standard_output_child, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The log goes to a file by -o, as Qt Test would otherwise print it among the output being
    // measured.
    child.start(QCoreApplication::applicationFilePath(), {test_function, "-o", log + ",txt"});
    childOutput result;
    const bool ended = child.waitForFinished(60000);
    result.printed = child.readAllStandardOutput().toStdString();
    result.finished = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    QFile file(log);
    if (file.open(QIODevice::ReadOnly))
        result.log = file.readAll().toStdString();
    return result;
}
