// SPDX-License-Identifier: MIT
#include "cli/manifest.h"

#include "media/audio.h"
#include "media/background.h"
#include "media/files.h"
#include "media/folderNames.h"
#include "media/libraryMessages.h"
#include "media/picture.h"
#include "media/themeFields.h"
#include "media/tools.h"
#include "theme/compressionPool.h"
#include "theme/cores.h"
#include "theme/diagnostics.h"
#include "theme/plainFile.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

namespace {

constexpr const char *mediaTooLarge = "is larger than a theme can hold (4 GiB)";

// Why a file of the folder could not be read, as the report says it.
std::string folderReadProblem(const p3tError &error, const std::string &too_large) {
    return error.kind == p3tErrorKind::tooLarge ? too_large : "cannot be read: " + error.reason;
}

// Reads a file that the folder holds, as a build takes it: a plain file, not a link, of
// at most `limit` bytes (`too_large` says why not).
// `bytes` is a byte vector or a payload, which is read straight into.
template <class Into>
p3tStatus readFolderFile(const std::string &path, std::uint64_t limit, const std::string &too_large, Into &bytes) {
    const p3tStatus read = readPlainFile(path, limit, false, bytes);
    if (read)
        return read;
    return p3tError{read.error().kind, path, folderReadProblem(read.error(), too_large)};
}

// What the decoder's library printed while a picture failed, in our own words around it.
std::string decoderSaid(const libraryMessagesCapture &said) {
    const std::string text = said.text();
    return text.empty() ? std::string() : " (the decoder says: " + text + ")";
}

}  // namespace

std::pair<int, int> lineAndColumn(const QByteArray &text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    const qsizetype start = before.lastIndexOf('\n') + 1;
    const int column = int(QString::fromUtf8(before.mid(start)).size()) + 1;
    return {line, column};
}

namespace {

// A key that an object of the JSON text holds twice: the parser keeps the last silently,
// so a manifest edited by hand could lose a field without a word.
struct repeatedKey {
    std::string where;  // as the reader names places: "info.name", "icon[0].id", "theme.info"
    qsizetype offset = -1;  // of the second one; -1 when there is none
};

// Scans `json`, which the parser has taken as valid, for the first repeated key.
repeatedKey firstRepeatedKey(const QByteArray &json) {
    struct level {
        bool object;
        std::string where;
        std::set<QString> keys;
        qsizetype items = 0;
        bool expect_key = true;
    };
    std::vector<level> open;
    std::string next = "theme";  // the place of the value that comes next
    const auto childOf = [](const std::string &parent, const std::string &key) {
        return parent == "theme" ? key : parent + "." + key;
    };
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            open.push_back({c == '{', next, {}, 0, true});
            if (c == '[')
                next = open.back().where + "[0]";
        } else if (c == '}' || c == ']') {
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            level &in = open.back();
            in.expect_key = in.object;
            if (!in.object)
                next = in.where + "[" + std::to_string(++in.items) + "]";
        } else if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i)
                if (json[i] == '\\')
                    ++i;
            if (open.empty() || !open.back().object || !open.back().expect_key)
                continue;
            level &in = open.back();
            in.expect_key = false;
            const QByteArray raw = json.mid(start, i - start + 1);
            // Escapes are read as the parser reads them, so "\u0061" and "a" are one key.
            const QString key = raw.contains('\\')
                                    ? QJsonDocument::fromJson("[" + raw + "]").array().first().toString()
                                    : QString::fromUtf8(raw.mid(1, raw.size() - 2));
            if (!in.keys.insert(key).second)
                return {in.where + "." + key.toStdString(), start};
            next = childOf(in.where, key.toStdString());
        }
    }
    return {};
}

// The names of a table of text fields, with `others` beside them.
template <class Table>
std::set<std::string> keysOf(const Table &texts, std::initializer_list<const char *> others) {
    std::set<std::string> keys(others.begin(), others.end());
    for (const auto &[name, field] : texts)
        keys.insert(name);
    return keys;
}

