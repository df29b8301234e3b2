// SPDX-License-Identifier: MIT
#include "sound/audioLibraries.h"

// Hands out one constant table of the linked functions, so the lookup never returns null and
// leaves its reason string untouched.
const audioLibraries &linkedAudioLibraries() {
    // Filled by position, so the order must match the struct's fields.
    static constexpr audioLibraries linked{
        sf_open_fd,
        sf_open_virtual,
        sf_close,
        sf_strerror,
        sf_error,
        sf_readf_float,
        sf_write_short,
        src_new,
        src_delete,
        src_process,
        src_simple,
        src_strerror,
        src_float_to_short_array,
        src_short_to_float_array,
    };
    return linked;
}

const audioLibraries *audioLibrariesInUse(std::string &) { return &linkedAudioLibraries(); }
