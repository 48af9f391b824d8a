#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace test_support {

using SteadyTime = std::chrono::steady_clock::time_point;

// The sound server of the real-sound tests, as .ci/run starts it: a pipe
// sink that writes what it plays into a FIFO, as 16-bit little-endian
// stereo at 44100 Hz, clocked by the system clock. Empty when the run has none.
struct TestSoundServer {
    QString server; // for PULSE_SERVER
    QString fifo;
    // Why there is none, when there is none.
    QString missing;
};
TestSoundServer test_sound_server();

// Everything the sink plays while the recording lives, read from the FIFO
// without a gap, and located by sample count on the sink's clock rather than
// by the time each read returns: sample n plays at base + n / rate, as a sound
// card would play it, whenever the reader got it. The sink writes a block
// when its first sample is due, and what follows, up to its latency (a few
// to 40 ms), at once, ahead of time; so the reads that end a pause of the
// sink in the silence that starts every recording give the base. The pipe
// sink's clock runs a little fast while a stream asks it for very short
// blocks (it rounds each block's length down to a microsecond): drift()
// says how far it ran off by the silence at the end.
class SinkRecording {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    // Opens the FIFO, drops what it held from before and starts reading;
    // returns after a quarter of a second of what the sink plays.
    explicit SinkRecording(const QString &fifo);
    ~SinkRecording();
    SinkRecording(const SinkRecording &) = delete;
    SinkRecording &operator=(const SinkRecording &) = delete;

    // Empty when the recording runs; else why not.
    QString error() const { return error_; }
    // Stops reading; what was read stays to be examined. Fills error() when
    // the recording cannot be placed in time: it must end in silence.
    void stop();
    // How far the samples ran ahead of the clock over the recording, in ms;
    // below 0 when samples were lost.
    double drift() const { return drift_; }

    std::size_t frames() const { return levels_.size(); }
    // The louder channel of each frame, 0 to 1.
    const std::vector<float> &levels() const { return levels_; }
    SteadyTime time_of(std::size_t frame) const;
    std::size_t frame_at(SteadyTime time) const;

    // The first frame from `from` on louder than `threshold`; nothing when all is quiet.
    std::optional<std::size_t> first_sound(std::size_t from, float threshold) const;
    // The loudest frame's level in [from, to).
    float peak(std::size_t from, std::size_t to) const;

private:
    struct Read {
        SteadyTime time;
        std::size_t frames_after;
    };

    void read_loop();

    int fd_ = -1;
    QString error_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_; // the reads against the wait for the first ones
    std::thread reader_;
    std::vector<float> levels_;
    std::vector<Read> reads_;
    SteadyTime base_{};
    double drift_ = 0.0;
};

// Level in dB full scale.
double dbfs(float level);

} // namespace test_support
