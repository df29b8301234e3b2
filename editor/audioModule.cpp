// SPDX-License-Identifier: MIT
// The entry point of the audio module; everything else in it comes from the libraries it links.
#include "editor/audioModule.h"

extern "C" __attribute__((visibility("default"))) const audioModule *p3t_audio_module() {
    static const audioModule module{&linkedAudioLibraries(), machineSoundDevice};
    return &module;
}
