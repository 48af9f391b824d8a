#pragma once

#include "platform/form.h"

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QFrame;
class QTimer;

namespace platform {
class Image;
}

// The funny-face screen: the prize behind the reward dialog's "Seguir".

// Where the screen stands between showings.
extern std::int32_t face_pending;     // a face is due at the next timer tick
extern std::int32_t face_effect;      // transition effect 1..8 of this showing
extern std::int32_t face_number;      // face picture to show next
extern std::int32_t face_tile_width;  // size of the last face loaded: the tiling
extern std::int32_t face_tile_height; // step and the effects' step

constexpr int face_effect_count = 8;

// The rectangle (left, top, width, height) the face covers during an effect;
// width and height may run below 0 on the last step, which shows nothing.
struct FaceRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const FaceRect &, const FaceRect &) = default;
};

// An effect's rectangles: the first is where it starts, each next one a step.
// Without a tile size there are no steps, and the steps never outnumber what
// the screen size allows.
std::vector<FaceRect> face_opening_rectangles(int effect, QSize screen, QSize tile);
// A closing goes on from wherever the face stands.
std::vector<FaceRect> face_closing_rectangles(int effect, const FaceRect &from, QSize screen,
                                              QSize tile);
// The effect of the next showing: 8 wraps to 1.
int next_face_effect(int effect);

// "caras/cara<number>.bmp", relative to the current folder.
QString face_file_name(int number);
// Where the face picture is drawn over the background, from (1, 1) on; no
// tiles for a picture without size.
std::vector<QPoint> face_tile_positions(QSize background, QSize tile);
// The framed face at double size, centred on the screen.
FaceRect central_panel_rectangle(QSize screen, QSize picture);

class TForm_muchos_aciertos : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_muchos_aciertos(QWidget *parent = nullptr);

    platform::Image *Image_fondopantalla;
    platform::Image *Image_fondopantalla_tmp;
    QFrame *Panel_central;
    platform::Image *Image_central;
    QTimer *Timer1;

    void Timer1Timer();
    // 1 when the face was shown; 0 when none was due or it cannot be loaded.
    int show_face_screen(const QString &file_name);
    void Image_fondopantallaClick();

    // The face and its background move as one layer inside the window, which
    // itself covers the screen: a window manager may ignore where a program
    // puts its windows, but not where a window puts what it holds.
    QWidget *face_layer() const { return face_layer_; }
    FaceRect face_rectangle() const;

protected:
    void FormShow() override;
    void FormKeyDown(int key) override;
    void FormClose(platform::CloseAction &action) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize screen_size() const;
    QSize tile_size() const;
    void place_face(const FaceRect &rectangle);
    // Every step is placed, painted at once and held for 100 ms.
    void run_effect(const std::vector<FaceRect> &rectangles);
    bool load_face(const QString &file_name);
    void tile_background();

    QWidget *face_layer_;
    // What was on the screen when it opened: it shows around the face.
    QPixmap backdrop_;
};

extern TForm_muchos_aciertos *Form_muchos_aciertos;
