// SPDX-License-Identifier: MIT
#pragma once

#include "theme/p3t.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

class soundPlayer;

// The effects that the console's menu plays as it is driven.
enum class menuSound { cursor, decide, cancel, option_menu };

// Where the menu's sounds go: the sound player, or a stand-in that tests and benchmarks
// put in its place.
class menuSoundOutput {
public:
    virtual ~menuSoundOutput() = default;
    // Empty when interleaved sound of `channels` at `rate` Hz can be played now; else why not.
    virtual QString unavailable(std::uint32_t rate, int channels) const = 0;
    // Cuts what plays and starts `samples` (interleaved); false when it cannot start.
    virtual bool play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels) = 0;
    virtual void stop() = 0;
};

// The sound player as the menu's output.
class playerSoundOutput : public menuSoundOutput {
public:
    explicit playerSoundOutput(soundPlayer &player) : player_(player) {}
    QString unavailable(std::uint32_t rate, int channels) const override;
    bool play(const std::vector<std::int16_t> &samples, std::uint32_t rate, int channels) override;
    void stop() override;

private:
    soundPlayer &player_;
};

// An effect as it is heard: its left sound in the left channel and its right sound in the
// right one, at the left sound's rate (the right one resampled when its rate differs). A
// side that is missing or no VAG sound is silence in its channel; neither side playable
// gives no samples.
struct stereoSound {
    std::vector<std::int16_t> samples;  // interleaved, left first
    std::uint32_t rate = 0;
};
stereoSound effectSound(const p3tSoundEffectElement &effect);

// The theme's effect that plays for `sound`, found through its editing cursor; null when
// the theme has none.
const p3tSoundEffectElement *menuEffect(menuSound sound);

// Plays the theme's menu sounds on an output, one at a time as a menu does.
class menuSounds {
    Q_DECLARE_TR_FUNCTIONS(menuSounds)

public:
    explicit menuSounds(menuSoundOutput &output) : output_(output) {}

    // Cuts what plays, then starts the theme's `sound`; a missing or silent effect plays
    // nothing. Returns why the effect could not be heard, empty when it plays or when
    // there is nothing to play.
    QString play(menuSound sound);
    void stop() { output_.stop(); }
    // Why the theme's menu sounds cannot be heard on this output, empty when they can
    // (or when the theme has none).
    QString unavailable() const;

    menuSoundOutput &output() const { return output_; }
    // What the status line says for `why_not` (from play or unavailable); empty for empty.
    static QString soundsOff(const QString &why_not);

private:
    menuSoundOutput &output_;
};
