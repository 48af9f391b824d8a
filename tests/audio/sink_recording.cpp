/*
 * Turns the raw sound a sink writes into a FIFO into one level per frame, and ties frame numbers
 * to the steady clock. The constructor empties the pipe and starts a thread, whose read_loop()
 * appends to levels_ and reads_ under mutex_. stop() joins that thread and then works out base_
 * and drift_ from the gaps between reads. The times and frames asked for afterwards rest on base_,
 * and the searches read levels_ without the lock, so stop() has to come before them.
 */
#include "tests/audio/sink_recording.h"

#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace test_support {

namespace {

using std::chrono::duration;
using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Two bytes a sample and two channels make 4 bytes a frame, or 176400 bytes a second.
constexpr int frame_bytes = SinkRecording::channels * 2;
// What the pipe may hold while the reader is held up: about 6 s of sound.
constexpr int pipe_size = 1 << 20;

// Takes a fraction of a frame too and cuts the result to the clock's tick: 441 frames are 10 ms.
steady_clock::duration frames_duration(double frames)
{
    return duration_cast<steady_clock::duration>(duration<double>(frames / SinkRecording::rate));
}

// Drops what the sink wrote before the recording, while nobody read.
void drain(int fd)
{
    char bytes[65536];
    // The descriptor does not block, so an empty pipe makes read() fail and ends the loop; a
    // blocking one would hang here.
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
}

} // namespace

TestSoundServer test_sound_server()
{
    TestSoundServer found;
    found.server = qEnvironmentVariable("DADAZA_TEST_PULSE_SERVER");
    found.fifo = qEnvironmentVariable("DADAZA_TEST_PULSE_FIFO");
    if (found.server.isEmpty() || found.fifo.isEmpty()) {
        found.missing = QStringLiteral(
            "No sound server for the tests: DADAZA_TEST_PULSE_SERVER and DADAZA_TEST_PULSE_FIFO "
            "are not both set (.ci/run starts one and sets them).");
    }
    return found;
}

