#include "platform/music.h"

namespace platform {

struct MidiMusic::Engine {
    QString path;
    bool playing = false;
};

MidiMusic::MidiMusic() = default;
MidiMusic::~MidiMusic() = default;

bool MidiMusic::open(const QString &path, QString *error)
{
    (void)error;
    engine_ = std::make_unique<Engine>();
    engine_->path = path;
    return true;
}

void MidiMusic::play()
{
    if (engine_) {
        engine_->playing = true;
    }
}

void MidiMusic::stop()
{
    if (engine_) {
        engine_->playing = false;
    }
}

void MidiMusic::close()
{
    engine_.reset();
}

bool MidiMusic::is_open() const
{
    return static_cast<bool>(engine_);
}

bool MidiMusic::is_playing() const
{
    return engine_ && engine_->playing;
}

} // namespace platform
