#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {

// A MIDI file played through FluidSynth with the system's General MIDI
// soundfont. Play goes on from where it stopped, starts again from the
// beginning once the music ran to its end, and does not loop. The audio
// output is open only from a play to the next stop, so that a stopped music
// costs no processor time. Where there is no audio device the music plays to
// no device: no error and no wait.
//
// The FluidSynth library is loaded at the first play of any music, not at
// start-up. Where it cannot be loaded the log says so once and every music
// stays silent: opened, but never playing.
class MidiMusic {
public:
    // Where the music goes: the audio device, or (in tests) nowhere until
    // render() advances it.
    enum class Output { device, rendered_by_hand };

    MidiMusic();
    explicit MidiMusic(Output output);
    ~MidiMusic();
    MidiMusic(const MidiMusic &) = delete;
    MidiMusic &operator=(const MidiMusic &) = delete;

    // Opens the file, which is read whole here; false with `error` filled when
    // it is missing, not a regular file or not MIDI. The library and the
    // soundfont are loaded at the first play, not here.
    bool open(const QString &path, QString *error = nullptr);
    void play();
    void stop();
    void close();

    bool is_open() const;
    bool is_playing() const;

    // Test hooks for Output::rendered_by_hand: render() plays the next
    // milliseconds of music and returns their loudest sample; the position is
    // in MIDI ticks.
    float render(int milliseconds);
    int position() const;
    int sounding_voices() const;

private:
    struct Engine;
    Output output_;
    std::unique_ptr<Engine> engine_;
};

// Test hooks: while recording, no music plays: every play and stop of any
// music is listed instead, as "play" and "stop".
namespace music {
void set_recording(bool recording);
const std::vector<QString> &calls();
void clear();
// The next play loads FluidSynth again, from this file name (a missing one
// shows the game without the library).
void use_library(const QString &file_name);
// How many times a play has tried to load the library.
int library_loads();
} // namespace music

} // namespace platform
