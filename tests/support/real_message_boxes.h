#pragma once

#include "platform/message_box.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QMessageBox;

namespace test_support {

// Real message boxes instead of scripted ones while it lives: each box, once
// it is on screen, is handed to the next step, which must answer it. A box
// that finds no step left is answered with its first button, and fails the test.
class RealMessageBoxes : public QObject {
public:
    using Step = std::function<void(QMessageBox &)>;
    explicit RealMessageBoxes(std::vector<Step> steps);
    ~RealMessageBoxes() override;

    int boxes_seen() const { return boxes_seen_; }

private:
    void look_for_box();

    bool was_scripted_;
    QTimer timer_;
    std::deque<Step> steps_;
    int boxes_seen_ = 0;
};

// Presses Escape where the keyboard focus of the box is, and on the box, then
// tries its close box.
void try_escape_and_close(QMessageBox &box);
// Clicks the button that gives this answer.
void click_answer(QMessageBox &box, platform::MessageAnswer answer);

} // namespace test_support
