// SPDX-License-Identifier: MIT
// p3tBuild compresses the GIM payloads of one build on all cores; the file must still be
// the one a build on one core writes. The payload area is assembled here independently,
// one payload at a time in file order, and compared with what p3tBuild wrote.
#include "tests/support/support.h"
#include "theme/cores.h"
#include "theme/gim.h"
#include "theme/p3t.h"
#include "theme/workPool.h"

#include <QObject>
#include <QTest>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Level-9 streams of one GIM on this thread, as the file stores them.
byteVector oneCoreStream(const p3tGIM &gim) {
    byteVector out(compressGIMBound(gim.size));
    const int length = compressGIMBuffer(gim.bytes(), gim.size, out.data(), std::uint32_t(out.size()));
    out.resize(length < 0 ? 0 : std::size_t(length));
    return out;
}

void appendPadded(byteVector &file, const byteVector &payload) {
    file.insert(file.end(), payload.begin(), payload.end());
    file.resize((file.size() + 15) / 16 * 16, 0);
}

// GIM-sized payloads of many lengths, so that workers finish out of submission order.
void fillTheme(p3tTheme &theme) {
    std::uint32_t seed = 1;
    auto next = [&seed](std::uint32_t size) { return patternPayload(size, seed++); };
    theme.infotable.info.name = "parallel";
    theme.infotable.info.authoricon = next(16512);
    theme.infotable.info.preview = next(518528);
    theme.infotable.info.icon = next(16512);
    theme.setable.sound_effects.push_back({"se_cursor", next(3000), next(2000)});
    theme.setable.sound_effects.push_back({"se_ok", {}, next(1000)});
    for (int i = 0; i < 48; ++i) {
        p3tIconElement &icon = theme.icontable.icons.emplace_back();
        icon.src = next(200 + std::uint32_t((i * 7919) % 97) * 2711);
        icon.size = icon.src.size;
        icon.id = "icon_" + std::to_string(i);
    }
    for (int i = 0; i < 3; ++i) {
        p3tPointerElement &pointer = theme.pointertable.pointers.emplace_back();
        pointer.src = next(4224 * std::uint32_t(i + 1));
        pointer.id = "pointer_" + std::to_string(i);
    }
    theme.notification = next(33000);
    theme.bgimagetable.bgimages.push_back({next(40000), next(9000)});
    theme.bgimagetable.bgimages.push_back({{}, next(7000)});
}

}  // namespace

class TestParallelBuild : public QObject {
    Q_OBJECT

private slots:
    void fileEqualsOneCoreAssembly() {
        p3tTheme theme;
        fillTheme(theme);
        const std::string path = scratchPath("parallel.p3t");
        QCOMPARE(p3tBuild(path, theme), 0);
        const byteVector written = readBytes(path);
        QVERIFY(written.size() > 64);
        const std::uint32_t file_table = wordAt(written, 48);
        QVERIFY(file_table <= written.size());

        // Header and tables as written; the payloads in file order, each made on one core.
        byteVector expected(written.begin(), written.begin() + file_table);
        const p3tInfoElement &info = theme.infotable.info;
        for (const p3tGIM *gim : {&info.authoricon, &info.preview, &info.icon})
            appendPadded(expected, oneCoreStream(*gim));
        for (const auto &effect : theme.setable.sound_effects) {
            if (!effect.left.empty())
                appendPadded(expected, toBytes(effect.left));
            if (!effect.right.empty())
                appendPadded(expected, toBytes(effect.right));
        }
        for (const auto &icon : theme.icontable.icons)
            appendPadded(expected, oneCoreStream(icon.src));
        for (const auto &pointer : theme.pointertable.pointers)
            appendPadded(expected, oneCoreStream(pointer.src));
        appendPadded(expected, oneCoreStream(theme.notification));
        for (const auto &pair : theme.bgimagetable.bgimages) {
            if (!pair.hd.empty())
                appendPadded(expected, toBytes(pair.hd));
            if (!pair.sd.empty())
                appendPadded(expected, toBytes(pair.sd));
        }
        QCOMPARE(written.size(), expected.size());
        QVERIFY2(written == expected, "a payload differs from its one-core stream");
    }

    // A process that runs beside others of its kind takes one core: every job then runs on
    // the calling thread, and the cap lifts again.
    void coreLimitNarrowsThePools() {
        const unsigned cores = p3tUsableCores();
        p3tLimitUsableCores(1);
        QCOMPARE(p3tUsableCores(), 1u);
        std::set<std::thread::id> threads;
        std::mutex guard;
        p3tParallelFor(64, [&](std::size_t) {
            const std::lock_guard lock(guard);
            threads.insert(std::this_thread::get_id());
        });
        QCOMPARE(threads, std::set<std::thread::id>{std::this_thread::get_id()});
        p3tLimitUsableCores(cores + 8);
        QCOMPARE(p3tUsableCores(), cores);
        p3tLimitUsableCores(0);
        QCOMPARE(p3tUsableCores(), cores);
    }
};

QTEST_APPLESS_MAIN(TestParallelBuild)
#include "test_parallel_build.moc"
