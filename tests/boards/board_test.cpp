/*
 * Scripts the program's random draws for a board test; teardown closes the board first, then ends
 * the scope before destroying the values it refers to.
 */
#include "tests/boards/board_test.h"

#include "shell/game_services.h"

namespace test_support {

void BoardTest::TearDown()
{
    close_current_board();
    scope_.reset();
    random_.reset();
    WindowsTest::TearDown();
}

void BoardTest::script(std::vector<std::uint32_t> draws)
{
    scope_.reset();
    random_ = std::make_unique<platform::ScriptedRandom>(std::move(draws));
    scope_ = std::make_unique<platform::ScopedProgramRandom>(*random_);
}

} // namespace test_support
