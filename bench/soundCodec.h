#pragma once

// VAG encoding and decoding of one second of 48 kHz sound, beside a memcpy of the same
// PCM, each with its rate in samples per second: "vag/encodeVAG", "vag/decodeVAG" and
// "vag/floor_memcpy".
void registerSoundBenchmarks();
