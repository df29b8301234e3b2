// SPDX-License-Identifier: MIT
#pragma once

#include "editor/soundPlayer.h"
#include "sound/audioLibraries.h"

#include <memory>

// The editor's audio module (p3t-audio.so, beside the command line's parts): the machine's
// audio output through Qt Multimedia and the functions of libsndfile and libsamplerate.
// The editor loads it when a sound is first played, asked about, made or resampled, so that
// its start does not load those libraries and the many they bring.
struct audioModule {
    const audioLibraries *libraries;
    std::unique_ptr<soundDevice> (*device)();
};

// The module's one entry point, looked up by this name.
inline constexpr char audioModuleEntry[] = "p3t_audio_module";
extern "C" const audioModule *p3t_audio_module();
