// SPDX-License-Identifier: MIT
#include "editor/session.h"
#include "editor/themeDocument.h"
#include "tests/support/support.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Copies the pictures in table order, which the test below relies on when it pairs the last
// picture with the last stored stream.
std::vector<byteVector> iconPictures(const p3tTheme &t) {
    std::vector<byteVector> pictures;
    for (const p3tIconElement &icon : t.icontable.icons)
        pictures.push_back(toBytes(icon.src));
    return pictures;
}
}  // namespace

class TestThemeDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { usePrivateSettings(); }

    // The streams that Open left in the file are written again only while the file holds
    // them as they were read: one written over since, even with its length and CRC-32 kept,
    // is deflated anew from the picture the window shows.
    void saveWritesThePicturesShown_data() {
        // 0 leaves the file alone, 1 flips bits in the middle of the last stream, 2 fills that
        // stream with other bytes under an unchanged checksum.
        QTest::addColumn<int>("change");
        QTest::newRow("unchanged") << 0;
        QTest::newRow("one byte written over") << 1;
        QTest::newRow("forged with its length and CRC-32") << 2;
    }
    void saveWritesThePicturesShown() {
        QFETCH(int, change);
        p3tTheme made;
        // The two pictures differ in size and content, so their streams differ too. Only the
        // second is tampered with; the first must be reused as it is in every row.
        made.icontable.icons.push_back({gimPayload(64, 64, 1), "icon_user", 0});
        made.icontable.icons.push_back({gimPayload(48, 32, 2), "icon_tv", 0});
        const std::string opened = scratchPath("opened.p3t");
        QCOMPARE(p3tBuild(opened, made), 0);
        const std::vector<byteVector> original = storedStreams(opened);
        QCOMPARE(original.size(), std::size_t(2));

        themeDocument document;
        p3tRipReport report;
        QCOMPARE(document.read(QString::fromStdString(opened), report), 0);
        // read() fills the global theme, so this is what the window would show, taken before the
        // file is changed.
        const std::vector<byteVector> shown = iconPictures(theme);
        QCOMPARE(shown, iconPictures(made));

        std::vector<byteVector> expected = original;
        if (change != 0) {
            byteVector file = readBytes(opened);
            const byteVector &stream = original.back();
            const auto at =
                std::size_t(std::search(file.begin(), file.end(), stream.begin(), stream.end()) - file.begin());
            // Where the stream is not found, search() returns the end and `at` is the file's size,
            // which this check rejects.
            QVERIFY(at + stream.size() <= file.size());
            byteVector forged = stream;
            if (change == 1) {
                forged[forged.size() / 2] ^= 0x5A;
            } else {
                // The two bytes of zlib header and the last eight stay out of the fill;
                // keepCrc32() then works at size - 8 to bring the CRC-32 back to that of the
                // original stream.
                std::fill(forged.begin() + 2, forged.end() - 8, std::uint8_t(0x33));
                keepCrc32(forged, forged.size() - 8, crc32Of(stream));
                QCOMPARE(crc32Of(forged), crc32Of(stream));
            }
            // Written in place, as a tool that writes over a file does.
            std::FILE *out = std::fopen(opened.c_str(), "r+b");
            QVERIFY(out);
            QCOMPARE(std::fseek(out, long(at), SEEK_SET), 0);
            QCOMPARE(std::fwrite(forged.data(), 1, forged.size(), out), forged.size());
            // Closing flushes the new bytes, so write() finds them in the file.
            std::fclose(out);
            // Compressed from the picture read earlier, not from the forged bytes.
            expected.back() = zlibCompress(shown.back());
        }

        const std::string saved = scratchPath("saved.p3t");
        QVERIFY(document.write(QString::fromStdString(saved)));
        QCOMPARE(storedStreams(saved), expected);
        // Whatever happened to the opened file, the saved one must unpack to the pictures shown.
        p3tTheme back;
        QCOMPARE(p3tRip(saved, back), 0);
        QCOMPARE(iconPictures(back), shown);
    }
};

QTEST_GUILESS_MAIN(TestThemeDocument)
#include "test_themeDocument.moc"
