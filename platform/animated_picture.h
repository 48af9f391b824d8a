#pragma once

#include <QLabel>
#include <QPixmap>

#include <memory>

class QMovie;

namespace platform {

// An animated GIF shown in a label, stretched to the label's size. It reports
// every wrap from the last frame back to the first, so that the program can
// stop an endless animation after one pass. Frames are decoded as they come:
// at rest it shows its first frame, decoded when it is first shown; a first
// start plays from that frame on.
class AnimatedPicture : public QLabel {
    Q_OBJECT

public:
    explicit AnimatedPicture(const QString &file_name, QWidget *parent = nullptr);
    ~AnimatedPicture() override;

    void start();
    void stop();
    bool animating() const;
    int frame_count() const;
    int current_frame() const;

signals:
    void wrapped();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void frame_changed(int frame);
    void decode_first_frame() const;

    std::unique_ptr<QMovie> movie_;
    int last_frame_ = -1;
    QPixmap stretched_; // the frame on show, stretched to the picture's size
    qint64 stretched_from_ = 0;
};

} // namespace platform
