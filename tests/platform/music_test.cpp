/*
 * Builds a short MIDI tune byte by byte, writes it to a temporary folder and takes a MidiMusic
 * through open, play, render, stop and close. The fixture's music is rendered by hand: a test
 * moves the tune on with render() and reads the outcome from position(), is_playing() and
 * sounding_voices(). Expected positions follow from 480 ticks in 500 ms, or 0.96 ticks a
 * millisecond, with 30 ticks of slack. The choice of synth library and its load count are shared
 * by the process, so a test that points it elsewhere has to set the working library again.
 */
#include "platform/music.h"
#include "tests/support/logged_warnings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::MidiMusic;

// At the default tempo of 120 beats a minute and 480 ticks a beat, a tick
// lasts a little over a millisecond.
constexpr int ticks_per_beat = 480;
constexpr int tune_ticks = 4 * ticks_per_beat; // four notes of a beat: two seconds

// Writes the low bytes of value with the highest first, as MIDI headers need. For 480 in two
// bytes, shift 8 gives 0x01 and shift 0 gives 0xE0.
QByteArray big_endian(quint32 value, int bytes)
{
    QByteArray out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

// Encodes a delay as a MIDI variable-length number: seven bits a byte, with the top bit set on all
// but the last. For 480 the low bits give 0x60 and the remaining 3 is put in front as 0x83. Zero
// still yields one byte, as the format requires.
QByteArray delta(int ticks)
{
    QByteArray out(1, static_cast<char>(ticks & 0x7F));
    for (ticks >>= 7; ticks > 0; ticks >>= 7) {
        out.prepend(static_cast<char>(0x80 | (ticks & 0x7F)));
    }
    return out;
}

QByteArray event(int ticks, std::initializer_list<int> bytes)
{
    QByteArray out = delta(ticks);
    for (const int byte : bytes) {
        out += static_cast<char>(byte);
    }
    return out;
}

// A standard MIDI file of four string notes, a beat each: strings ring on
// after their note ends, which shows whether a stop silences them.
QByteArray four_note_tune()
{
    QByteArray track = event(0, {0xC0, 48});
    for (const int key : {60, 64, 67, 72}) {
        // The note starts with no delay after the previous one ended, and its end comes a beat
        // later, so the notes begin at ticks 0, 480, 960 and 1440.
        track += event(0, {0x90, key, 100});
        track += event(ticks_per_beat, {0x80, key, 0});
    }
    // The end-of-track event, which a standard MIDI track must finish with.
    track += event(0, {0xFF, 0x2F, 0x00});
    // The header has six bytes of data: format 0, one track, and the ticks in a beat. The track is
    // built first because its length goes in front of it.
    return "MThd" + big_endian(6, 4) + big_endian(0, 2) + big_endian(1, 2) +
           big_endian(ticks_per_beat, 2) + "MTrk" + big_endian(track.size(), 4) + track;
}

class MusicTest : public ::testing::Test {
protected:
    // The file is closed, and so flushed, when it goes out of scope, before the caller opens the
    // path. An expectation is used because a gtest assertion cannot return from a function with a
    // value.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString tune() { return write("acierto.mid", four_note_tune()); }
    // Nothing writes this name, so the path lies in an existing folder but has no file.
    QString missing() const { return folder_.filePath("ninguna.mid"); }

    // The player lets the last notes and the reverb die away before it ends.
    void render_until_it_ends()
    {
        // The limit of 20 seconds of rendered music turns a player that never ends into a failed
        // assertion instead of an endless loop.
        for (int waited = 0; music_.is_playing() && waited < 20'000; waited += 100) {
            music_.render(100);
        }
        ASSERT_FALSE(music_.is_playing());
    }

    MidiMusic music_{MidiMusic::Output::rendered_by_hand};

private:
    QTemporaryDir folder_;
};

struct UnplayableCase {
    std::string name;
    QByteArray bytes;
    // False leaves the file out altogether, in which case bytes is not used.
    bool written;
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of its
// bytes.
void PrintTo(const UnplayableCase &c, std::ostream *out)
{
    *out << c.name;
}

class MusicUnplayableFiles : public MusicTest,
                             public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(MusicUnplayableFiles, DoNotOpenAndSayWhy)
{
    const UnplayableCase &c = GetParam();
    const QString path = c.written ? write("acierto.mid", c.bytes) : missing();
    QString error;
    EXPECT_FALSE(music_.open(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(music_.is_open());
    // Playing after a failed open must be harmless, since callers may not look at the result of
    // open().
    music_.play();
    EXPECT_FALSE(music_.is_playing());
}

INSTANTIATE_TEST_SUITE_P(Music, MusicUnplayableFiles,
                         ::testing::Values(UnplayableCase{"Missing", {}, false},
                                           UnplayableCase{"Text", "MIDI music goes here\n", true},
                                           UnplayableCase{"Empty", {}, true},
                                           UnplayableCase{"Wave", "RIFF\x24\0\0\0WAVEfmt ", true}),
                         [](const auto &info) { return info.param.name; });

TEST_F(MusicTest, OpeningIsCheapAndPlaysNothingYet)
{
    // A marker text, to show that a successful open leaves the caller's error string alone.
    QString error = "untouched";
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(music_.open(tune(), &error));
    EXPECT_LT(clock.elapsed(), 15) << "the soundfont waits for the first play";
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(music_.is_open());
    EXPECT_FALSE(music_.is_playing());
    EXPECT_EQ(music_.position(), 0);
}

// Opening gives up the old music before the new file is known to be good, so a failure leaves
// nothing open, not the earlier tune.
TEST_F(MusicTest, AFailedOpenClosesTheMusicThatWasOpen)
{
    ASSERT_TRUE(music_.open(tune()));
    music_.play();
    music_.render(100);
    EXPECT_FALSE(music_.open(missing()));
    EXPECT_FALSE(music_.is_open());
    EXPECT_FALSE(music_.is_playing());
    EXPECT_EQ(music_.position(), 0);
}

TEST_F(MusicTest, StopSilencesAtOnceAndPlayGoesOnFromWhereItStopped)
{
    ASSERT_TRUE(music_.open(tune()));
    music_.play();
    EXPECT_TRUE(music_.is_playing());
    EXPECT_GT(music_.render(700), 0.01f) << "the soundfont was loaded and the notes sound";
    const int stopped_at = music_.position();
    // 700 ms at 0.96 ticks a millisecond is 672 ticks.
    EXPECT_NEAR(stopped_at, 672, 30);

    music_.stop();
    EXPECT_FALSE(music_.is_playing());
    // Five milliseconds is far too short for strings to fade by themselves, so zero voices means
    // the stop cut them off.
    music_.render(5);
    EXPECT_EQ(music_.sounding_voices(), 0);
    music_.render(500);
    // Rendering while stopped must not move the tune, or play would skip part of it.
    EXPECT_EQ(music_.position(), stopped_at);

    // The note cut off stays silent; the next one, at tick 960, sounds.
    music_.play();
    music_.render(350);
    // 350 ms adds 336 ticks: from about 672 to about 1008, just past the note at 960.
    EXPECT_NEAR(music_.position(), stopped_at + 336, 30);
    EXPECT_GT(music_.sounding_voices(), 0);
}

TEST_F(MusicTest, PlayWhilePlayingChangesNothing)
{
    ASSERT_TRUE(music_.open(tune()));
    music_.play();
    music_.render(500);
    music_.play();
    music_.render(250);
    // 500 ms and 250 ms together make 720 ticks. Had the second play started the tune again, the
    // position would be near 240.
    EXPECT_NEAR(music_.position(), 720, 30);
}

// The ways the music reaches its end before play is called again.
enum class Ending { ran_out, in_its_tail, stopped_in_its_tail };

// Gives both the text printed on failure and the suffix of the test name, which may hold only
// letters, digits and underscores.
const char *name_of(Ending ending)
{
    switch (ending) {
    case Ending::ran_out:
        return "RanOut";
    case Ending::in_its_tail:
        return "InItsTail";
    case Ending::stopped_in_its_tail:
        return "StoppedInItsTail";
    }
    // Reached only by a value outside the enumeration, as the switch covers the three named ones.
    return "";
}

void PrintTo(Ending ending, std::ostream *out)
{
    *out << name_of(ending);
}

class MusicEndings : public MusicTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MusicEndings, PlayStartsAgainFromTheBeginning)
{
    ASSERT_TRUE(music_.open(tune()));
    music_.play();
    // The notes last 2000 ms, so at 2200 ms the player has none left to start but is still in the
    // tail.
    music_.render(2200); // past the last note
    switch (GetParam()) {
    case Ending::ran_out:
        render_until_it_ends();
        break;
    case Ending::in_its_tail:
        break;
    case Ending::stopped_in_its_tail:
        music_.stop();
        EXPECT_FALSE(music_.is_playing());
        break;
    }
    // In the three endings alike the position has reached 1920 ticks, so the low position below
    // can only come from a restart.
    EXPECT_GE(music_.position(), tune_ticks);

    music_.play();
    EXPECT_TRUE(music_.is_playing());
    music_.render(250);
    EXPECT_NEAR(music_.position(), 240, 30);
    EXPECT_GT(music_.sounding_voices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicEndings,
                         ::testing::Values(Ending::ran_out, Ending::in_its_tail,
                                           Ending::stopped_in_its_tail),
                         [](const auto &info) { return name_of(info.param); });

TEST_F(MusicTest, DoesNotLoop)
{
    ASSERT_TRUE(music_.open(tune()));
    music_.play();
    render_until_it_ends();
    const int end = music_.position();
    // Three seconds is longer than the whole tune, so a loop would be heard within it.
    EXPECT_LT(music_.render(3000), 1e-4f);
    EXPECT_EQ(music_.position(), end);
    EXPECT_EQ(music_.sounding_voices(), 0);
}

TEST_F(MusicTest, ClosedMusicIgnoresEveryCall)
{
    MidiMusic never_opened(MidiMusic::Output::rendered_by_hand);
    ASSERT_TRUE(music_.open(tune()));
    music_.play();
    music_.close();
    // Music that was never opened and music closed in the middle of playing must behave alike.
    for (MidiMusic *music : {&never_opened, &music_}) {
        music->play();
        music->stop();
        music->close();
        EXPECT_FALSE(music->is_open());
        EXPECT_FALSE(music->is_playing());
        EXPECT_EQ(music->render(100), 0.0f);
        EXPECT_EQ(music->position(), 0);
    }
}

TEST_F(MusicTest, TheLibraryIsLoadedAtTheFirstPlayNotAtOpening)
{
    platform::music::use_library(QStringLiteral(DADAZA_FLUIDSYNTH_LIBRARY));
    // Only the difference counts, since earlier tests may have loaded the library already.
    // Choosing a library again makes the next play load it anew.
    const int loads = platform::music::library_loads();
    ASSERT_TRUE(music_.open(tune()));
    EXPECT_EQ(platform::music::library_loads(), loads);
    music_.play();
    EXPECT_EQ(platform::music::library_loads(), loads + 1);
    EXPECT_TRUE(music_.is_playing());
    music_.stop();
    music_.play();
    EXPECT_EQ(platform::music::library_loads(), loads + 1) << "loaded once";
}

TEST_F(MusicTest, WithoutTheLibraryTheMusicIsSilentAndTheLogSaysSoOnce)
{
    // Has to exist before the first play, which is when the warning is logged.
    const test_support::LoggedWarnings log("dadaza.music");
    platform::music::use_library(QStringLiteral("libdadaza-no-such-synth.so.0"));
    ASSERT_TRUE(music_.open(tune())) << "the file is still checked and opened";
    EXPECT_TRUE(music_.is_open());
    // Several rounds show that a failed load neither starts the music later nor repeats the
    // warning.
    for (int round = 0; round < 3; ++round) {
        music_.play();
        EXPECT_FALSE(music_.is_playing());
        EXPECT_EQ(music_.render(100), 0.0f);
        EXPECT_EQ(music_.position(), 0);
        music_.stop();
    }
    // A second object, with the default output, meets the same missing library and must not add a
    // warning of its own.
    MidiMusic to_the_device;
    ASSERT_TRUE(to_the_device.open(tune()));
    to_the_device.play();
    EXPECT_FALSE(to_the_device.is_playing());
    ASSERT_EQ(log.lines().size(), 1) << log.text();
    EXPECT_TRUE(log.lines().front().contains("music is off")) << log.text();
    EXPECT_TRUE(log.lines().front().contains("libdadaza-no-such-synth")) << log.text();

    // Music made before the switch back plays once the library is found again.
    platform::music::use_library(QStringLiteral(DADAZA_FLUIDSYNTH_LIBRARY));
    // The same object that failed to play before now succeeds, so a failed load is not remembered
    // in it for good.
    music_.play();
    EXPECT_TRUE(music_.is_playing());
}

TEST_F(MusicTest, ToTheAudioDeviceNeverWaitsNorFailsWithoutOne)
{
    QElapsedTimer clock;
    clock.start();
    {
        MidiMusic music;
        ASSERT_TRUE(music.open(tune()));
        music.play();
        EXPECT_TRUE(music.is_playing()) << "plays, if only to no device";
        music.stop();
        EXPECT_FALSE(music.is_playing());
        music.play();
        music.close();
        EXPECT_FALSE(music.is_playing());
        ASSERT_TRUE(music.open(tune()));
        music.play();
    } // destroyed while playing
    // Read after the block closes, so the time includes destroying music that is still playing.
    // The tune alone lasts two seconds, so waiting for it would break the limit.
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace
