#pragma once

#include "platform/label.h"

namespace platform {

// A panel used as a push button: its outer bevel is drawn lowered while
// pressed and raised once released; a new panel has no bevel at all.
// Children go inside contentsRect(), within the border and the bevel; it
// reports the mouse like a label.
class PushPanel : public ClickLabel {
    Q_OBJECT

public:
    enum class Bevel { none, lowered, raised };

    explicit PushPanel(QWidget *parent = nullptr);

    // Sets the outer bevel and repaints at once, not at the next event loop.
    void set_outer_bevel(Bevel bevel);
    Bevel outer_bevel() const { return bevel_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel bevel_ = Bevel::none;
};

} // namespace platform
