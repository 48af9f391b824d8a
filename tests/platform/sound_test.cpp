/*
 * Builds wave files in memory and checks both how they are read and how they are played. The
 * helpers nest: fmt() and chunk() make the parts and riff() wraps them, so a case can damage one
 * part and leave the rest valid. read_wave_pcm() is tested on good and bad images, and play_wave()
 * is tested for real and while recording, when it only lists names. Recording, the list of names
 * and the audio module are shared by the process, so the playing tests set the mode they need.
 */
#include "platform/sound.h"
#include "tests/support/logged_warnings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The size field counts the body alone, while an odd body is followed by a zero byte that is not
// counted. Five bytes of data therefore give a size of 5 and a chunk of 8 + 5 + 1 = 14 bytes. The
// id must have four characters, as exactly four are copied.
QByteArray chunk(const char *id, const QByteArray &body, bool pad = true)
{
    QByteArray bytes = QByteArray(id, 4) + le32(body.size()) + body;
    if (pad && body.size() % 2 != 0) {
        bytes += '\0';
    }
    return bytes;
}

// A frame is one sample for each channel: two channels of 16 bits make 4 bytes, and at 22050
// frames a second that is 88200 bytes a second. Tag 1 means plain PCM. The chunk is 24 bytes long,
// 8 of header and 16 of body, which the cases below rely on when they cut it.
QByteArray fmt(int channels, int rate, int bits, int tag = 1)
{
    const int block = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * block) +
                             le16(block) + le16(bits));
}

QByteArray riff(const QByteArray &chunks)
{
    // The outer size covers the word WAVE as well as the chunks, but not the first eight bytes.
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

// Silence, in case the machine running the tests has speakers.
QByteArray silence(int bytes)
{
    // Eight-bit wave samples are unsigned, so the quiet middle level is 0x80 and not zero.
    return QByteArray(bytes, static_cast<char>(0x80));
}

struct ReadableCase {
    std::string name;
    QByteArray image;
    int rate;
    int channels;
    int bits;
    // What the reader must return: no pad byte, no later chunk and no part of a frame.
    QByteArray samples;
};

void PrintTo(const ReadableCase &c, std::ostream *out)
{
    *out << c.name;
}

class SoundImages : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(SoundImages, GiveTheirFormatAndExactlyTheirSamples)
{
    const ReadableCase &c = GetParam();
    const auto pcm = platform::read_wave_pcm(c.image);
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->sample_rate, c.rate);
    EXPECT_EQ(pcm->channels, c.channels);
    EXPECT_EQ(pcm->bits_per_sample, c.bits);
    EXPECT_EQ(pcm->samples, c.samples);
}

// An odd number of bytes, so that the pad byte comes into play, and different values, so that a
// shift by one is noticed.
const QByteArray five("\x81\x82\x83\x84\x85", 5);

// In FormatWithExtensionSize, mid(8) drops the id and size of a finished chunk, and two more bytes
// make the body 18 long instead of 16. In the last case a frame is two bytes, so of five bytes
// only the first four are whole frames and the fifth is left out.
INSTANTIATE_TEST_SUITE_P(
    Sound, SoundImages,
    ::testing::Values(
        ReadableCase{"EightBitMono", riff(fmt(1, 15000, 8) + chunk("data", five)), 15000, 1, 8,
                     five},
        ReadableCase{"SixteenBitStereo",
                     riff(fmt(2, 22050, 16) + chunk("data", QByteArray("abcdefgh"))), 22050, 2, 16,
                     QByteArray("abcdefgh")},
        ReadableCase{"OddDataWithPadByteThenMoreChunks",
                     riff(fmt(1, 22050, 8) + chunk("data", five) + chunk("LIST", "INFOx")), 22050,
                     1, 8, five},
        ReadableCase{"OddListChunkBeforeTheRest",
                     riff(chunk("LIST", "INFOabc") + fmt(1, 15000, 8) + chunk("data", five)), 15000,
                     1, 8, five},
        ReadableCase{"FactChunkBetweenFormatAndData",
                     riff(fmt(1, 15000, 8) + chunk("fact", le32(5)) + chunk("data", five)), 15000,
                     1, 8, five},
        ReadableCase{"FormatWithExtensionSize",
                     riff(chunk("fmt ", fmt(1, 11025, 8).mid(8) + le16(0)) + chunk("data", five)),
                     11025, 1, 8, five},
        ReadableCase{"LastOddChunkWithoutPadByte",
                     riff(fmt(1, 15000, 8) + chunk("data", five, false)), 15000, 1, 8, five},
        ReadableCase{"SixteenBitDataEndingInsideAFrame",
                     riff(fmt(1, 22050, 16) + chunk("data", five)), 22050, 1, 16, five.first(4)}),
    [](const auto &info) { return info.param.name; });

