#include "platform/music.h"

#include "platform/whole_file.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(music_log, "dadaza.music", QtInfoMsg)

// The FluidSynth calls the music makes. The library and the forty others it
// brings are loaded at the first play, so that no start-up pays for them.
#define DADAZA_FLUIDSYNTH_CALLS(CALL)                                                              \
    CALL(new_fluid_settings)                                                                       \
    CALL(delete_fluid_settings)                                                                    \
    CALL(fluid_settings_setstr)                                                                    \
    CALL(fluid_settings_getnum)                                                                    \
    CALL(fluid_settings_setnum)                                                                    \
    CALL(new_fluid_synth)                                                                          \
    CALL(delete_fluid_synth)                                                                       \
    CALL(fluid_synth_sfload)                                                                       \
    CALL(fluid_synth_write_float)                                                                  \
    CALL(fluid_synth_all_sounds_off)                                                               \
    CALL(fluid_synth_get_active_voice_count)                                                       \
    CALL(new_fluid_player)                                                                         \
    CALL(delete_fluid_player)                                                                      \
    CALL(fluid_player_add_mem)                                                                     \
    CALL(fluid_player_set_loop)                                                                    \
    CALL(fluid_player_play)                                                                        \
    CALL(fluid_player_stop)                                                                        \
    CALL(fluid_player_seek)                                                                        \
    CALL(fluid_player_get_status)                                                                  \
    CALL(fluid_player_get_current_tick)                                                            \
    CALL(fluid_player_get_total_ticks)                                                             \
    CALL(new_fluid_audio_driver)                                                                   \
    CALL(delete_fluid_audio_driver)                                                                \
    CALL(fluid_set_log_function)

struct FluidSynth {
#define DADAZA_FLUIDSYNTH_POINTER(name) decltype(&::name) name = nullptr;
    DADAZA_FLUIDSYNTH_CALLS(DADAZA_FLUIDSYNTH_POINTER)
#undef DADAZA_FLUIDSYNTH_POINTER
};

// Every table ever loaded stays, as its library does: music opened before a
// test switched libraries still releases its handles through its own.
struct Loader {
    QString file_name = QStringLiteral(DADAZA_FLUIDSYNTH_LIBRARY);
    bool tried = false;
    int attempts = 0;
    const FluidSynth *current = nullptr;
    std::deque<FluidSynth> loaded;
};

Loader &loader()
{
    static Loader state;
    return state;
}

void log_to_debug(int level, const char *message, void *)
{
    qCDebug(music_log) << "FluidSynth" << level << message;
}

// FluidSynth reports a missing audio device as an error on stderr, but the
// game plays on without one: its messages go to the debug log only.
void quiet_fluidsynth_log(const FluidSynth &fluid)
{
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid.fluid_set_log_function(level, log_to_debug, nullptr);
    }
}

std::optional<FluidSynth> load_fluidsynth(const QString &file_name)
{
    QLibrary library(file_name);
    // Never unloaded: the audio thread may still run its code at exit.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCWarning(music_log).noquote()
            << "The reward music is off for this run, the game goes on silent:"
            << library.errorString();
        return std::nullopt;
    }
    FluidSynth fluid;
    bool complete = true;
