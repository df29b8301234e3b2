// SPDX-License-Identifier: MIT
#pragma once

#include "theme/bytes.h"
#include "theme/container.h"
#include "theme/p3t.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(byteVector)

byteVector readBytes(const std::string &path);
bool writeBytes(const std::string &path, const byteVector &bytes);

// Deterministic bytes that compress like artwork: runs and gradients, not noise.
p3tBuffer patternPayload(std::uint32_t size, std::uint32_t seed);
// A GIM of `width` x `height`: the ".GIM" signature, the size at bytes 72 to 75 and
// pattern rows, as long as its header says (128 + 16 x ((width + 3) / 4) x height).
p3tBuffer gimPayload(std::uint32_t width, std::uint32_t height, std::uint32_t seed);
byteVector toBytes(const p3tBuffer &buffer);

// A P3T file put together by hand, word by word, for damaged and unusual layouts.
struct rawP3T {
    byteVector elements;
    byteVector strings;
    byteVector ids;
    byteVector files;
    std::uint32_t magic = p3tMagic;

    std::uint32_t string(const std::string &text);  // appends, returns its offset
    std::uint32_t id(const std::string &text, std::uint32_t owner);
    std::uint32_t file(const byteVector &payload);  // appends at a 16-byte boundary
    std::uint32_t element(std::uint32_t name, std::uint32_t attribute_count);
    void attribute(std::uint32_t name, std::uint32_t type, std::uint32_t value, std::uint32_t length);

    byteVector bytes() const;  // header and tables laid out as the writer lays them out
};

void appendBE32(byteVector &bytes, std::uint32_t word);
std::uint32_t wordAt(const byteVector &bytes, std::size_t offset);
byteVector zlibCompress(const byteVector &plain, int level = 9);
// `plain` as a gzip stream, as an .svgz holds a drawing; empty when it cannot be made.
QByteArray gzipped(const QByteArray &plain);
std::uint32_t crc32Of(const byteVector &bytes);
// The GIM streams of the file at `path` as stored, in file order; empty when it cannot be read.
std::vector<byteVector> storedStreams(const std::string &path);
// Sets the four bytes at `at` so that the CRC-32 of all of `bytes` is `crc`, as a forger can.
void keepCrc32(byteVector &bytes, std::size_t at, std::uint32_t crc);

// A fresh path inside a private temporary folder that lives as long as the process.
std::string scratchPath(const std::string &name);

// Points the program's settings (the recent files) at a private folder of this test
// process: tests never touch a user's settings, nor each other's when they run side by side.
void usePrivateSettings();

// Standard output is the program's own only in a process of its own: these run one test
// function of this test program again in a child whose Qt Test log goes to a file, so
// that what the child writes on standard output is exactly what the code under test wrote.
bool inStandardOutputChild();
struct childOutput {
    bool finished = false;  // the child ran to its end and its test function passed
    std::string printed;    // its standard output
    std::string log;        // its Qt Test log, to explain a failure
};
childOutput runInStandardOutputChild(const char *test_function);