// Reads the manifest's values, naming the place of the first thing that is wrong.
class manifestReader {
public:
    manifestReader(const std::string &folder, folderReport &report)
        : folder_(folder), manifest_(joinPath(folder, manifestFileName)), report_(report) {}

    folderPictures pictures = folderPictures::deflatedOnly;

    bool failed() const { return !report_.failures.empty(); }

    void fail(const std::string &where, const std::string &message) {
        if (!failed())
            report_.failures.push_back({p3tErrorKind::invalid, manifest_, "\"" + where + "\" " + message});
    }

    // The object at `where`, which may hold only `keys`.
    QJsonObject object(const QJsonValue &value, const std::string &where, const std::set<std::string> &keys) {
        if (!value.isObject()) {
            fail(where, "must be an object");
            return {};
        }
        const QJsonObject result = value.toObject();
        for (auto it = result.begin(); it != result.end(); ++it)
            if (!keys.count(it.key().toStdString()))
                fail(where + "." + it.key().toStdString(), "is not a key of the manifest");
        return result;
    }

    // Hands each object of the array under `key` to `read`, with the place it stands at.
    template <class Read>
    void each(const QJsonObject &parent, const char *key, const std::set<std::string> &keys, Read read) {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined())
            return;
        if (!value.isArray()) {
            fail(key, "must be an array");
            return;
        }
        const QJsonArray items = value.toArray();
        for (qsizetype i = 0; i < items.size() && !failed(); ++i) {
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            read(object(items[i], where, keys), where);
        }
    }

    std::string text(const QJsonObject &object, const char *key, const std::string &where) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return {};
        std::optional<std::string> bytes;
        if (value.isString()) {
            bytes = value.toString().toStdString();
        } else if (value.isObject() && value.toObject().size() == 1 &&
                   value.toObject().value("base64").isString()) {
            const auto decoded = QByteArray::fromBase64Encoding(
                value.toObject().value("base64").toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                bytes = decoded.decoded.toStdString();
        }
        if (!bytes) {
            fail(where + "." + key, "must be a text, or an object holding its bytes as \"base64\"");
            return {};
        }
        // The file ends every text at a zero byte: one inside a text would cut it there and
        // shift every text after it.
        if (bytes->find('\0') != std::string::npos) {
            fail(where + "." + key, "holds a zero byte, which a text of a theme cannot hold");
            return {};
        }
        return *bytes;
    }

    std::uint32_t number(const QJsonObject &object, const char *key, const std::string &where,
                         std::uint32_t fallback = 0) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return fallback;
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > 4294967295.0 || std::floor(number) != number) {
            fail(where + "." + key, "must be a whole number from 0 to 4294967295");
            return 0;
        }
        return std::uint32_t(number);
    }

    // The path of a file named by the manifest, or empty when there is none or it is refused.
    std::string file(const QJsonObject &object, const char *key, const std::string &where) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isString()) {
            fail(where + "." + key, "must be a file name");
            return {};
        }
        const std::string name = value.toString().toStdString();
        // A name is a file inside the folder: nothing that climbs out of it or points elsewhere.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
            name.find('\0') != std::string::npos) {
            fail(where + "." + key, "names \"" + name + "\", which is not a file name inside the folder");
            return {};
        }
        return withKeptName(joinPath(folder_, name), name);
    }

    // A file of the slot's own name that is not there may be one of the maker's names,
    // which the folder's p3t-names.json gives the slot.
    std::string withKeptName(const std::string &path, const std::string &name) {
        if (const p3tStatus there = checkPlainFile(path, false); there || there.error().kind != p3tErrorKind::missing)
            return path;
        if (!names_)
            names_ = readFolderNames(QString::fromStdString(folder_));
        const std::size_t dot = name.rfind('.');
        const QString kept = fileNamedFor(*names_, name.substr(0, dot));
        return kept.isEmpty() ? path : joinPath(folder_, kept.toStdString());
    }

    // The bytes of a media file of the folder. Only plain files inside it are taken: a
    // symbolic link could bring in a file from anywhere, and a pipe could hold the build up.
    template <class Into>
    bool media(const std::string &path, Into &bytes) {
        const p3tStatus read = readFolderFile(path, UINT32_MAX, mediaTooLarge, bytes);
        if (!read)
            report_.failures.push_back(read.error());
        return read.ok();
    }

    p3tBuffer raw(const std::string &path) {
        p3tBuffer bytes;
        if (path.empty() || failed() || !media(path, bytes))
            return {};
        return bytes;
    }

    // Reads the manifest's list of kept GIMs; the files it names are read when used.
    void storedGIMs(const QJsonValue &value) {
        if (value.isUndefined())
            return;
        if (!value.isObject()) {
            fail(storedGIMKey, "must be an object");
            return;
        }
        const QJsonObject list = value.toObject();
        for (auto it = list.begin(); it != list.end() && !failed(); ++it) {
            const std::string where = std::string(storedGIMKey) + "." + it.key().toStdString();
            const QJsonObject entry = object(it.value(), where, {"gim", "png_sha256"});
            const std::string gim = file(entry, "gim", where);
            const QJsonValue hash = entry.value("png_sha256");
            if (!failed() && (gim.empty() || !hash.isString()))
                fail(where, "must name its \"gim\" file and the \"png_sha256\" of its picture");
            stored_[joinPath(folder_, it.key().toStdString())] = {gim, hash.toString()};
        }
    }

    // A VAG file as it is; any other audio file encoded at its own rate (up to 48000 Hz),
    // the side taking its own channel of a stereo file.
    p3tVAG sound(const std::string &path, bool right) {
        if (path.empty() || failed())
            return {};
        // Both sides of an effect usually name one stereo file: it is read and encoded once.
        if (encoded_path_ != path) {
            encoded_path_.clear();
            encoded_.clear();
            p3tResult<std::vector<p3tVAG>> payloads = soundFilePayloads(path, 0, false);
            if (!payloads) {
                const p3tError &error = payloads.error();
                report_.failures.push_back({error.kind, path, error.kind == p3tErrorKind::unusable
                                                                  ? "cannot be used as a sound: " + error.reason
                                                                  : folderReadProblem(error, mediaTooLarge)});
                return {};
            }
            encoded_ = std::move(*payloads);
            encoded_path_ = path;
        }
        const p3tVAG &vag = right ? encoded_.back() : encoded_.front();
        return p3tBuffer::copyOf(vag.bytes(), vag.size);
    }

    // Whole numbers at `key`: `count` of them from `least` to `most`, or none when the key
    // is left out.
    std::optional<std::vector<int>> numbers(const QJsonObject &object, const char *key, const std::string &where,
                                            qsizetype count, int least, int most, const char *shape) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return std::nullopt;
        const QJsonArray items = value.toArray();
        std::vector<int> result;
        for (const QJsonValue &item : items) {
            const double number = item.toDouble(-1);
            if (!item.isDouble() || number < least || number > most || std::floor(number) != number)
                break;
            result.push_back(int(number));
        }
        if (!value.isArray() || items.size() != count || qsizetype(result.size()) != count) {
            fail(where + "." + key, std::string("must be ") + shape + ", each a whole number from " +
                                        std::to_string(least) + " to " + std::to_string(most));
            return std::nullopt;
        }
        return result;
    }

    // "fit": [W, H], the size a picture is drawn or scaled into.
    std::optional<QSize> fit(const QJsonObject &object, const std::string &where) {
        const auto sides = numbers(object, "fit", where, 2, gim_smallest_side, gim_largest_side, "[width, height]");
        if (!sides)
            return std::nullopt;
        return QSize((*sides)[0], (*sides)[1]);
    }

    // A crop [x, y, w, h] in a picture's pixels; none when the key is left out.
    std::optional<QRect> crop(const QJsonObject &object, const char *key, const std::string &where) {
        const auto values = numbers(object, key, where, 4, 0, std::numeric_limits<int>::max(), "[x, y, width, height]");
        if (!values)
            return std::nullopt;
        // The far edges are counted in 64 bits: x + width must still be a pixel column.
        const std::int64_t right = std::int64_t((*values)[0]) + (*values)[2];
        const std::int64_t bottom = std::int64_t((*values)[1]) + (*values)[3];
        if (right > std::numeric_limits<int>::max() || bottom > std::numeric_limits<int>::max()) {
            fail(where + "." + key, "reaches beyond the largest picture (x + width and y + height at most " +
                                        std::to_string(std::numeric_limits<int>::max()) + ")");
            return std::nullopt;
        }
        return QRect((*values)[0], (*values)[1], (*values)[2], (*values)[3]);
    }

    // A picture file of the folder, in any format Qt reads, or a failure noted; its bytes
    // stay in `bytes`.
    pictureSource picture(const std::string &path, std::vector<std::uint8_t> &bytes) {
        if (path.empty() || failed() || !media(path, bytes))
            return {};
        const libraryMessagesCapture said;
        pictureSource source = pictureSource::fromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        if (source.isNull())
            report_.failures.push_back(
                {p3tErrorKind::unusable, path,
                 "cannot be decoded as a picture: " + source.error().reason + decoderSaid(said)});
        return source;
    }

    // A picture made into `gim` as the window makes it: one without alpha taken as an
    // opaque picture, drawn or scaled into `fit` when it is given (an SVG is drawn at its
    // own size otherwise), a PNG with alpha of a templated size taken as it is. The file is
    // read here, in the manifest's order; finishPictures() decodes, converts and deflates
    // the pictures on every core.
    void image(const std::string &path, p3tGIM &gim, std::optional<QSize> fit = std::nullopt) {
        // A GIM file is the slot's bytes as they are: so a damaged one comes back whole.
        if (!fit && path.size() > 4 &&
            QString::fromStdString(path.substr(path.size() - 4)).compare(".gim", Qt::CaseInsensitive) == 0) {
            gim = raw(path);
            return;
        }
        std::vector<std::uint8_t> bytes;
        if (path.empty() || failed() || !media(path, bytes))
            return;
        // The GIM that the picture came from, as long as the picture is unchanged.
        const auto kept = stored_.find(path);
        if (kept != stored_.end() && !fit && pictureHash(bytes) == kept->second.second) {
            std::vector<std::uint8_t> original;
            if (media(kept->second.first, original))
                gim = p3tBuffer::copyOf(original.data(), original.size());
            return;
        }
        maker_.add({path, std::move(bytes), fit, &gim, report_.warnings.size()}, pictures);
    }

    // `field` takes the number at `key`; without one, the byte count of `gim` once it is
    // made, as the editor sets a size.
    void imageSize(const QJsonObject &object, const char *key, const std::string &where,
                   std::uint32_t &field, const p3tGIM &gim) {
        if (object.value(key).isUndefined())
            sizes_.push_back({&field, &gim});
        else
            field = number(object, key, where);
    }

    // Makes every picture read so far into its GIM. The first picture that fails in the
    // manifest's order is the build's failure, as if it had been made where it was read:
    // what the manifest's reading found after it does not count.
    void finishPictures() {
        const std::deque<pictureJob> &made = maker_.finish();
        const std::deque<std::string> &problems = maker_.problems();
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (problems[i].empty())
                continue;
            report_.warnings.resize(made[i].warnings_before);
            report_.failures = {{p3tErrorKind::unusable, made[i].path, problems[i]}};
            break;
        }
        for (const auto &[field, gim] : sizes_)
            *field = gim->size;
        sizes_.clear();
    }

    // A background pair cut from one picture as the window's crop panel cuts it, the
    // frames being the largest centred ones unless the manifest gives them.
    void backgroundFromPicture(const QJsonObject &object, const std::string &where, p3tBGImageElement &pair) {
        if (object.contains("hd") || object.contains("sd")) {
            fail(where, "holds \"picture\" beside \"hd\" or \"sd\": a pair comes from one or the other");
            return;
        }
        const std::string path = file(object, "picture", where);
        const std::optional<QRect> hd = crop(object, "hd_crop", where);
        const std::optional<QRect> sd = crop(object, "sd_crop", where);
        const std::uint32_t quality = number(object, "quality", where, background_default_quality);
        if (quality < 1 || quality > 100)
            fail(where + ".quality", "must be a JPEG quality from 1 to 100");
        std::vector<std::uint8_t> bytes;
        const pictureSource source = picture(path, bytes);
        if (source.isNull() || failed())
            return;
        backgroundCrops crops = defaultCrops(source.size());
        crops.hd = hd.value_or(crops.hd);
        crops.sd = sd.value_or(crops.sd);
        crops.quality = int(quality);
        const p3tResult<backgroundJPEGs> jpegs = makeBackgroundPair(source, crops);
        if (!jpegs) {
            report_.failures.push_back(
                {p3tErrorKind::unusable, path, "cannot be made into a background pair: " + jpegs.error().reason});
            return;
        }
        pair.hd = p3tBuffer::copyOf(jpegs->hd.constData(), std::size_t(jpegs->hd.size()));
        pair.sd = p3tBuffer::copyOf(jpegs->sd.constData(), std::size_t(jpegs->sd.size()));
    }

