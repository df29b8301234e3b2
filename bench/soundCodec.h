// SPDX-License-Identifier: MIT
#pragma once

// VAG encoding and decoding of one second of 48 kHz sound, beside a memcpy of the same
// PCM, each with its rate in samples per second: "vag/encodeVAG", "vag/decodeVAG" and
// "vag/floor_memcpy"; and a minute of stereo encoded with its channels side by side beside
// the decoder run as often as the encoder's search decodes, one channel a core:
// "vag/encodeVAG_stereo_60s" and "vag/floor_decode_x65_stereo_60s".
void registerSoundBenchmarks();
