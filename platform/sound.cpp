#include "platform/sound.h"

#include "platform/wave_output.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>
#include <QtEndian>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(sound_log, "dadaza.sound", QtInfoMsg)

// Where the audio module is looked for: beside the program, then in the
// build folder (the tests and the bench run from folders of their own).
QStringList default_module_places()
{
    const QString name = QStringLiteral(DADAZA_AUDIO_MODULE);
    return {QDir(QCoreApplication::applicationDirPath()).filePath(name),
            QDir(QStringLiteral(DADAZA_AUDIO_MODULE_DIR)).filePath(name)};
}

struct SoundState {
    bool recording = false;
    std::vector<QString> played;
    QStringList module_places; // none: the default places
    bool tried = false;
    bool released_at_exit = false;
    int module_loads = 0;
    std::unique_ptr<WaveOutput> output;
};

SoundState &sound_state()
{
    static SoundState state;
    return state;
}

// The sink must go while the application and its audio back end still exist.
void release_wave_output()
{
    sound_state().output.reset();
}

std::unique_ptr<WaveOutput> load_wave_output(const QStringList &places)
{
    QStringList failures;
    for (const QString &place : places) {
        QLibrary module(place);
        // Never unloaded: its output lives until the application goes.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        const auto make =
            reinterpret_cast<MakeWaveOutput>(module.resolve("dadaza_make_wave_output"));
        if (make) {
            return std::unique_ptr<WaveOutput>(make());
        }
        failures << module.errorString();
    }
    qCWarning(sound_log).noquote() << "The sounds are off for this run, the game goes on silent:"
                                   << failures.join(QStringLiteral("; "));
    return nullptr;
}

// The output, made at the first sound: loading the audio module and creating
// audio objects is slow and the game must show its first window at once.
// Nothing when the module cannot be loaded, which the log says once.
WaveOutput *wave_output()
{
    auto &state = sound_state();
    if (!state.tried) {
        state.tried = true;
        ++state.module_loads;
        state.output = load_wave_output(state.module_places.isEmpty() ? default_module_places()
                                                                      : state.module_places);
        if (state.output && !state.released_at_exit) {
            state.released_at_exit = true;
            qAddPostRoutine(release_wave_output);
        }
    }
    return state.output.get();
}

struct Chunk {
    QByteArrayView id;
    QByteArrayView body;
};

quint16 read_u16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 read_u32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// The chunks that follow the RIFF header, up to the first one cut short.
std::vector<Chunk> riff_chunks(QByteArrayView chunks)
{
    constexpr qsizetype header = 8;
    std::vector<Chunk> found;
    qsizetype at = 0;
    while (chunks.size() - at >= header) {
        const qsizetype size = read_u32(chunks, at + 4);
        if (size > chunks.size() - at - header) {
            break;
        }
        found.push_back({chunks.sliced(at, 4), chunks.sliced(at + header, size)});
        at += header + size + (size & 1); // odd chunks carry a pad byte
    }
    return found;
}

std::optional<WavePcm> pcm_format(QByteArrayView fmt)
{
    constexpr quint16 pcm_tag = 1;
    if (fmt.size() < 16 || read_u16(fmt, 0) != pcm_tag) {
        return std::nullopt;
    }
    constexpr quint32 highest_rate = 384'000;
    const quint16 channels = read_u16(fmt, 2);
    const quint32 rate = read_u32(fmt, 4);
    const quint16 bits = read_u16(fmt, 14);
    const bool playable = (channels == 1 || channels == 2) && rate > 0 && rate <= highest_rate &&
                          (bits == 8 || bits == 16);
    if (!playable) {
        return std::nullopt;
    }
    return WavePcm{static_cast<int>(rate), channels, bits, {}};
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

std::optional<WavePcm> read_wave_pcm(const QByteArray &image)
{
    const QByteArrayView bytes(image);
    if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<QByteArrayView> fmt;
    std::optional<QByteArrayView> data;
    for (const Chunk &chunk : riff_chunks(bytes.sliced(12))) {
        if (chunk.id == "fmt ") {
            fmt = chunk.body;
        } else if (chunk.id == "data") {
            data = chunk.body;
        }
    }
    if (!fmt || !data) {
        return std::nullopt;
    }
    auto pcm = pcm_format(*fmt);
    if (!pcm) {
        return std::nullopt;
    }
    const qsizetype frame = pcm->channels * pcm->bits_per_sample / 8;
    const qsizetype whole_frames = data->size() - data->size() % frame;
    if (whole_frames == 0) {
        return std::nullopt;
    }
    pcm->samples = data->first(whole_frames).toByteArray();
    return pcm;
}

void play_wave(const WaveImage &wave)
{
    auto &state = sound_state();
    if (state.recording) {
        state.played.push_back(wave.name);
        return;
    }
    const auto pcm = read_wave_pcm(wave.bytes);
    if (!pcm || !QCoreApplication::instance()) {
        return;
    }
    if (WaveOutput *output = wave_output()) {
        output->play(*pcm);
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

void use_audio_module(const QStringList &places)
{
    auto &state = sound_state();
    state.output.reset();
    state.module_places = places;
    state.tried = false;
}

QStringList audio_module_places()
{
    return default_module_places();
}

int audio_module_loads()
{
    return sound_state().module_loads;
}

} // namespace sounds

} // namespace platform
