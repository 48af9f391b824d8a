// The audio module: plays the sounds through Qt Multimedia. Built as a
// library of its own and loaded by platform/sound at the first sound.
#include "platform/wave_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

namespace {

// One sound at a time, fed from memory.
class AudioSinkOutput : public platform::WaveOutput {
public:
    void play(const platform::WavePcm &pcm) override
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
    static QAudioFormat audio_format(const platform::WavePcm &pcm)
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

} // namespace

extern "C" Q_DECL_EXPORT platform::WaveOutput *dadaza_make_wave_output()
{
    return new AudioSinkOutput;
}
