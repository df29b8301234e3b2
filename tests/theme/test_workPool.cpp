// SPDX-License-Identifier: MIT
#include "theme/workPool.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Once a job has begun (`runs` above 0), lets `go` loose a moment later from a thread of
// its own, so that the job is still running when the test's next call comes.
std::thread releaseOnceBegun(const std::atomic<int> &runs, std::atomic<bool> &go) {
    while (runs.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::thread([&go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        go.store(true);
    });
}

}  // namespace

class TestWorkPool : public QObject {
    Q_OBJECT

private slots:
    // Jobs added in batches while the helpers run are each done once, on no more threads
    // than the helpers asked for and the one that finishes.
    void finishRunsEveryJobOnce_data() {
        QTest::addColumn<int>("helpers");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("more than jobs ever wait") << 64;
    }
    void finishRunsEveryJobOnce() {
        QFETCH(int, helpers);
        constexpr std::size_t count = 300;
        std::vector<std::atomic<int>> runs(count);
        std::mutex guard;
        std::set<std::thread::id> threads;
        workPool pool(
            [&](std::size_t i) {
                runs[i].fetch_add(1);
                const std::lock_guard lock(guard);
                threads.insert(std::this_thread::get_id());
            },
            std::size_t(helpers));
        for (std::size_t added = 0; added < count; added += 30)
            pool.add(30);
        pool.finish();
        for (std::size_t i = 0; i < count; ++i)
            QVERIFY2(runs[i].load() == 1, qPrintable(QString("job %1 ran %2 times").arg(i).arg(runs[i].load())));
        QVERIFY(threads.size() <= std::size_t(helpers) + 1);
        if (helpers == 0)
            QCOMPARE(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    }

    // Without a helper, the thread that waits for a job runs it and the jobs before it, and
    // no job after it; stop() then drops those.
    void waitingRunsTheJobsBefore() {
        std::vector<int> ran;
        workPool pool([&](std::size_t i) { ran.push_back(int(i)); }, 0);
        pool.add(6);
        pool.waitFor(2);
        QCOMPARE(ran, (std::vector<int>{0, 1, 2}));
        pool.waitFor(1);
        QCOMPARE(ran.size(), std::size_t(3));
        pool.stop();
        QCOMPARE(ran, (std::vector<int>{0, 1, 2}));
    }

    // A job that a helper has taken is waited for, not run twice; what it wrote is seen.
    void waitingSeesWhatAHelperMade() {
        std::atomic<bool> go{false};
        std::vector<int> made(2, 0);
        std::atomic<int> runs{0};
        workPool pool(
            [&](std::size_t i) {
                runs.fetch_add(1);
                while (i == 0 && !go.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                made[i] = int(i) + 10;
            },
            1);
        pool.add(1);
        // The helper holds job 0 until it is let go; the wait below must not run it again.
        std::thread release = releaseOnceBegun(runs, go);
        pool.waitFor(0);
        QCOMPARE(made[0], 10);
        pool.add(1);
        pool.waitFor(1);
        QCOMPARE(made[1], 11);
        release.join();
        pool.finish();
        QCOMPARE(runs.load(), 2);
    }

    // stop() lets a running job end and drops those not started; the pool ends its helpers.
    void stopDropsWhatNoneStarted() {
        std::atomic<bool> go{false};
        std::atomic<int> runs{0};
        workPool pool(
            [&](std::size_t) {
                runs.fetch_add(1);
                while (!go.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            1);
        pool.add(50);
        std::thread release = releaseOnceBegun(runs, go);
        pool.stop();
        release.join();
        QCOMPARE(runs.load(), 1);
    }
};

QTEST_APPLESS_MAIN(TestWorkPool)
#include "test_workPool.moc"
