// SPDX-License-Identifier: MIT
#pragma once

#include <samplerate.h>
#include <sndfile.h>

#include <string>

// The functions of libsndfile and libsamplerate that the audio files are read, written and
// resampled with, as one table. A program either links them (p3t_audio_linked) or, as the
// editor does, takes them from its audio module when a sound is first made, so that it
// starts without loading them.
struct audioLibraries {
    decltype(&sf_open_fd) open_fd;
    decltype(&sf_open_virtual) open_virtual;
    decltype(&sf_close) close;
    decltype(&sf_strerror) strerror;
    decltype(&sf_error) error;
    decltype(&sf_readf_float) readf_float;
    decltype(&sf_write_short) write_short;
    decltype(&::src_new) new_resampler;
    decltype(&::src_delete) delete_resampler;
    decltype(&::src_process) resample;
    decltype(&::src_simple) resample_whole;
    decltype(&::src_strerror) resampler_error;
    decltype(&src_float_to_short_array) float_to_short;
    decltype(&src_short_to_float_array) short_to_float;
};

// The table in use, the same for the whole run; null when the libraries could not be
// loaded, with the loader's own words in `why_not`.
const audioLibraries *audioLibrariesInUse(std::string &why_not);

// The table of the linked libraries, for the audio module to hand on.
const audioLibraries &linkedAudioLibraries();
