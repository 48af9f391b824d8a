#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace platform {

// A background painted as a two-colour gradient in lines of one pixel:
// horizontal lines going from the start colour at the top to the end colour
// at the bottom.
class GradientBackground : public QWidget {
    Q_OBJECT

public:
    explicit GradientBackground(QWidget *parent = nullptr);
    void set_colours(const QColor &start, const QColor &end);
    QColor start_colour() const { return start_; }
    QColor end_colour() const { return end_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage line_colours() const;

    QColor start_{Qt::white};
    QColor end_{Qt::black};
    // The colours of the lines, made once for a height and pair of colours.
    QImage lines_;
    QColor lines_start_;
    QColor lines_end_;
};

} // namespace platform
