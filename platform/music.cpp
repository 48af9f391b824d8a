#include "platform/music.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(music_log, "dadaza.music", QtInfoMsg)

template <auto release> struct Release {
    template <typename Handle> void operator()(Handle *handle) const { release(handle); }
};

using Settings = std::unique_ptr<fluid_settings_t, Release<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Release<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Release<delete_fluid_player>>;
using AudioDriver = std::unique_ptr<fluid_audio_driver_t, Release<delete_fluid_audio_driver>>;

void log_to_debug(int level, const char *message, void *)
{
    qCDebug(music_log) << "FluidSynth" << level << message;
}

// FluidSynth reports a missing audio device as an error on stderr, but the
// game plays on without one: its messages go to the debug log only.
void quiet_fluidsynth_log()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, log_to_debug, nullptr);
        }
    });
}

// PulseAudio first: it is the desktop's sound server (PipeWire answers it
// too). ALSA only where there is a sound card, or it complains on stderr.
std::vector<const char *> audio_driver_names()
{
    std::vector<const char *> names{"pulseaudio"};
    if (QFileInfo::exists(QStringLiteral("/dev/snd"))) {
        names.push_back("alsa");
    }
    return names;
}

AudioDriver open_audio_driver(fluid_settings_t *settings, fluid_synth_t *synth)
{
    for (const char *name : audio_driver_names()) {
        fluid_settings_setstr(settings, "audio.driver", name);
        AudioDriver driver(new_fluid_audio_driver(settings, synth));
        if (driver) {
            return driver;
        }
    }
    return nullptr;
}

QString why_not_playable(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        return QStringLiteral("No se encuentra el archivo %1.").arg(path);
    }
    if (!fluid_is_midifile(QFile::encodeName(path).constData())) {
        return QStringLiteral("El archivo %1 no es MIDI.").arg(path);
    }
    return {};
}

struct Recording {
    bool on = false;
    std::vector<QString> calls;
};

Recording &recording()
{
    static Recording state;
    return state;
}

// True when the call is only listed.
bool recorded(const char *call)
{
    if (!recording().on) {
        return false;
    }
    recording().calls.push_back(QString::fromLatin1(call));
    return true;
}

float loudest_sample(const std::vector<float> &samples)
{
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace

struct MidiMusic::Engine {
    Output output;
    QByteArray path; // absolute: the start folder may change before the first play
    // Declared in the order of creation so that the audio thread ends first.
    Settings settings;
    Synth synth;
    Player player;
    AudioDriver driver;
    // Stopped after the last note, in the tail FluidSynth lets ring.
    bool at_end = false;

    bool started() const { return static_cast<bool>(player); }
    bool start();
    void load_soundfont();
    bool is_playing() const
    {
        return fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
    }
    bool past_end() const
    {
        return fluid_player_get_current_tick(player.get()) >=
               fluid_player_get_total_ticks(player.get());
    }
    void rewind()
    {
        fluid_player_stop(player.get());
        fluid_player_seek(player.get(), 0);
    }
    float render(int milliseconds);
};

bool MidiMusic::Engine::start()
{
    Settings new_settings(new_fluid_settings());
    Synth new_synth(new_settings ? new_fluid_synth(new_settings.get()) : nullptr);
    Player new_player(new_synth ? new_fluid_player(new_synth.get()) : nullptr);
    if (!new_player || fluid_player_add(new_player.get(), path.constData()) != FLUID_OK) {
        return false;
    }
    fluid_player_set_loop(new_player.get(), 1);
    settings = std::move(new_settings);
    synth = std::move(new_synth);
    player = std::move(new_player);
    // The player must exist before the audio thread runs its timers.
    if (output == Output::device) {
        driver = open_audio_driver(settings.get(), synth.get());
        if (!driver) {
            return true; // plays to no device: loading the soundfont would only cost time
        }
    }
    load_soundfont();
    return true;
}

void MidiMusic::Engine::load_soundfont()
{
    if (fluid_synth_sfload(synth.get(), DADAZA_SOUNDFONT, 1) == FLUID_FAILED) {
        qCDebug(music_log) << "No soundfont at" << DADAZA_SOUNDFONT;
    }
}

float MidiMusic::Engine::render(int milliseconds)
{
    double rate = 44100.0;
    fluid_settings_getnum(settings.get(), "synth.sample-rate", &rate);
    constexpr int block = 4096;
    std::vector<float> left(block);
    std::vector<float> right(block);
    float peak = 0.0f;
    for (int frames = static_cast<int>(rate * milliseconds / 1000.0); frames > 0; frames -= block) {
        const int length = std::min(frames, block);
        fluid_synth_write_float(synth.get(), length, left.data(), 0, 1, right.data(), 0, 1);
        peak = std::max({peak, loudest_sample(left), loudest_sample(right)});
    }
    return peak;
}

MidiMusic::MidiMusic() : MidiMusic(Output::device) {}

MidiMusic::MidiMusic(Output output) : output_(output) {}

MidiMusic::~MidiMusic() = default;

bool MidiMusic::open(const QString &path, QString *error)
{
    close();
    quiet_fluidsynth_log();
    const QString reason = why_not_playable(path);
    if (!reason.isEmpty()) {
        if (error) {
            *error = reason;
        }
        return false;
    }
    engine_ = std::make_unique<Engine>();
    engine_->output = output_;
    engine_->path = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return true;
}

void MidiMusic::play()
{
    if (recorded("play")) {
        return;
    }
    if (!engine_ || (!engine_->started() && !engine_->start())) {
        return;
    }
    Engine &engine = *engine_;
    const bool playing = engine.is_playing();
    if (engine.at_end || (playing && engine.past_end())) {
        engine.rewind();
    } else if (playing) {
        return;
    }
    // Once the player has run out of music, fluid_player_play itself starts
    // it again from the beginning.
    engine.at_end = false;
    fluid_player_play(engine.player.get());
}

void MidiMusic::stop()
{
    if (recorded("stop")) {
        return;
    }
    if (!engine_ || !engine_->started() || !engine_->is_playing()) {
        return;
    }
    engine_->at_end = engine_->past_end();
    fluid_player_stop(engine_->player.get());
    // The player silences its channels only at its next turn on the audio
    // thread; the game wants silence at once.
    fluid_synth_all_sounds_off(engine_->synth.get(), -1);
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
    return engine_ && engine_->started() && engine_->is_playing();
}

float MidiMusic::render(int milliseconds)
{
    if (!engine_ || !engine_->started() || output_ != Output::rendered_by_hand) {
        return 0.0f;
    }
    return engine_->render(milliseconds);
}

int MidiMusic::position() const
{
    return engine_ && engine_->started() ? fluid_player_get_current_tick(engine_->player.get()) : 0;
}

int MidiMusic::sounding_voices() const
{
    return engine_ && engine_->started() ? fluid_synth_get_active_voice_count(engine_->synth.get())
                                         : 0;
}

namespace music {

void set_recording(bool recording_on)
{
    recording().on = recording_on;
}

const std::vector<QString> &calls()
{
    return recording().calls;
}

void clear()
{
    recording().calls.clear();
}

} // namespace music

} // namespace platform