#define DADAZA_FLUIDSYNTH_RESOLVE(name)                                                            \
    fluid.name = reinterpret_cast<decltype(fluid.name)>(library.resolve(#name));                   \
    complete = complete && fluid.name;
    DADAZA_FLUIDSYNTH_CALLS(DADAZA_FLUIDSYNTH_RESOLVE)
#undef DADAZA_FLUIDSYNTH_RESOLVE
    if (!complete) {
        qCWarning(music_log).noquote()
            << "The reward music is off for this run, the game goes on silent:"
            << library.fileName() << "lacks calls the game needs.";
        return std::nullopt;
    }
    quiet_fluidsynth_log(fluid);
    return fluid;
}

// The library's calls, loaded at the first use; nothing when it cannot be
// loaded, which the log says once.
const FluidSynth *fluidsynth()
{
    Loader &state = loader();
    if (!state.tried) {
        state.tried = true;
        ++state.attempts;
        if (auto fluid = load_fluidsynth(state.file_name)) {
            state.current = &state.loaded.emplace_back(*fluid);
        }
    }
    return state.current;
}

// Releases a handle through the library that made it.
template <auto release> struct Release {
    const FluidSynth *fluid = nullptr;
    template <typename Handle> void operator()(Handle *handle) const { (fluid->*release)(handle); }
};

using Settings = std::unique_ptr<fluid_settings_t, Release<&FluidSynth::delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Release<&FluidSynth::delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Release<&FluidSynth::delete_fluid_player>>;
using AudioDriver =
    std::unique_ptr<fluid_audio_driver_t, Release<&FluidSynth::delete_fluid_audio_driver>>;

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

AudioDriver open_audio_driver(const FluidSynth &fluid, fluid_settings_t *settings,
                              fluid_synth_t *synth)
{
    for (const char *name : audio_driver_names()) {
        fluid.fluid_settings_setstr(settings, "audio.driver", name);
        AudioDriver driver(fluid.new_fluid_audio_driver(settings, synth), {&fluid});
        if (driver) {
            return driver;
        }
    }
    return nullptr;
}

// A standard MIDI file starts with its header chunk; that is all FluidSynth
// itself checks, and the check needs no library.
bool is_midi(const std::optional<QByteArray> &bytes)
{
    return bytes && bytes->startsWith("MThd");
}

QString why_not_playable(const QString &path, const std::optional<QByteArray> &bytes)
{
    if (!QFileInfo(path).isFile()) {
        return QStringLiteral("No se encuentra el archivo %1.").arg(path);
    }
    if (!is_midi(bytes)) {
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

// The synthesizer's loudness: FluidSynth's default (0.2) leaves the sample
// tune's loudest note about 21 dB below full scale, far under the game's
// sounds; this brings it to about 4 dB below, near their peaks.
constexpr double tune_gain = 1.4;

struct MidiMusic::Engine {
    Output output;
    const FluidSynth *fluid = nullptr; // loaded at the first play
    // The file as it was opened: the player never opens it itself, which could
    // wait for ever on a pipe put in its place.
    QByteArray midi;
    // Declared in the order of creation so that the audio thread ends first.
    Settings settings;
    Synth synth;
    Player player;
    // Open only while the music plays: open, it renders even silence on a
    // thread of its own, at a cost in processor time.
    AudioDriver driver;
    bool soundfont_loaded = false;
    // Stopped after the last note, in the tail FluidSynth lets ring.
    bool at_end = false;

    bool started() const { return static_cast<bool>(player); }
    bool start();
    void open_output();
    void close_output() { driver.reset(); }
    void load_soundfont();
    bool is_playing() const
    {
        return fluid->fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
    }
    bool past_end() const
    {
        return fluid->fluid_player_get_current_tick(player.get()) >=
               fluid->fluid_player_get_total_ticks(player.get());
    }
    void rewind()
    {
        fluid->fluid_player_stop(player.get());
        fluid->fluid_player_seek(player.get(), 0);
    }
    float render(int milliseconds);
};

bool MidiMusic::Engine::start()
{
    fluid = fluidsynth();
    if (!fluid) {
        return false;
    }
    Settings new_settings(fluid->new_fluid_settings(), {fluid});
    if (new_settings) {
        fluid->fluid_settings_setnum(new_settings.get(), "synth.gain", tune_gain);
    }
    Synth new_synth(new_settings ? fluid->new_fluid_synth(new_settings.get()) : nullptr, {fluid});
    Player new_player(new_synth ? fluid->new_fluid_player(new_synth.get()) : nullptr, {fluid});
    if (!new_player ||
        fluid->fluid_player_add_mem(new_player.get(), midi.constData(),
                                    static_cast<std::size_t>(midi.size())) != FLUID_OK) {
        return false;
    }
    fluid->fluid_player_set_loop(new_player.get(), 1);
    settings = std::move(new_settings);
    synth = std::move(new_synth);
    player = std::move(new_player);
    if (output == Output::rendered_by_hand) {
        load_soundfont();
    }
    return true;
}

// The player must exist before the audio thread runs its timers. Where there
// is no device the music plays to none, and the soundfont would only cost time.
void MidiMusic::Engine::open_output()
{
    if (output != Output::device || driver) {
        return;
    }
    driver = open_audio_driver(*fluid, settings.get(), synth.get());
    if (driver && !soundfont_loaded) {
        load_soundfont();
    }
}

void MidiMusic::Engine::load_soundfont()
{
    soundfont_loaded = true;
    if (fluid->fluid_synth_sfload(synth.get(), DADAZA_SOUNDFONT, 1) == FLUID_FAILED) {
        qCDebug(music_log) << "No soundfont at" << DADAZA_SOUNDFONT;
    }
}

float MidiMusic::Engine::render(int milliseconds)
{
    double rate = 44100.0;
    fluid->fluid_settings_getnum(settings.get(), "synth.sample-rate", &rate);
    constexpr int block = 4096;
    std::vector<float> left(block);
    std::vector<float> right(block);
    float peak = 0.0f;
    for (int frames = static_cast<int>(rate * milliseconds / 1000.0); frames > 0; frames -= block) {
        const int length = std::min(frames, block);
        fluid->fluid_synth_write_float(synth.get(), length, left.data(), 0, 1, right.data(), 0, 1);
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
    std::optional<QByteArray> bytes = read_file(path);
    const QString reason = why_not_playable(path, bytes);
    if (!reason.isEmpty()) {
        if (error) {
            *error = reason;
        }
        return false;
    }
    engine_ = std::make_unique<Engine>();
    engine_->output = output_;
    engine_->midi = std::move(*bytes);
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
    engine.open_output();
    engine.fluid->fluid_player_play(engine.player.get());
}

void MidiMusic::stop()
{
    if (recorded("stop")) {
        return;
    }
    if (!engine_ || !engine_->started()) {
        return;
    }
    if (engine_->is_playing()) {
        engine_->at_end = engine_->past_end();
        engine_->fluid->fluid_player_stop(engine_->player.get());
        // The player silences its channels only at its next turn on the audio
        // thread; the game wants silence at once.
        engine_->fluid->fluid_synth_all_sounds_off(engine_->synth.get(), -1);
    }
    // Also after music that ran out by itself: its output still renders.
    engine_->close_output();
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
    return engine_ && engine_->started()
               ? engine_->fluid->fluid_player_get_current_tick(engine_->player.get())
               : 0;
}

int MidiMusic::sounding_voices() const
{
    return engine_ && engine_->started()
               ? engine_->fluid->fluid_synth_get_active_voice_count(engine_->synth.get())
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

void use_library(const QString &file_name)
{
    Loader &state = loader();
    state.file_name = file_name;
    state.tried = false;
    state.current = nullptr;
}

int library_loads()
{
    return loader().attempts;
}

} // namespace music

} // namespace platform
