// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What each fuzz target checks for one input, shared with the regression tests that replay
// saved inputs under the normal build. Each returns an empty text when every property held,
// otherwise a short description of the first one that failed.

// p3tRip of the bytes as a file: a status from 0 to 6, a theme left empty on failure, the
// summary read agreeing with it, and for a theme that was read, saving, reading and saving
// again gives the same file.
std::string checkRipBytes(const std::uint8_t *data, std::size_t size);

// uncompressGIMBuffer agrees with a plain streaming inflate of the same bytes, the ceiling
// of uncompressGIMBufferWithin holds, and compressGIMBuffer of the bytes inflates back.
std::string checkInflateBytes(const std::uint8_t *data, std::size_t size);

// getGIMSize and createImageFromGIM of the bytes as a GIM agree with the header and rows,
// and a picture made from it converts back (getImageAsGIM) and exports as the same pixels.
std::string checkGIMBytes(const std::uint8_t *data, std::size_t size);

// decodeVAG of the bytes: frames and samples as the bytes present allow, every departure
// reported, and the decoded samples encode into a file that decodes cleanly.
std::string checkVAGBytes(const std::uint8_t *data, std::size_t size);

// readThemeFolder of a folder made from the bytes (theme.json, then files "NAME\nBYTES",
// parted by zero bytes): it fails naming a file and a reason, or the theme builds and
// reads back; the folder is left as it was.
std::string checkManifestBytes(const std::uint8_t *data, std::size_t size);

// pictureSource::fromData of the bytes and the intake of a slot: a refusal says why, and
// a picture taken has the size asked, alpha, and becomes a GIM of the same pixels; a
// drawing rewritten by confineSVG passes it again.
std::string checkPictureBytes(const std::uint8_t *data, std::size_t size);

// readAudioBytes of the bytes: refused with no samples left, or one or two channels of
// equal length, at a rate from 4000 to 48000 Hz, no longer than the longest sound.
std::string checkAudioBytes(const std::uint8_t *data, std::size_t size);

// A file of a folder named after a slot (the first byte picks which: icon, pointer,
// information picture, sound of both sides or one, VAG, background pair, cursor file, X
// cursor, background cut whole), its bytes the rest, through Import Folder's matching and
// decoding: it matches its slot, and comes back refused with a reason and no payload, or
// with what its slot takes. The first byte may also pick the folder's kept names, whose
// entries must all stay inside the folder and name slots.
std::string checkFolderFileBytes(const std::uint8_t *data, std::size_t size);

// readThumbnailTheme of the bytes as a file: the same status as p3tRip, the same texts and
// elements, of the payloads only those a thumbnail shows (each the whole read's), and the
// menu drawn of what it read.
std::string checkThumbnailBytes(const std::uint8_t *data, std::size_t size);

// A theme read from the bytes, compared as `p3t diff` compares: it differs in nothing from
// itself, and against an empty theme every slot it fills is added, one plain line each.
std::string checkDiffBytes(const std::uint8_t *data, std::size_t size);

// A Qt Gui application on the offscreen platform, which drawings with text need; made
// once, before the first input.
void prepareDrawing();

// A new private folder whose name starts with `prefix`, in memory where /dev/shm is
// there; it is removed with all it holds when the process ends. Aborts when none can be made.
std::string makePrivateFolder(const char *prefix);

// Reading a file prints its diagnostics on standard output; a fuzzer sends them away.
void silenceDiagnostics();

// parseRecoveryNote of the bytes: no note, or one with a valid time that writes and reads
// back as itself.
std::string checkRecoveryNoteBytes(const std::uint8_t *data, std::size_t size);
