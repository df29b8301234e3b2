// SPDX-License-Identifier: MIT
#include "preview/backgroundCache.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include <QtConcurrent/QtConcurrentRun>

namespace {

// A picture's bytes stand for it: (size, hash of the bytes) and the size it is made for.
using pictureKey = std::tuple<std::uint32_t, std::size_t, int, int>;

pictureKey keyOf(const p3tJPEG &picture, QSize size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(picture.bytes()), qsizetype(picture.size));
    return {picture.size, qHash(bytes, 0x5033), size.width(), size.height()};
}

preparedBackground make(const QByteArray &jpeg, QSize size) {
    preparedBackground made;
    // The decoder makes the picture at the view's size where it can (a JPEG is decoded at a
    // half, a quarter or an eighth of its size): an HD picture never takes its full 8 MiB.
    QBuffer device;
    device.setData(jpeg);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    made.source = reader.size();
    if (made.source.isEmpty())
        return made;
    reader.setScaledSize(size);
    made.stretched = reader.read();
    if (made.stretched.isNull())
        made.source = QSize();
    return made;
}

// A picture asked for and not yet made. The one worker of a request makes its pictures one
// after the other, so that only one decoded picture is ever in the making; one that a later
// request no longer wants is given up before it is started.
struct pendingPicture {
    QByteArray jpeg;
    std::promise<preparedBackground> made;
    std::shared_ptr<std::atomic<bool>> wanted = std::make_shared<std::atomic<bool>>(true);
};

// What a picture given up stands for: whoever still waits for it makes it.
struct notMade {};

struct cacheEntry {
    std::shared_future<preparedBackground> picture;
    std::shared_ptr<std::atomic<bool>> wanted;  // null for one made where it was shown
};

std::mutex cache_mutex;
std::map<pictureKey, cacheEntry> cache;
std::vector<QFuture<void>> workers;

// The workers' own threads: the scaling that a picture's decoding does spreads over Qt's
// shared pool, which it would not from one of that pool's threads.
QThreadPool &workerPool() {
    static QThreadPool pool;
    return pool;
}

void makeInOrder(std::vector<pendingPicture> pending, QSize size) {
    for (pendingPicture &picture : pending) {
        if (!picture.wanted->load()) {
            picture.made.set_exception(std::make_exception_ptr(notMade{}));
            continue;
        }
        try {
            picture.made.set_value(make(picture.jpeg, size));
        } catch (...) {
            picture.made.set_exception(std::current_exception());
        }
        picture.jpeg = QByteArray();
    }
}

// Gives up the pictures of `entries` that are not made yet.
void giveUp(const std::map<pictureKey, cacheEntry> &entries) {
    for (const auto &[key, entry] : entries)
        if (entry.wanted)
            entry.wanted->store(false);
}

// Pictures still being made when the application ends are waited for while Qt's thread
// pool, which their scaling uses, is still there: left to the static destructors they
// would scale into a pool already gone.
void finishPreparing() {
    std::map<pictureKey, cacheEntry> pending;
    std::vector<QFuture<void>> running;
    {
        const std::lock_guard lock(cache_mutex);
        pending.swap(cache);
        running.swap(workers);
        giveUp(pending);
    }
    for (QFuture<void> &worker : running)
        worker.waitForFinished();
}

}  // namespace

void prepareBackgrounds(const std::vector<const p3tJPEG *> &pictures, QSize size) {
    static const bool finished_with_application = [] {
        qAddPostRoutine(finishPreparing);
        return true;
    }();
    (void)finished_with_application;
    std::map<pictureKey, cacheEntry> wanted;
    std::map<pictureKey, cacheEntry> dropped;
    std::vector<pendingPicture> pending;
    std::vector<QFuture<void>> finished;
    const std::lock_guard lock(cache_mutex);
    for (const p3tJPEG *picture : pictures) {
        if (!picture || picture->empty())
            continue;
        const pictureKey key = keyOf(*picture, size);
        if (wanted.count(key))
            continue;
        const auto found = cache.find(key);
        if (found != cache.end()) {
            wanted.emplace(key, found->second);
            cache.erase(found);
            continue;
        }
        pendingPicture &added = pending.emplace_back();
        added.jpeg = QByteArray(reinterpret_cast<const char *>(picture->bytes()), qsizetype(picture->size));
        wanted.emplace(key, cacheEntry{added.made.get_future().share(), added.wanted});
    }
    giveUp(cache);
    dropped.swap(cache);
    // Workers that are done are let go; each has only given up or made its pictures.
    for (auto worker = workers.begin(); worker != workers.end();) {
        if (worker->isFinished()) {
            finished.push_back(std::move(*worker));
            worker = workers.erase(worker);
        } else {
            ++worker;
        }
    }
    if (!pending.empty()) {
        auto batch = std::make_shared<std::vector<pendingPicture>>(std::move(pending));
        workers.push_back(QtConcurrent::run(&workerPool(), [batch, size] { makeInOrder(std::move(*batch), size); }));
    }
    cache = std::move(wanted);
}

preparedBackground preparedBackgroundOf(const p3tJPEG &picture, QSize size) {
    if (picture.empty())
        return {};
    const pictureKey key = keyOf(picture, size);
    std::shared_future<preparedBackground> prepared;
    {
        const std::lock_guard lock(cache_mutex);
        const auto found = cache.find(key);
        if (found != cache.end())
            prepared = found->second.picture;
    }
    if (prepared.valid()) {
        try {
            return prepared.get();
        } catch (const notMade &) {
        } catch (const std::future_error &) {
            // Its worker went before making it.
        }
    }
    preparedBackground made =
        make(QByteArray::fromRawData(reinterpret_cast<const char *>(picture.bytes()), qsizetype(picture.size)), size);
    // Kept as prepared, so that asking to prepare the picture shown does not make it again.
    std::promise<preparedBackground> kept;
    kept.set_value(made);
    {
        const std::lock_guard lock(cache_mutex);
        cache.insert_or_assign(key, cacheEntry{kept.get_future().share(), nullptr});
    }
    return made;
}

bool isBackgroundPrepared(const p3tJPEG &picture, QSize size) {
    if (picture.empty())
        return false;
    const std::lock_guard lock(cache_mutex);
    return cache.count(keyOf(picture, size)) != 0;
}

void settleBackgrounds() {
    std::map<pictureKey, cacheEntry> pending;
    {
        const std::lock_guard lock(cache_mutex);
        pending = cache;
    }
    for (auto &[key, entry] : pending)
        entry.picture.wait();
}

void forgetBackgrounds() {
    std::map<pictureKey, cacheEntry> dropped;
    {
        const std::lock_guard lock(cache_mutex);
        giveUp(cache);
        dropped.swap(cache);
    }
}
