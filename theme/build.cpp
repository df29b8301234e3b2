#include "p3t.h"

#include "bytes.h"
#include "gim.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

p3tStringTable strings;
p3tStringTable ids;
std::map<std::uint32_t, std::uint32_t> idParents;
p3tElementTable elements;
std::uint32_t element_offset = 0;
std::uint32_t string_offset = 0;
std::uint32_t ids_offset = 0;
std::uint32_t file_offset = 0;

namespace {

p3tBuffer compressCopy(const std::uint8_t *bytes, std::uint32_t count) {
    p3tBuffer copy;
    try {
        copy = p3tBuffer::allocate(compressGIMBound(count));
    } catch (const std::bad_alloc &) {
        return {};
    }
    const int stored = compressGIMBuffer(bytes, count, copy.bytes(), copy.size);
    if (stored < 0)
        return {};
    copy.size = std::uint32_t(stored);
    return copy;
}

// The GIM payloads of one build, compressed on all cores while the tree is built and the
// file is written. Jobs are taken in file order, so the writer mostly finds the next
// payload ready; each stream is what a one-core build makes, so the file is the same.
class Compressions {
public:
    ~Compressions() { finish(); }

    void start(const p3tTheme &theme) {
        finish();
        sources_.clear();
        job_of_.clear();
        for (const p3tGIM *gim : themeGIMs(theme))
            if (job_of_.emplace(gim->bytes(), sources_.size()).second)
                sources_.push_back(gim);

        results_ = std::vector<p3tBuffer>(sources_.size());
        done_ = std::vector<char>(sources_.size(), 0);
        next_ = 0;
        const std::size_t workers =
            std::min<std::size_t>(p3tUsableCores(), sources_.size());
        try {
            for (std::size_t i = 0; i < workers; ++i)
                pool_.emplace_back([this] { work(); });
        } catch (const std::system_error &) {
            // Fewer threads only make the build slower; take() compresses what none took.
        }
    }

    // The job of the payload whose bytes start at `bytes`, if one was started.
    std::optional<std::size_t> jobOf(const std::uint8_t *bytes) const {
        const auto found = job_of_.find(bytes);
        if (found == job_of_.end())
            return std::nullopt;
        return found->second;
    }

    // Waits for job `i` and hands over its stream (empty when it could not be made).
    p3tBuffer take(std::size_t i) {
        if (pool_.empty()) {
            results_[i] = compressCopy(sources_[i]->bytes(), sources_[i]->size);
            return std::move(results_[i]);
        }
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return done_[i] != 0; });
        return std::move(results_[i]);
    }

    // Stops the workers once the jobs in hand are done; the rest are dropped.
    void finish() {
        next_ = sources_.size();
        for (auto &thread : pool_)
            thread.join();
        pool_.clear();
        results_.clear();
        job_of_.clear();
    }

private:
    void work() {
        for (std::size_t i; (i = next_.fetch_add(1)) < sources_.size();) {
            p3tBuffer stream = compressCopy(sources_[i]->bytes(), sources_[i]->size);
            {
                const std::lock_guard lock(mutex_);
                results_[i] = std::move(stream);
                done_[i] = 1;
            }
            ready_.notify_all();
        }
    }

    std::vector<const p3tGIM *> sources_;
    std::unordered_map<const std::uint8_t *, std::size_t> job_of_;
    std::vector<p3tBuffer> results_;
    std::vector<char> done_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::thread> pool_;
};

Compressions compressions;

// GIM attributes of the tree whose streams are still being made: (element offset,
// attribute index) to the job that makes it. Their offsets and lengths are set when the
// file is written.
std::map<std::pair<std::uint32_t, std::size_t>, std::size_t> pending;

void resetWriter() {
    pending.clear();
    elements.clear();
    strings.clear();
    ids.clear();
    idParents.clear();
    element_offset = 0;
    string_offset = 0;
    ids_offset = 0;
    file_offset = 0;
}

