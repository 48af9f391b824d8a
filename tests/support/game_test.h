#pragma once

#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class GameWindows;

namespace test_support {

// Puts the game's data and the boards' counters back to their values at
// program start.
void restore_initial_game_data();

// Answers the modal windows shown while it lives: each showing is handed to
// the function, which must end it (click a button, close it).
class ModalAnswers {
public:
    explicit ModalAnswers(platform::modal::Responder responder);
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers &) = delete;
    ModalAnswers &operator=(const ModalAnswers &) = delete;

private:
    platform::modal::Responder previous_;
};

// The base of the game's tests: instant waits, scripted message boxes,
// recorded sounds, music and documents, and the game data as at program start.
// Modal windows a test leaves unanswered are closed and fail the test.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Queues the answers of the next message boxes, in order.
    static void answer_boxes(std::initializer_list<platform::MessageAnswer> answers);
    static const std::vector<platform::message_boxes::Shown> &boxes_shown();
    static const std::vector<QString> &sounds_played();
    static const std::vector<std::uint32_t> &waits_requested();
};

// A game test with every window of the game created, as at start-up (the
// main window is not shown).
class WindowsTest : public GameTest {
protected:
    WindowsTest();
    ~WindowsTest() override;
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<GameWindows> windows;
};

} // namespace test_support
