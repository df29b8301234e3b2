// SPDX-License-Identifier: MIT
#pragma once

// One background pair made from a 24-megapixel photograph (6000x4000, one of Debian's
// desktop backgrounds, decoded before timing) with the largest centred frames, beside a
// plain smooth QImage scale of the whole picture to 1920x1080 and 640x480 and a JPEG
// encode of each at the same quality: "picture/backgroundPair" and
// "picture/floor_scale_encode".
void registerPictureBenchmarks();
