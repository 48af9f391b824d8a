#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// A complete RIFF WAVE image held in memory for the whole run.
struct WaveImage {
    QString name;
    QByteArray bytes;
};

// Loads the sound resource ":/sounds/<name>.wav"; an empty image when missing.
WaveImage load_wave_resource(const QString &name);

// Starts playing the image and returns at once; a sound still playing is cut
// off. Silent, without error or wait, where the machine has no audio device.
// The audio module that plays it is loaded at the first sound; where it
// cannot be, the log says so once and every sound stays silent.
void play_wave(const WaveImage &wave);

// The samples of a RIFF WAVE image and their format.
struct WavePcm {
    int sample_rate = 0;
    int channels = 0;
    int bits_per_sample = 0;
    QByteArray samples;
};

// Nothing when the image is not uncompressed 8- or 16-bit PCM, lacks a chunk
// or is cut short.
std::optional<WavePcm> read_wave_pcm(const QByteArray &image);

// Test hooks: while recording, sounds are listed by name instead of played.
namespace sounds {
void set_recording(bool recording);
const std::vector<QString> &played();
void clear();
// The next sound played loads the audio module again, from the first of these
// files that loads; audio_module_places() gives where the game looks for it.
void use_audio_module(const QStringList &places);
QStringList audio_module_places();
// How many times a sound has tried to load the audio module.
int audio_module_loads();
} // namespace sounds

} // namespace platform