struct UnreadableCase {
    std::string name;
    QByteArray image;
};

void PrintTo(const UnreadableCase &c, std::ostream *out)
{
    *out << c.name;
}

class SoundUnreadableImages : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(SoundUnreadableImages, GiveNothingAndPlayNothing)
{
    const UnreadableCase &c = GetParam();
    EXPECT_FALSE(platform::read_wave_pcm(c.image).has_value());

    // With recording on, play_wave would only note the name and the image would not be tried at
    // all.
    platform::sounds::set_recording(false);
    QElapsedTimer clock;
    clock.start();
    platform::play_wave({QString::fromStdString(c.name), c.image});
    EXPECT_LT(clock.elapsed(), 200);
}

// A valid format shared by the cases below, so that the fault lies where the case's name says.
const QByteArray good_fmt = fmt(1, 15000, 8);

// Sizes decide several of these. DataCutShort declares 100 bytes but keeps 40, FormatTooSmall has
// 12 of the 16 format bytes, and DataShorterThanAFrame has 3 bytes where a frame takes 4.
// ChunkSizeBeyondAnyFile declares the largest 32-bit size, which would wrap around if added to a
// position in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Sound, SoundUnreadableImages,
    ::testing::Values(
        UnreadableCase{"Empty", {}}, UnreadableCase{"ShorterThanTheHeader", "RIFF\4\0\0\0WA"},
        UnreadableCase{"NotRiff", "RIFX" + riff(good_fmt + chunk("data", five)).mid(4)},
        UnreadableCase{"NotWave", "RIFF" + le32(4) + "AVI " + good_fmt + chunk("data", five)},
        UnreadableCase{"NoData", riff(good_fmt + chunk("LIST", "INFO"))},
        UnreadableCase{"NoFormat", riff(chunk("data", five))},
        UnreadableCase{"DataCutShort", riff(good_fmt + chunk("data", silence(100))).chopped(60)},
        UnreadableCase{"FormatCutShort", riff(good_fmt).chopped(6)},
        UnreadableCase{"FormatTooSmall",
                       riff(chunk("fmt ", good_fmt.mid(8, 12)) + chunk("data", five))},
        UnreadableCase{"Compressed", riff(fmt(1, 22050, 4, 2) + chunk("data", five))},
        UnreadableCase{"TwentyFourBit", riff(fmt(1, 22050, 24) + chunk("data", silence(6)))},
        UnreadableCase{"NoChannels", riff(fmt(0, 22050, 8) + chunk("data", five))},
        UnreadableCase{"NoSampleRate", riff(fmt(1, 0, 8) + chunk("data", five))},
        UnreadableCase{"ChunkSizeBeyondAnyFile",
                       riff(good_fmt + "LIST" + le32(0xFFFFFFFFu) + chunk("data", five))},
        UnreadableCase{"DataShorterThanAFrame",
                       riff(fmt(2, 22050, 16) + chunk("data", silence(3)))}),
    [](const auto &info) { return info.param.name; });

class SoundPlaying : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::sounds::set_recording(false);
        platform::sounds::clear();
    }
};