private:
    struct pictureJob {
        std::string path;
        std::vector<std::uint8_t> bytes;
        std::optional<QSize> fit;
        p3tGIM *gim;
        std::size_t warnings_before;
    };

    // Decodes and converts one picture, and deflates its GIM at once so that the build
    // writes the stream as it is: the same stream that the writer would make of it. Returns
    // why the picture cannot be used, empty when it could.
    static std::string makePicture(pictureJob &job, folderPictures held) {
        const libraryMessagesCapture said;
        const pictureSource source = pictureSource::fromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(job.bytes.data()), qsizetype(job.bytes.size())));
        if (source.isNull())
            return "cannot be decoded as a picture: " + source.error().reason + decoderSaid(said);
        const p3tResult<QImage> taken = intakePicture(source, job.fit);
        job.bytes = {};
        const QSize size = source.size();
        if (!taken && !job.fit && !gimHeaderTemplate(size.width(), size.height()))
            return "is " + sizeText(size).toStdString() +
                   ", a size that has no GIM header template (\"fit\": [width, height] scales it to one)";
        if (!taken)
            return "cannot be made into a picture of the theme: " + taken.error().reason;
        if (!getImageAsGIM(*taken, *job.gim))
            return "cannot be made into a picture of the theme: " + gimRefusal(*taken).error().reason;
        const p3tGIM &made = *job.gim;
        const p3tBuffer stream = compressGIMCopy(made.bytes(), made.size);
        p3tBuffer exact = p3tBuffer::copyOf(stream.bytes(), stream.size);
        if (!exact.empty()) {
            job.gim->keepStoredStream(std::move(exact.data), exact.size);
            // Only what is written is kept: hundreds of large pictures stay small.
            if (held == folderPictures::deflatedOnly)
                job.gim->keepOnlyStoredStream();
        }
        return {};
    }

    // Makes the pictures on every core from the moment the manifest names them, while the
    // manifest's reading goes on with the folder's other files.
    class pictureMaker {
    public:
        pictureMaker() = default;
        pictureMaker(const pictureMaker &) = delete;
        pictureMaker &operator=(const pictureMaker &) = delete;
        ~pictureMaker() { finish(); }

        void add(pictureJob job, folderPictures held) {
            {
                const std::lock_guard lock(mutex_);
                jobs_.push_back(std::move(job));
                problems_.emplace_back();
                held_ = held;
            }
            if (!started_)
                start();
            ready_.notify_one();
        }

        // Waits until every picture added is made; they stay in the order they were added.
        const std::deque<pictureJob> &finish() {
            {
                const std::lock_guard lock(mutex_);
                closed_ = true;
            }
            ready_.notify_all();
            // This thread, done with reading the folder, takes its share of what is left.
            work();
            for (std::thread &thread : threads_)
                thread.join();
            threads_.clear();
            return jobs_;
        }
        // Why each picture cannot be used, empty where it could; after finish().
        const std::deque<std::string> &problems() const { return problems_; }

    private:
        void start() {
            started_ = true;
            try {
                // One core is left to the thread that reads the folder's files meanwhile.
                for (unsigned i = 1; i < p3tUsableCores(); ++i)
                    threads_.emplace_back([this] { work(); });
            } catch (const std::system_error &) {
                // Fewer threads only make the pictures later.
            }
        }

        void work() {
            const diagnosticsQuietHere quiet;
            std::unique_lock lock(mutex_);
            for (;;) {
                ready_.wait(lock, [&] { return next_ < jobs_.size() || closed_; });
                if (next_ >= jobs_.size())
                    return;
                const std::size_t i = next_++;
                pictureJob &job = jobs_[i];  // a deque keeps it in place while others are added
                const folderPictures held = held_;
                lock.unlock();
                std::string problem = makePicture(job, held);
                lock.lock();
                problems_[i] = std::move(problem);
            }
        }

        std::mutex mutex_;
        std::condition_variable ready_;
        std::deque<pictureJob> jobs_;
        std::deque<std::string> problems_;
        std::size_t next_ = 0;
        folderPictures held_ = folderPictures::whole;
        bool closed_ = false;
        bool started_ = false;
        std::vector<std::thread> threads_;
    };

    std::string encoded_path_;  // the sound file that encoded_ holds
    std::vector<p3tVAG> encoded_;
    pictureMaker maker_;
    std::vector<std::pair<std::uint32_t *, const p3tGIM *>> sizes_;
    std::string folder_;
    std::string manifest_;
    folderReport &report_;
    std::optional<folderNames> names_;

    std::map<std::string, std::pair<std::string, QString>> stored_;  // picture: (GIM, hash)
};

}  // namespace