void appendAttribute(p3tElement &element, p3tAttribute attribute) {
    element.attributes.push_back(std::move(attribute));
    element_offset += p3tAttributeRecordSize;
}

// Links `child` as the last child of `parent`, after `previous` when there is one.
void linkUnder(p3tElement &parent, p3tElement *previous, p3tElement &child) {
    if (previous)
        previous->next_sibling = child.offset;
    else
        parent.first_child = child.offset;
    parent.last_child = child.offset;
}

bool hasText(const p3tLocalizedInfoElement &record) {
    return !record.comment.empty() || !record.name.empty() || !record.author.empty() ||
           !record.url.empty() || !record.version.empty() || !record.genre.empty();
}

void buildFile(p3tElement &element, const char *name, const p3tBuffer &payload) {
    buildFileAttribute(element, name, payload.bytes(), payload.size);
}

void buildTree(const p3tTheme &theme) {
    p3tElement &root = buildElement("theme", p3tNone, p3tNone);
    p3tElement &infotable = buildElement("infotable", root.offset, p3tNone);
    root.first_child = infotable.offset;
    p3tElement &info_element = buildElement("info", infotable.offset, p3tNone);
    infotable.first_child = infotable.last_child = info_element.offset;

    const p3tInfoElement &info = theme.infotable.info;
    buildStringAttribute(info_element, "comment", info.comment);
    if (!info.preview.empty())
        buildIntegerAttribute(info_element, "previewsize", info.previewsize);
    buildStringAttribute(info_element, "name", info.name);
    buildStringAttribute(info_element, "author", info.author);
    buildStringAttribute(info_element, "url", info.url);
    if (!info.authoricon.empty()) {
        buildIntegerAttribute(info_element, "authoriconsize", info.authoriconsize);
        buildFile(info_element, "authoricon", info.authoricon);
    }
    if (!info.icon.empty())
        buildIntegerAttribute(info_element, "iconsize", info.iconsize);
    buildStringAttribute(info_element, "version", info.version);
    buildStringAttribute(info_element, "mtime", info.mtime);
    buildStringAttribute(info_element, "genre", info.genre);
    if (!info.preview.empty())
        buildFile(info_element, "preview", info.preview);
    if (!info.icon.empty())
        buildFile(info_element, "icon", info.icon);

    p3tElement *previous = &info_element;
    for (const auto &record : theme.infotable.localized_infos) {
        if (!hasText(record))
            continue;
        p3tElement &localized = buildElement("localizedinfo", infotable.offset, previous->offset);
        linkUnder(infotable, previous, localized);
        buildIdAttribute(localized, "locale", record.locale);
        buildStringAttribute(localized, "comment", record.comment);
        buildStringAttribute(localized, "name", record.name);
        buildStringAttribute(localized, "author", record.author);
        buildStringAttribute(localized, "url", record.url);
        buildStringAttribute(localized, "version", record.version);
        buildStringAttribute(localized, "genre", record.genre);
        previous = &localized;
    }

    p3tElement &setable = buildElement("setable", root.offset, infotable.offset);
    infotable.next_sibling = setable.offset;
    previous = nullptr;
    for (const auto &effect : theme.setable.sound_effects) {
        if (effect.left.empty() && effect.right.empty())
            continue;
        p3tElement &se = buildElement("se", setable.offset, previous ? previous->offset : p3tNone);
        linkUnder(setable, previous, se);
        if (!effect.left.empty() && !effect.right.empty()) {
            buildFile(se, "left", effect.left);
            buildIdAttribute(se, "id", effect.id);
            buildFile(se, "right", effect.right);
        } else {
            buildFile(se, "src", effect.left.empty() ? effect.right : effect.left);
            buildIdAttribute(se, "id", effect.id);
        }
        previous = &se;
    }

    p3tElement &icontable = buildElement("icontable", root.offset, setable.offset);
    setable.next_sibling = icontable.offset;
    previous = nullptr;
    for (const auto &icon : theme.icontable.icons) {
        if (icon.src.empty())
            continue;
        p3tElement &e = buildElement("icon", icontable.offset, previous ? previous->offset : p3tNone);
        linkUnder(icontable, previous, e);
        buildFile(e, "src", icon.src);
        buildIdAttribute(e, "id", icon.id);
        buildIntegerAttribute(e, "size", icon.size);
        previous = &e;
    }

    p3tElement &pointertable = buildElement("pointertable", root.offset, icontable.offset);
    icontable.next_sibling = pointertable.offset;
    previous = nullptr;
    for (const auto &pointer : theme.pointertable.pointers) {
        if (pointer.src.empty())
            continue;
        p3tElement &e =
            buildElement("pointer", pointertable.offset, previous ? previous->offset : p3tNone);
        linkUnder(pointertable, previous, e);
        buildIntegerAttribute(e, "base_x", pointer.base_x);
        buildFile(e, "src", pointer.src);
        buildIntegerAttribute(e, "size", pointer.size);
        buildIdAttribute(e, "id", pointer.id);
        buildIntegerAttribute(e, "base_y", pointer.base_y);
        previous = &e;
    }

    p3tElement *before_backgrounds = &pointertable;
    if (!theme.notification.empty()) {
        p3tElement &n = buildElement("notification", root.offset, pointertable.offset);
        pointertable.next_sibling = n.offset;
        buildFile(n, "src", theme.notification);
        buildIntegerAttribute(n, "size", theme.notification_size);
        before_backgrounds = &n;
    }

    p3tElement &bgimagetable = buildElement("bgimagetable", root.offset, before_backgrounds->offset);
    before_backgrounds->next_sibling = bgimagetable.offset;
    previous = nullptr;
    for (const auto &pair : theme.bgimagetable.bgimages) {
        if (pair.hd.empty() && pair.sd.empty())
            continue;
        p3tElement &e =
            buildElement("bgimage", bgimagetable.offset, previous ? previous->offset : p3tNone);
        linkUnder(bgimagetable, previous, e);
        if (!pair.hd.empty())
            buildFile(e, "hd", pair.hd);
        if (!pair.sd.empty())
            buildFile(e, "sd", pair.sd);
        previous = &e;
    }

    p3tElement &font = buildElement("font", root.offset, bgimagetable.offset);
    bgimagetable.next_sibling = font.offset;
    buildIntegerAttribute(font, "selection", theme.font_selection);
    p3tElement &color = buildElement("color", root.offset, font.offset);
    font.next_sibling = color.offset;
    root.last_child = color.offset;
    buildIntegerAttribute(color, "selection", theme.color_selection);
}

