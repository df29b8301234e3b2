// SPDX-License-Identifier: MIT
#include "editor/menuSounds.h"

#include "editor/session.h"
#include "editor/soundPlayer.h"
#include "sound/audio.h"
#include "sound/vag.h"

#include <algorithm>
#include <array>

namespace {
// A side's samples at its own rate; none for a missing side or bytes that are no VAG.
struct sideSamples {
    std::vector<std::int16_t> samples;
    // Zero marks a side that cannot be played; effectSound goes by this, not by the number of
    // samples.
    std::uint32_t rate = 0;
};

sideSamples decodedSide(const p3tVAG &vag) {
    sideSamples side;
    vagSound sound;
    // A decoded sound with a rate of zero is refused too, since its side would otherwise look
    // missing while holding samples.
    if (vag.empty() || !decodeVAG(vag.bytes(), vag.size, sound) || sound.header.sample_rate == 0)
        return side;
    side.samples = std::move(sound.samples);
    side.rate = sound.header.sample_rate;
    return side;
}

// The rate a stereo output is asked about when the theme gives none: the usual one.
constexpr std::uint32_t usual_rate = audioHighestDefaultRate;
}  // namespace

QString playerSoundOutput::unavailable(std::uint32_t rate, int channels) const {
    return player_.unavailable(rate, channels);
}

bool playerSoundOutput::play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels) {
    return player_.play(samples, rate, channels);
}

void playerSoundOutput::stop() { player_.stop(); }

stereoSound effectSound(const p3tSoundEffectElement &effect) {
    sideSamples left = decodedSide(effect.left);
    sideSamples right = decodedSide(effect.right);
    stereoSound sound;
    // The left side's rate wins, and the right side's counts only when the left is unplayable.
    // With 44100 on the left and 22050 on the right, the right side is resampled to 44100.
    sound.rate = left.rate ? left.rate : right.rate;
    if (!sound.rate)
        return sound;
    if (right.rate && right.rate != sound.rate) {
        right.samples = resampleSound(right.samples, right.rate, sound.rate);
        right.rate = sound.rate;
    }
    // Counted after the resampling, so that both lengths are at the same rate. The shorter side is
    // filled up with zeros: 3 samples left and 2 right give 6 in all, the last of them silence.
    const std::size_t frames = std::max(left.samples.size(), right.samples.size());
    sound.samples.assign(frames * 2, 0);
    for (std::size_t i = 0; i < left.samples.size(); ++i)
        sound.samples[2 * i] = left.samples[i];
    for (std::size_t i = 0; i < right.samples.size(); ++i)
        sound.samples[2 * i + 1] = right.samples[i];
    // Sides that decode but hold no samples end up like unplayable ones: no samples and no rate.
    if (frames == 0)
        sound.rate = 0;
    return sound;
}

const p3tSoundEffectElement *menuEffect(menuSound sound) {
    // The element ids that the theme stores for each menu sound.
    static constexpr std::array<std::string_view, 4> ids = {"se_cursor", "se_decide", "se_cancel", "se_optionmenu"};
    // The enum's value is the index, so the ids must stay in the order of menuSound.
    const std::string_view id = ids[std::size_t(sound)];
    for (const auto &slot : sound_effect_slots)
        if (slot.id == id) {
            // The result points at the theme's own element, not at a copy, so it must not be kept
            // past a change that removes or moves that element.
            const p3tSoundEffectPosition &cursor = global_iterators.*slot.member;
            return cursor ? &**cursor : nullptr;
        }
    return nullptr;
}

QString menuSounds::play(menuSound sound) {
    // Comes before the lookup, so a sound without an effect still cuts the one before it.
    output_.stop();
    const p3tSoundEffectElement *effect = menuEffect(sound);
    if (!effect)
        return {};
    const stereoSound heard = effectSound(*effect);
    if (heard.samples.empty())
        return {};
    // Two channels even when one side is missing, because effectSound interleaves both regardless.
    const QString why_not = output_.unavailable(heard.rate, 2);
    if (!why_not.isEmpty())
        return why_not;
    if (!output_.play(heard.samples, heard.rate, 2))
        return tr("The audio output could not start the sound.");
    return {};
}

QString menuSounds::unavailable() const {
    bool any = false;
    // Each effect is asked about at its own rate, as an output may take one rate and refuse
    // another. The first refusal is returned, even if other effects could be heard.
    for (menuSound sound : {menuSound::cursor, menuSound::decide, menuSound::cancel, menuSound::option_menu}) {
        const p3tSoundEffectElement *effect = menuEffect(sound);
        if (!effect)
            continue;
        const stereoSound heard = effectSound(*effect);
        if (heard.samples.empty())
            continue;
        any = true;
        if (QString why_not = output_.unavailable(heard.rate, 2); !why_not.isEmpty())
            return why_not;
    }
    // Without any effect the device alone decides whether a sound could be heard.
    return any ? QString() : output_.unavailable(usual_rate, 2);
}

QString menuSounds::soundsOff(const QString &why_not) {
    return why_not.isEmpty() ? QString() : tr("Sounds are off: %1").arg(why_not);
}
