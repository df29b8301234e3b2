// SPDX-License-Identifier: MIT
#pragma once

// Import Folder's reading of a whole theme's files (67 PNG icons of 256x256, 6 PNG pointers
// and 5 stereo WAV sounds, matched and made ready as the editor makes them) beside decoding
// the same files on all cores: "import/folder" and "import/floor_decode_parallel".
void registerImportBenchmarks();