SinkRecording::SinkRecording(const QString &fifo)
{
    // Without O_NONBLOCK the open itself would wait for a writer when the sink has not opened its
    // end.
    fd_ = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = QStringLiteral("The sink's FIFO %1 cannot be opened: %2")
                     .arg(fifo, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    ::fcntl(fd_, F_SETPIPE_SZ, pipe_size);
    // Must come before the reader starts, or both would take bytes from the same pipe and old
    // sound would count as frame 0.
    drain(fd_);
    reader_ = std::thread([this] { read_loop(); });
    // Some silence first, which also shows that the sink is playing.
    const auto deadline = steady_clock::now() + std::chrono::seconds(2);
    while (steady_clock::now() < deadline) {
        {
            // The reader may be appending to reads_ at this moment. A quarter of the rate is 11025
            // frames.
            const std::scoped_lock lock(mutex_);
            if (!reads_.empty() && reads_.back().frames_after >= rate / 4) {
                return;
            }
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
    // stop() may set error_ itself for want of silence, so the message that tells the real cause
    // is set after it.
    stop();
    error_ = QStringLiteral("The sink wrote nothing into %1 for 2 s.").arg(fifo);
}

SinkRecording::~SinkRecording()
{
    stop();
}

void SinkRecording::read_loop()
{
    std::vector<char> bytes(65536);
    std::size_t pending = 0; // bytes of a frame not read whole yet
    while (!stopping_) {
        pollfd wanted{fd_, POLLIN, 0};
        // The 20 ms limit lets the loop see stopping_ soon even when the sink writes nothing, so
        // that join() does not hang.
        if (::poll(&wanted, 1, 20) <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd_, bytes.data() + pending, bytes.size() - pending);
        // Taken before the lock, so that waiting for the mutex does not make the read look late.
        const SteadyTime now = steady_clock::now();
        if (got <= 0) {
            continue;
        }
        // A read may end inside a frame: 3 bytes left over and 6 new ones make 9, which is 2 whole
        // frames and 1 byte moved to the front for the next read.
        const std::size_t available = pending + static_cast<std::size_t>(got);
        const std::size_t whole = available / frame_bytes;
        const std::scoped_lock lock(mutex_);
        for (std::size_t frame = 0; frame < whole; ++frame) {
            float loudest = 0.0f;
            for (int channel = 0; channel < channels; ++channel) {
                const auto sample = qFromLittleEndian<std::int16_t>(
                    bytes.data() + frame * frame_bytes + channel * 2);
                loudest = std::max(loudest, std::abs(sample / 32768.0f));
            }
            levels_.push_back(loudest);
        }
        reads_.push_back({now, levels_.size()});
        pending = available - whole * frame_bytes;
        std::memmove(bytes.data(), bytes.data() + whole * frame_bytes, pending);
    }
}

void SinkRecording::stop()
{
    // A second call, as from the destructor after an explicit stop(), finds no thread and a closed
    // descriptor and changes nothing.
    if (!reader_.joinable()) {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        return;
    }
    stopping_ = true;
    // From here on this thread alone touches reads_ and levels_, so the code below takes no lock.
    reader_.join();
    ::close(fd_);
    fd_ = -1;
    // Where frame 0 stands by the reads that follow a pause of the sink: in
    // silence it sleeps a whole block and then writes it, and its first
    // frame is due then. Reads held up only come out later; the median
    // leaves them out.
    std::vector<SteadyTime> bases;
    for (std::size_t i = 1; i < reads_.size(); ++i) {
        // A read at 100 ms, after a pause and with 441 frames before it, puts frame 0 at 90 ms.
        if (reads_[i].time - reads_[i - 1].time >= milliseconds(10)) {
            bases.push_back(reads_[i].time -
                            frames_duration(static_cast<double>(reads_[i - 1].frames_after)));
        }
    }
    constexpr std::size_t pauses = 5;
    // Ten pauses at least, so that the first five and the last five share none.
    if (bases.size() < 2 * pauses) {
        error_ = QStringLiteral("The recording holds too little silence to place its samples.");
        return;
    }
    // Takes its own copy, since nth_element reorders it while bases must stay in order of time.
    const auto median = [](std::vector<SteadyTime> part) {
        std::nth_element(part.begin(), part.begin() + part.size() / 2, part.end());
        return part[part.size() / 2];
    };
    base_ = median({bases.begin(), bases.begin() + pauses});
    // A base of 90 ms at the start and 88 ms at the end gives 2: the later samples came sooner
    // than their count says.
    drift_ =
        duration<double, std::milli>(base_ - median({bases.end() - pauses, bases.end()})).count();
}

SteadyTime SinkRecording::time_of(std::size_t frame) const
{
    return base_ + frames_duration(static_cast<double>(frame));
}

std::size_t SinkRecording::frame_at(SteadyTime time) const
{
    // A time before frame 0 would give a negative number, which cannot be turned into an unsigned
    // one.
    if (time <= base_) {
        return 0;
    }
    const double frame = duration<double>(time - base_).count() * rate;
    // A time past the end gives the number of frames, one beyond the last, which first_sound() and
    // peak() accept.
    return std::min(levels_.size(), static_cast<std::size_t>(frame));
}

std::optional<std::size_t> SinkRecording::first_sound(std::size_t from, float threshold) const
{
    for (std::size_t frame = from; frame < levels_.size(); ++frame) {
        if (levels_[frame] > threshold) {
            return frame;
        }
    }
    return std::nullopt;
}

float SinkRecording::peak(std::size_t from, std::size_t to) const
{
    // Stays 0 for an empty range, or one that begins past the end.
    float loudest = 0.0f;
    for (std::size_t frame = from; frame < std::min(to, levels_.size()); ++frame) {
        loudest = std::max(loudest, levels_[frame]);
    }
    return loudest;
}

double dbfs(float level)
{
    // The floor keeps silence finite: level 0 gives -180 dB instead of minus infinity, and 0.5
    // gives about -6.
    return 20.0 * std::log10(std::max(level, 1e-9f));
}

} // namespace test_support
