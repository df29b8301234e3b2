// SPDX-License-Identifier: MIT
#include "folder/manifest.h"
#include "fuzz/checks.h"
#include "theme/p3t.h"
#include "theme/reasons.h"
#include "theme/storedStreams.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

// The files of a folder with their sizes, to tell that reading it changed nothing.
std::string listing(const std::filesystem::path &folder) {
    std::string text;
    std::error_code ignored;
    // Anything but a regular file is listed with size 0, so a subfolder that appeared would still
    // show by its name.
    for (const auto &entry : std::filesystem::directory_iterator(folder, ignored))
        text += entry.path().filename().string() + ":" +
                std::to_string(entry.is_regular_file(ignored) ? entry.file_size(ignored) : 0) + "\n";
    return text;
}

}  // namespace

std::string checkManifestBytes(const std::uint8_t *data, std::size_t size) {
    static const std::filesystem::path root = makePrivateFolder("p3t-fuzz-manifest");
    const std::filesystem::path folder = root / "theme";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directory(folder);
    // theme.json, then files, each "NAME\nBYTES", all parted by zero bytes.
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    // The first pass runs even on empty input, so theme.json is always attempted. For `{}`, a zero
    // byte, then `a.png`, a newline and `XY`, theme.json gets `{}` and a.png gets `XY`.
    for (bool manifest = true; manifest || !rest.empty(); manifest = false) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        std::string_view part = rest.substr(0, end);
        // `end` is already held to the size, so the last part, which has no zero byte after it,
        // leaves `rest` empty and ends the loop.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        std::string name = "theme.json";
        if (!manifest) {
            // A part without a newline is all name and makes an empty file.
            const std::size_t line = std::min(part.find('\n'), part.size());
            name = std::string(part.substr(0, line));
            part.remove_prefix(std::min(line + 1, part.size()));
            // These names would not make a file directly in the folder; two zero bytes in a row
            // give the empty one. A later part named theme.json is let through and replaces the
            // manifest.
            if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
                continue;
        }
        std::ofstream(folder / name, std::ios::binary).write(part.data(), std::streamsize(part.size()));
    }
    // Taken after the writing, so a name the file system would not accept is simply absent from
    // both listings.
    const std::string before = listing(folder);
    p3tTheme theme;
    p3tStoredStreams streams;
    const folderReport report = readThemeFolder(folder.string(), theme, streams);
    if (listing(folder) != before)
        return "reading the folder changed what it holds";
    for (const folderProblem &problem : report.failures)
        if (problem.file.empty() || reasonText(problem.reason).empty())
            return "a failure names no file or gives no reason";
    // A refusal that names its file and reason is a proper outcome; only a folder read without
    // failures has to build.
    if (!report.failures.empty())
        return {};
    // The built file lies beside the theme folder, not in it, so it never becomes part of what is
    // read.
    const std::string out = (root / "built.p3t").string();
    if (const p3tStatus built = writeTheme(out, theme, &streams); !built)
        return "a folder that was read did not build: " + reasonText(built.error().reason);
    p3tTheme back;
    if (p3tRip(out, back) != 0)
        return "a theme built from a folder cannot be read";
    return {};
}
