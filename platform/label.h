#pragma once

#include <QLabel>

namespace platform {

// A label that reports the mouse like a control: pressed and released by any
// button, clicked by the left one only.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(const QString &text = QString(), QWidget *parent = nullptr);

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A label of explicit lines whose alignment counts the blanks at their ends,
// as the windows' layouts expect: they pad captions with blanks to place them.
class BlankKeepingLabel : public QLabel {
    Q_OBJECT

public:
    explicit BlankKeepingLabel(const QString &text = QString(), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace platform