// The whole file goes to a temporary file beside the target, which replaces the target
// only once every byte is written and flushed.
class AtomicFile {
public:
    explicit AtomicFile(const std::string &path) : path_(path), temporary_(path + ".XXXXXX") {
        const int fd = mkstemp(temporary_.data());
        if (fd < 0)
            return;
        // mkstemp makes the file private; give it the mode that a plain create would.
        struct stat existing;
        mode_t mode;
        if (stat(path.c_str(), &existing) == 0) {
            mode = existing.st_mode & 07777;
        } else {
            const mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        fchmod(fd, mode);
        file_ = fdopen(fd, "wb");
        if (!file_) {
            close(fd);
            unlink(temporary_.c_str());
        }
    }
    ~AtomicFile() {
        if (file_) {
            std::fclose(file_);
            unlink(temporary_.c_str());
        }
    }
    bool open() const { return file_ != nullptr; }

    void write(const void *bytes, std::size_t count) {
        if (ok_ && count && std::fwrite(bytes, 1, count, file_) != count)
            ok_ = false;
        written_ += count;
    }
    void writeWord(std::uint32_t word) {
        std::uint8_t raw[4];
        writeBE32(raw, word);
        write(raw, 4);
    }
    void padTo(std::uint64_t position) {
        static const std::uint8_t zeros[16] = {};
        while (written_ < position)
            write(zeros, std::min<std::uint64_t>(16, position - written_));
    }
    std::uint64_t written() const { return written_; }
    // Goes on writing at `position`; bytes skipped over are filled in later.
    void seek(std::uint64_t position) {
        if (ok_ && fseeko(file_, off_t(position), SEEK_SET) != 0)
            ok_ = false;
        written_ = position;
    }

    bool commit() {
        bool ok = ok_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
        ok = std::fclose(file_) == 0 && ok;
        file_ = nullptr;
        if (ok && std::rename(temporary_.c_str(), path_.c_str()) == 0)
            return true;
        unlink(temporary_.c_str());
        return false;
    }

private:
    std::string path_;
    std::string temporary_;
    std::FILE *file_ = nullptr;
    bool ok_ = true;
    std::uint64_t written_ = 0;
};

// What writeFile gives when a stream still being made could not be made: the tree has
// a place for it, so the build starts again without it.
constexpr int streamMissing = 2;

// Writes the payloads first, each as soon as it is ready, then the header and tables in
// front of them; their sizes do not depend on the payloads' compressed lengths.
int writeFile(const std::string &path) {
    AtomicFile out(path);
    if (!out.open())
        return 1;
    p3tHeader header;
    header.magic = p3tMagic;
    header.format_version = p3tFormatVersion;
    header.element_table_offset = p3tHeaderSize;
    header.element_table_size = element_offset;
    header.id_table_offset = align16(p3tHeaderSize + element_offset);
    header.id_table_size = ids_offset;
    header.string_table_offset = align16(header.id_table_offset + ids_offset);
    header.string_table_size = string_offset;
    header.file_table_offset = align16(header.string_table_offset + string_offset);
    header.spare_table1_offset = header.file_table_offset;
    header.spare_table2_offset = header.file_table_offset;

    out.seek(header.file_table_offset);
    file_offset = 0;
    for (auto &[offset, element] : elements) {
        std::size_t i = 0;
        for (auto &attribute : element.attributes) {
            const std::size_t index = i++;
            if (attribute.type != p3tFileType)
                continue;
            const auto job = pending.find({offset, index});
            if (job != pending.end()) {
                attribute.owned = compressions.take(job->second);
                if (attribute.owned.empty())
                    return streamMissing;
                attribute.data = attribute.owned.bytes();
                attribute.data_size = attribute.owned.size;
                attribute.length = attribute.data_size;
            }
            attribute.value = file_offset;
            out.write(attribute.data, attribute.data_size);
            file_offset = align16(file_offset + attribute.data_size);
            out.padTo(std::uint64_t(header.file_table_offset) + file_offset);
            if (attribute.payload_kind == p3tCompressedGIM) {
                attribute.owned.release();
                attribute.data = nullptr;
            }
        }
    }
    header.file_table_size = file_offset;

    out.seek(0);
    for (std::uint32_t word :
         {header.magic, header.format_version, header.element_table_offset,
          header.element_table_size, header.id_table_offset, header.id_table_size,
          header.string_table_offset, header.string_table_size, header.spare_table1_offset,
          header.spare_table1_size, header.spare_table2_offset, header.spare_table2_size,
          header.file_table_offset, header.file_table_size, header.reserved0, header.reserved1})
        out.writeWord(word);

    for (auto &[offset, element] : elements) {
        element.attribute_count = std::uint32_t(element.attributes.size());
        for (std::uint32_t word : {element.name, element.attribute_count, element.parent,
                                   element.prev_sibling, element.next_sibling,
                                   element.first_child, element.last_child})
            out.writeWord(word);
        for (const auto &attribute : element.attributes)
            for (std::uint32_t word :
                 {attribute.name, attribute.type, attribute.value, attribute.length})
                out.writeWord(word);
    }
    out.padTo(header.id_table_offset);
    for (const auto &[offset, text] : ids) {
        out.writeWord(idParents[offset]);
        out.write(text.c_str(), text.size() + 1);
    }
    out.padTo(header.string_table_offset);
    for (const auto &[offset, text] : strings)
        out.write(text.c_str(), text.size() + 1);
    out.padTo(header.file_table_offset);
    return out.commit() ? 0 : 1;
}

}  // namespace

