// SPDX-License-Identifier: MIT
#include "preview/backgroundCache.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>

#include <future>
#include <system_error>
#include <tuple>
#include <map>
#include <mutex>
#include <utility>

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

std::mutex cache_mutex;
std::map<pictureKey, std::shared_future<preparedBackground>> cache;

// Pictures still being made when the application ends are waited for while Qt's thread
// pool, which their scaling uses, is still there: left to the static destructors they
// would scale into a pool already gone.
void finishPreparing() {
    std::map<pictureKey, std::shared_future<preparedBackground>> pending;
    {
        const std::lock_guard lock(cache_mutex);
        pending.swap(cache);
    }
    pending.clear();
}

}  // namespace

void prepareBackgrounds(const std::vector<const p3tJPEG *> &pictures, QSize size) {
    static const bool finished_with_application = [] {
        qAddPostRoutine(finishPreparing);
        return true;
    }();
    (void)finished_with_application;
    std::map<pictureKey, std::shared_future<preparedBackground>> wanted;
    std::map<pictureKey, std::shared_future<preparedBackground>> dropped;
    {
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
                continue;
            }
            QByteArray jpeg(reinterpret_cast<const char *>(picture->bytes()), qsizetype(picture->size));
            try {
                wanted.emplace(key, std::async(std::launch::async, make, std::move(jpeg), size).share());
            } catch (const std::system_error &) {
                // No thread to be had: the picture is made when it is shown.
            }
        }
        dropped.swap(cache);
        cache = wanted;
    }
    // Pictures still being made are waited for here, outside the lock.
    dropped.clear();
}

preparedBackground preparedBackgroundOf(const p3tJPEG &picture, QSize size) {
    if (picture.empty())
        return {};
    std::shared_future<preparedBackground> prepared;
    {
        const std::lock_guard lock(cache_mutex);
        const auto found = cache.find(keyOf(picture, size));
        if (found != cache.end())
            prepared = found->second;
    }
    if (prepared.valid())
        return prepared.get();
    return make(QByteArray::fromRawData(reinterpret_cast<const char *>(picture.bytes()), qsizetype(picture.size)),
                size);
}

void settleBackgrounds() {
    std::map<pictureKey, std::shared_future<preparedBackground>> pending;
    {
        const std::lock_guard lock(cache_mutex);
        pending = cache;
    }
    for (auto &[key, prepared] : pending)
        prepared.wait();
}

void forgetBackgrounds() {
    std::map<pictureKey, std::shared_future<preparedBackground>> dropped;
    {
        const std::lock_guard lock(cache_mutex);
        dropped.swap(cache);
    }
}