namespace {

// The image readers learn which plugins there are the first time a picture is read, each
// thread waiting for that; it is done on a thread of its own while the manifest is read.
class imageFormatsWarmUp {
public:
    imageFormatsWarmUp() {
        try {
            thread_ = std::thread([] { QImageReader::supportedImageFormats(); });
        } catch (const std::system_error &) {
            // The first picture then learns them, as it would have.
        }
    }
    ~imageFormatsWarmUp() { done(); }
    imageFormatsWarmUp(const imageFormatsWarmUp &) = delete;
    imageFormatsWarmUp &operator=(const imageFormatsWarmUp &) = delete;
    void done() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace

folderReport readThemeFolder(const std::string &folder, p3tTheme &theme, folderPictures pictures) {
    imageFormatsWarmUp formats;
    folderReport report;
    const std::string manifest_path = joinPath(folder, manifestFileName);
    std::vector<std::uint8_t> bytes;
    if (const p3tStatus read = readFolderFile(
            manifest_path, largestManifest,
            "is larger than a manifest can be (" + std::to_string(largestManifest >> 20) + " MiB)", bytes);
        !read) {
        report.failures.push_back(read.error());
        return report;
    }
    const QByteArray json(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    bytes = {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(json, error.offset);
        report.failures.push_back({p3tErrorKind::invalid,
                                   manifest_path + ":" + std::to_string(line) + ":" + std::to_string(column),
                                   "JSON error: " + error.errorString().toStdString()});
        return report;
    }

    if (const repeatedKey twice = firstRepeatedKey(json); twice.offset >= 0) {
        const auto [line, column] = lineAndColumn(json, twice.offset);
        report.failures.push_back({p3tErrorKind::invalid,
                                   manifest_path + ":" + std::to_string(line) + ":" + std::to_string(column),
                                   "\"" + twice.where + "\" is given twice: each key may appear once"});
        return report;
    }

    manifestReader in(folder, report);
    in.pictures = pictures;
    const QJsonObject root = in.object(document.object(), "theme",
                                       {"manifest", "info", "localizedinfo", "se", "icon", "pointer",
                                        "notification", "bgimage", "font", "color", storedGIMKey, keptGIMKey});
    if (!document.isObject())
        in.fail("theme", "must be an object");
    if (in.number(root, "manifest", "theme", 1) != 1)
        in.fail("theme.manifest", "is a manifest version this program does not know (it knows 1)");
    in.storedGIMs(root.value(storedGIMKey));
    // The notes on GIMs kept as they are say only why, for the reader of the folder.
    if (root.contains(keptGIMKey) && !root.value(keptGIMKey).isObject())
        in.fail(keptGIMKey, "must be an object");

    if (root.contains("info")) {
        const QJsonObject info =
            in.object(root.value("info"), "info",
                      keysOf(infoTexts, {"previewsize", "preview", "authoriconsize", "authoricon", "iconsize", "icon"}));
        p3tInfoElement &model = theme.infotable.info;
        for (const auto &[name, field] : infoTexts)
            model.*field = in.text(info, name, "info");
        in.image(in.file(info, "preview", "info"), model.preview);
        in.image(in.file(info, "authoricon", "info"), model.authoricon);
        in.image(in.file(info, "icon", "info"), model.icon);
        // A size that the manifest leaves out is the image's own, as the editor sets it.
        in.imageSize(info, "previewsize", "info", model.previewsize, model.preview);
        in.imageSize(info, "authoriconsize", "info", model.authoriconsize, model.authoricon);
        in.imageSize(info, "iconsize", "info", model.iconsize, model.icon);
    }

    in.each(root, "localizedinfo", keysOf(localizedTexts, {"locale"}),
            [&](const QJsonObject &object, const std::string &where) {
                p3tLocalizedInfoElement record;
                record.locale = in.text(object, "locale", where);
                for (const auto &[name, field] : localizedTexts)
                    record.*field = in.text(object, name, where);
                theme.infotable.localized_infos.push_back(std::move(record));
            });
    in.each(root, "se", {"id", "left", "right"}, [&](const QJsonObject &object, const std::string &where) {
        p3tSoundEffectElement record;
        record.id = in.text(object, "id", where);
        record.left = in.sound(in.file(object, "left", where), false);
        record.right = in.sound(in.file(object, "right", where), true);
        theme.setable.sound_effects.push_back(std::move(record));
    });
    in.each(root, "icon", {"id", "size", "src", "fit"}, [&](const QJsonObject &object, const std::string &where) {
        // In place, so that the picture made later finds its element.
        p3tIconElement &record = theme.icontable.icons.emplace_back();
        record.id = in.text(object, "id", where);
        in.image(in.file(object, "src", where), record.src, in.fit(object, where));
        in.imageSize(object, "size", where, record.size, record.src);
    });
    in.each(root, "pointer", {"id", "base_x", "base_y", "size", "src", "fit"},
            [&](const QJsonObject &object, const std::string &where) {
                p3tPointerElement &record = theme.pointertable.pointers.emplace_back();
                record.id = in.text(object, "id", where);
                record.base_x = in.number(object, "base_x", where);
                record.base_y = in.number(object, "base_y", where);
                in.image(in.file(object, "src", where), record.src, in.fit(object, where));
                in.imageSize(object, "size", where, record.size, record.src);
            });

    if (root.contains("notification") && !in.failed()) {
        const QJsonObject object = in.object(root.value("notification"), "notification", {"size", "src", "fit"});
        in.image(in.file(object, "src", "notification"), theme.notification, in.fit(object, "notification"));
        in.imageSize(object, "size", "notification", theme.notification_size, theme.notification);
    }

    in.each(root, "bgimage", {"hd", "sd", "picture", "hd_crop", "sd_crop", "quality"},
            [&](const QJsonObject &object, const std::string &where) {
        p3tBGImageElement record;
        if (object.contains("picture")) {
            in.backgroundFromPicture(object, where, record);
        } else {
            if (object.contains("hd_crop") || object.contains("sd_crop") || object.contains("quality"))
                in.fail(where, "holds a crop or a quality without the \"picture\" they apply to");
            record.hd = in.raw(in.file(object, "hd", where));
            record.sd = in.raw(in.file(object, "sd", where));
        }
        theme.bgimagetable.bgimages.push_back(std::move(record));
    });

    if (root.contains("font"))
        theme.font_selection = in.number(in.object(root.value("font"), "font", {"selection"}), "selection", "font");
    if (root.contains("color"))
        theme.color_selection =
            in.number(in.object(root.value("color"), "color", {"selection"}), "selection", "color");
    formats.done();
    in.finishPictures();
    return report;
}
