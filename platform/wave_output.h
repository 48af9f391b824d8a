#pragma once

#include "platform/sound.h"

namespace platform {

// What plays the sounds' samples. It lives in the audio module, a library of
// its own that alone links Qt Multimedia and the audio libraries it brings;
// the game loads it at its first sound, so that no start-up pays for them.
// The sounds play on a thread of the module's own, which ends with the output.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Starts playing and returns at once; a sound still playing is cut off.
    // Silent, without error or wait, where the machine has no audio device.
    virtual void play(const WavePcm &pcm) = 0;
};

} // namespace platform

// The audio module's one entry: a new output, which the caller owns.
extern "C" platform::WaveOutput *dadaza_make_wave_output();
using MakeWaveOutput = decltype(&dadaza_make_wave_output);
