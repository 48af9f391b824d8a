#pragma once

#include "platform/random.h"
#include "tests/support/game_test.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace test_support {

// The names of the game's three sounds, as the recording lists them.
inline const QString hit_wave_name = QStringLiteral("acierto_cuenta");
inline const QString miss_wave_name = QStringLiteral("fallo_numero");
inline const QString key_wave_name = QStringLiteral("tecla");

// A board test: every window created, the program's draws scripted by the
// test, and whatever board is on show closed at the end.
class BoardTest : public WindowsTest {
protected:
    void TearDown() override;

    // The program's next draws; a new script replaces the last one.
    void script(std::vector<std::uint32_t> draws);
    // How many scripted values the game has drawn.
    std::size_t drawn() const { return random_ ? random_->drawn() : 0; }

private:
    std::unique_ptr<platform::ScriptedRandom> random_;
    std::unique_ptr<platform::ScopedProgramRandom> scope_;
};

} // namespace test_support
