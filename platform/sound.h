#pragma once

#include <QByteArray>
#include <QString>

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
void play_wave(const WaveImage &wave);

// Test hooks: while recording, sounds are listed by name instead of played.
namespace sounds {
void set_recording(bool recording);
const std::vector<QString> &played();
void clear();
} // namespace sounds

} // namespace platform
