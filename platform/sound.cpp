#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

// One sound at a time, fed from memory. Made at the first sound: audio
// objects are slow to create and the game must show its first window at once.
class WaveOutput {
public:
    void play(const WavePcm &pcm)
    {
        sink_.reset(); // cuts off the sound still playing
        buffer_.close();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return;
        }
        buffer_.setData(pcm.samples);
        buffer_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, audio_format(pcm));
        sink_->start(&buffer_);
    }

private:
    static QAudioFormat audio_format(const WavePcm &pcm)
    {
        QAudioFormat format;
        format.setSampleRate(pcm.sample_rate);
        format.setChannelCount(pcm.channels);
        format.setSampleFormat(pcm.bits_per_sample == 8 ? QAudioFormat::UInt8
                                                        : QAudioFormat::Int16);
        return format;
    }

    // The sink reads the buffer: it goes first.
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

struct SoundState {
    bool recording = false;
    std::vector<QString> played;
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

WaveOutput &wave_output()
{
    auto &output = sound_state().output;
    if (!output) {
        output = std::make_unique<WaveOutput>();
        qAddPostRoutine(release_wave_output);
    }
    return *output;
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
    wave_output().play(*pcm);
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