TEST_F(SoundPlaying, ForRealReturnsAtOnceEvenWhenEachCutsOffTheLast)
{
    // 15000 one-byte samples at 15000 a second last one second; the short sound below lasts a
    // tenth of that.
    const platform::WaveImage long_one{"largo",
                                       riff(fmt(1, 15000, 8) + chunk("data", silence(15000)))};
    const platform::WaveImage short_one{"corto",
                                        riff(fmt(1, 22050, 8) + chunk("data", silence(2205)))};
    platform::sounds::set_recording(false);

    QElapsedTimer clock;
    clock.start();
    platform::play_wave(long_one);
    // Well under the second the sound lasts, so a call that waited for the end would fail.
    EXPECT_LT(clock.elapsed(), 300) << "the first sound creates the audio output";
    clock.restart();
    // Played to the end these would take about 11 seconds: ten of a tenth and ten of a whole
    // second.
    for (int i = 0; i < 20; ++i) {
        platform::play_wave(i % 2 == 0 ? short_one : long_one);
    }
    EXPECT_LT(clock.elapsed(), 500);

    // Whatever the audio output does meanwhile must not trouble the program.
    clock.restart();
    while (clock.elapsed() < 50) {
        // Lets Qt deliver whatever the audio output has queued, so that trouble in a late event
        // shows up within this test.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(platform::sounds::played().empty());
}

TEST_F(SoundPlaying, TheAudioModuleIsLoadedAtTheFirstSoundOnly)
{
    const platform::WaveImage tecla{"tecla", riff(fmt(1, 22050, 8) + chunk("data", five))};
    const test_support::LoggedWarnings log("dadaza.sound");
    platform::sounds::set_recording(false);
    // Naming the usual places again makes the module count as not yet loaded, whichever tests ran
    // before.
    platform::sounds::use_audio_module(platform::sounds::audio_module_places());
    const int loads = platform::sounds::audio_module_loads();
    // An image without sound must be turned away before the module is loaded.
    platform::play_wave({"fallo_numero", {}});
    EXPECT_EQ(platform::sounds::audio_module_loads(), loads) << "nothing to play";
    platform::play_wave(tecla);
    platform::play_wave(tecla);
    EXPECT_EQ(platform::sounds::audio_module_loads(), loads + 1);
    // The module was found, and the empty image is not worth a warning either.
    EXPECT_TRUE(log.lines().isEmpty()) << log.text();
}

TEST_F(SoundPlaying, WithoutTheAudioModuleTheGameIsSilentAndTheLogSaysSoOnce)
{
    const platform::WaveImage tecla{"tecla", riff(fmt(1, 22050, 8) + chunk("data", five))};
    const test_support::LoggedWarnings log("dadaza.sound");
    platform::sounds::set_recording(false);
    platform::sounds::use_audio_module({QStringLiteral("/nowhere/libdadaza_audio.so")});
    // Repeated so that a warning given for each sound would be counted three times.
    for (int i = 0; i < 3; ++i) {
        platform::play_wave(tecla);
    }
    ASSERT_EQ(log.lines().size(), 1) << log.text();
    EXPECT_TRUE(log.lines().front().contains("sounds are off")) << log.text();
    EXPECT_TRUE(log.lines().front().contains("/nowhere/")) << log.text();

    platform::sounds::use_audio_module(platform::sounds::audio_module_places());
    platform::play_wave(tecla);
    // Still the one warning from before: the sound after the switch found its module and logged
    // nothing.
    EXPECT_EQ(log.lines().size(), 1) << "found again";
}

TEST_F(SoundPlaying, WhileRecordingListsTheNamesInsteadOfPlaying)
{
    platform::sounds::set_recording(true);
    platform::play_wave({"tecla", riff(fmt(1, 22050, 8) + chunk("data", five))});
    // The name is listed although the image is empty, so tests of the game can follow its sounds
    // without real wave data.
    platform::play_wave({"fallo_numero", {}});
    platform::play_wave({"tecla", {}});
    // The order is kept and a repeated name is listed again.
    EXPECT_EQ(platform::sounds::played(), (std::vector<QString>{"tecla", "fallo_numero", "tecla"}));
    platform::sounds::clear();
    EXPECT_TRUE(platform::sounds::played().empty());
}

} // namespace
