#include "platform/sound.h"

#include <QFile>

namespace platform {

namespace {

struct SoundState {
    bool recording = false;
    std::vector<QString> played;
};

SoundState &sound_state()
{
    static SoundState state;
    return state;
}

} // namespace

WaveImage load_wave_resource(const QString &name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {name, {}};
    }
    return {name, file.readAll()};
}

void play_wave(const WaveImage &wave)
{
    auto &state = sound_state();
    if (state.recording) {
        state.played.push_back(wave.name);
        return;
    }
}

namespace sounds {

void set_recording(bool recording)
{
    sound_state().recording = recording;
}

const std::vector<QString> &played()
{
    return sound_state().played;
}

void clear()
{
    sound_state().played.clear();
}

} // namespace sounds

} // namespace platform
