// The audio module: plays the sounds through Qt Multimedia. Built as a
// library of its own and loaded by platform/sound at the first sound.
#include "platform/wave_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

struct Sound {
    QAudioDevice device;
    platform::WavePcm pcm;
};

QAudioFormat audio_format(const platform::WavePcm &pcm)
{
    QAudioFormat format;
    format.setSampleRate(pcm.sample_rate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(pcm.bits_per_sample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// One sound at a time, written from memory. The whole sound goes to the
// sound server at once, which then needs nothing more of the program: the
// stream starts as soon as its data is there, not a feeding period later. What
// the server does not take at once is fed from a timer. Made, fed and
// destroyed on the sound thread only.
class Feeder {
public:
    void play(const Sound &sound)
    {
        release(); // cuts off the sound still playing
        sink_ = std::make_unique<QAudioSink>(sound.device, audio_format(sound.pcm));
        // The stream starts once it holds this much: the whole sound.
        sink_->setBufferSize(sound.pcm.samples.size());
        stream_ = sink_->start();
        rest_ = sound.pcm.samples;
        write_rest();
        if (!rest_.isEmpty()) {
            timer_ = std::make_unique<QTimer>();
            QObject::connect(timer_.get(), &QTimer::timeout, [this] { write_rest(); });
            timer_->start(feeding_period_ms);
        }
    }

    void release()
    {
        timer_.reset();
        stream_ = nullptr;
        sink_.reset();
        rest_.clear();
    }

private:
    static constexpr int feeding_period_ms = 10;

    void write_rest()
    {
        const qint64 written = stream_ ? stream_->write(rest_) : -1;
        if (written < 0 || (written == 0 && sink_->state() == QAudio::StoppedState)) {
            rest_.clear(); // the stream failed: the sound is lost
        } else {
            rest_.remove(0, written);
        }
        if (rest_.isEmpty() && timer_) {
            timer_->stop();
        }
    }

    std::unique_ptr<QAudioSink> sink_;
    QIODevice *stream_ = nullptr; // the sink's
    QByteArray rest_;
    std::unique_ptr<QTimer> timer_;
};

// The sounds play on a thread of their own: the sink's stream is opened and
// fed there, and its timers run there, so that the main thread's busy waits,
// which handle no events, hold no sound back. A sound started before such a
// wait plays during it.
class ThreadedOutput : public platform::WaveOutput {
public:
    ThreadedOutput()
    {
        thread_.setObjectName(QStringLiteral("dadaza-sounds"));
        context_.moveToThread(&thread_);
        thread_.start();
    }

    ~ThreadedOutput() override
    {
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                feeding_ = true; // no sound starts again while the sink goes
                feeder_.release();
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    ThreadedOutput(const ThreadedOutput &) = delete;
    ThreadedOutput &operator=(const ThreadedOutput &) = delete;

    void play(const platform::WavePcm &pcm) override
    {
        // Looked up here, so that Qt's audio back end is set up on the main
        // thread and stays there.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return;
        }
        {
            const std::scoped_lock lock(mutex_);
            // Replaces a sound not started yet: the newest cuts off the rest.
            next_ = Sound{device, pcm};
        }
        QMetaObject::invokeMethod(
            &context_, [this] { feed(); }, Qt::QueuedConnection);
    }

private:
    // On the sound thread. A sink's destruction runs the thread's pending
    // events, and so this again: the outer turn then starts the newest sound.
    void feed()
    {
        if (feeding_) {
            return;
        }
        feeding_ = true;
        while (std::optional<Sound> sound = take_next()) {
            feeder_.play(*sound);
        }
        feeding_ = false;
    }

    std::optional<Sound> take_next()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(next_, std::nullopt);
    }

    std::mutex mutex_;
    std::optional<Sound> next_;
    // Touched on the sound thread only.
    bool feeding_ = false;
    Feeder feeder_;
    QThread thread_;
    QObject context_; // lives on the sound thread
};

} // namespace

extern "C" Q_DECL_EXPORT platform::WaveOutput *dadaza_make_wave_output()
{
    return new ThreadedOutput;
}