std::uint32_t buildString(const std::string &text) {
    for (const auto &[offset, stored] : strings)
        if (stored == text)
            return offset;
    const std::uint32_t offset = string_offset;
    strings.emplace(offset, text);
    string_offset += std::uint32_t(text.size()) + 1;
    return offset;
}

p3tElement &buildElement(const std::string &name, std::uint32_t parent, std::uint32_t prev_sibling) {
    p3tElement element;
    element.name = buildString(name);
    element.parent = parent;
    element.prev_sibling = prev_sibling;
    element.offset = element_offset;
    p3tElement &stored = elements.emplace(element_offset, std::move(element)).first->second;
    element_offset += p3tElementRecordSize;
    return stored;
}

void buildIntegerAttribute(p3tElement &element, const std::string &name, std::uint32_t number) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tIntegerType;
    attribute.value = number;
    appendAttribute(element, std::move(attribute));
}

void buildFloatAttribute(p3tElement &element, const std::string &name, float number) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tFloatType;
    std::memcpy(&attribute.value, &number, sizeof number);
    appendAttribute(element, std::move(attribute));
}

void buildStringAttribute(p3tElement &element, const std::string &name, const std::string &text) {
    if (text.empty())
        return;
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tStringType;
    attribute.value = buildString(text);
    attribute.length = std::uint32_t(text.size());
    appendAttribute(element, std::move(attribute));
}

