#pragma once

#include <QFrame>

namespace platform {

// A panel used as a push button: its outer bevel is drawn lowered while
// pressed and raised once released; a new panel has no bevel at all.
// Children go inside contentsRect(), within the border and the bevel.
class PushPanel : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { none, lowered, raised };

    explicit PushPanel(QWidget *parent = nullptr);

    // Sets the outer bevel and repaints at once, not at the next event loop.
    void set_outer_bevel(Bevel bevel);
    Bevel outer_bevel() const { return bevel_; }

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel bevel_ = Bevel::none;
};

} // namespace platform