void buildIdAttribute(p3tElement &element, const std::string &name, const std::string &text) {
    if (text.empty())
        return;
    p3tAttribute attribute;
    attribute.name = buildString(name);
    attribute.type = p3tIdType;
    attribute.value = ids_offset;
    ids[ids_offset] = text;
    idParents[ids_offset] = element.offset;
    ids_offset += std::uint32_t(text.size()) + 5;
    appendAttribute(element, std::move(attribute));
}

void buildFileAttribute(p3tElement &element, const std::string &name, const std::uint8_t *bytes,
                        std::uint32_t count) {
    p3tAttribute attribute;
    attribute.name = buildString(name);
    const auto element_name = strings.find(element.name);
    const std::string kind = element_name == strings.end() ? std::string() : element_name->second;
    if (kind == "bgimage" || kind == "se") {
        attribute.payload_kind = kind == "bgimage" ? p3tRawBackground : p3tRawSound;
        attribute.data = bytes;
        attribute.data_size = count;
    } else {
        attribute.payload_kind = p3tCompressedGIM;
        if (const auto job = compressions.jobOf(bytes)) {
            // Its stream is being made on another core; the writer places it.
            attribute.type = p3tFileType;
            pending.emplace(std::pair{element.offset, element.attributes.size()}, *job);
            appendAttribute(element, std::move(attribute));
            return;
        }
        attribute.owned = compressCopy(bytes, count);
        // A copy that could not be made leaves the attribute out; its name stays interned.
        if (attribute.owned.empty())
            return;
        attribute.data = attribute.owned.bytes();
        attribute.data_size = attribute.owned.size;
    }
    attribute.type = p3tFileType;
    attribute.value = file_offset;
    attribute.length = attribute.data_size;
    file_offset = align16(file_offset + attribute.data_size);
    appendAttribute(element, std::move(attribute));
}

int p3tBuild(const std::string &path, const p3tTheme &theme) {
    resetWriter();
    compressions.start(theme);
    buildTree(theme);
    int status = writeFile(path);
    compressions.finish();
    if (status == streamMissing) {
        // A stream could not be made: build again on this core, leaving out what fails.
        resetWriter();
        buildTree(theme);
        status = writeFile(path);
    }
    pending.clear();
    // Compressed copies are released whether or not the file was written.
    for (auto &[offset, element] : elements)
        for (auto &attribute : element.attributes)
            if (attribute.payload_kind == p3tCompressedGIM && attribute.type == p3tFileType) {
                attribute.owned.release();
                attribute.data = nullptr;
            }
    return status;
}
