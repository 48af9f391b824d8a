/*
 * Shows a face picture full screen over a picture of what the screen held, moving it in and out
 * with one of eight effects. Showing the window starts a timer; its tick picks a file, loads it,
 * tiles it over a background and runs the opening. A click or a key closes the window, which runs
 * the matching closing and hides it. Effects are computed first as lists of rectangles by
 * functions that touch no widget, then played step by step on one layer widget. The globals carry
 * the picture number, effect and tile size from one showing to the next.
 */
#include "shell/muchos_aciertos.h"

#include "platform/colours.h"
#include "platform/hints.h"
#include "platform/image.h"
#include "platform/screen.h"
#include "shell/game_services.h"

#include <QFrame>
#include <QPainter>
#include <QTimer>

#include <algorithm>

TForm_muchos_aciertos *Form_muchos_aciertos = nullptr;

// Holds 1 while a face is due. Timer1Timer sets it to 0 once a face is shown, and FormClose sets
// it back to 1.
std::int32_t face_pending = 1;
std::int32_t face_effect = 1;
std::int32_t face_number = 1;
// Both stay 0 until a first picture has loaded. They must be set before any effect is computed,
// because they are the length of its steps.
std::int32_t face_tile_width = 0;
std::int32_t face_tile_height = 0;

namespace {

using platform::silver;
const QString click_to_close_hint = QStringLiteral("Pulsa para borrar y volver");
constexpr int step_pause_ms = 100;

// SW, SH: the screen; TW, TH: the face picture.
struct Sizes {
    // The order matters, since sizes_of fills these four by position.
    int sw, sh, tw, th;
};

// How one effect moves the face: where the opening starts, and the step each
// way with the condition, tested before every step, under which it goes on.
struct EffectRule {
    // Lambdas without captures convert to these plain pointers, so a rule keeps no state and
    // everything it needs comes in as arguments.
    FaceRect (*opening_start)(const Sizes &);
    bool (*opening_goes_on)(const FaceRect &, const Sizes &);
    void (*opening_step)(FaceRect &, const Sizes &);
    bool (*closing_goes_on)(const FaceRect &, const Sizes &);
    void (*closing_step)(FaceRect &, const Sizes &);
};

// Up from below the screen; down out of it.
const EffectRule slide_up = {
    [](const Sizes &s) {
        // The layer is one tile larger than the screen each way because the last step may
        // overshoot. On a 1024x768 screen with a 100x100 tile, top goes from 768 to -32 in 8
        // steps, and a height of 868 still reaches down to 836.
        return FaceRect{0, s.sh, s.sw + s.tw, s.sh + s.th};
    },
    [](const FaceRect &r, const Sizes &) { return r.top > 0; },
    [](FaceRect &r, const Sizes &s) { r.top -= s.th; },
    [](const FaceRect &r, const Sizes &s) { return r.top < s.sh; },
    [](FaceRect &r, const Sizes &s) { r.top += s.th; },
};

// In from the right; out to the right.
const EffectRule slide_from_right = {
    [](const Sizes &s) {
        return FaceRect{s.sw, 0, s.sw + s.tw, s.sh + s.th};
    },
    [](const FaceRect &r, const Sizes &) { return r.left > 0; },
    [](FaceRect &r, const Sizes &s) { r.left -= s.tw; },
    [](const FaceRect &r, const Sizes &s) { return r.left < s.sw; },
    [](FaceRect &r, const Sizes &s) { r.left += s.tw; },
};

// Unrolls down from the top edge; rolls up to it.
const EffectRule unroll_down = {
    [](const Sizes &s) {
        // Only the height changes. With the same sizes it takes 8 steps to reach 800, the first
        // multiple of 100 that is not below 768.
        return FaceRect{0, 0, s.sw + s.tw, 0};
    },
    [](const FaceRect &r, const Sizes &s) { return r.height < s.sh; },
    [](FaceRect &r, const Sizes &s) { r.height += s.th; },
    [](const FaceRect &r, const Sizes &) { return r.height > 0; },
    [](FaceRect &r, const Sizes &s) { r.height -= s.th; },
};

// Grows from the top-right corner to the left and down; moves right while
// rolling up.
const EffectRule grow_from_top_right = {
    [](const Sizes &s) {
        return FaceRect{s.sw, 0, 0, 0};
    },
    [](const FaceRect &r, const Sizes &) { return r.left > 0; },
    [](FaceRect &r, const Sizes &s) {
        // Width grows by as much as left shrinks, so the right edge stays at the screen's. On 1024
        // with a tile of 100, 11 steps give left -76 and width 1100, which still add up to 1024.
        r.width += s.tw;
        r.left -= s.tw;
        r.height += s.th;
    },
    [](const FaceRect &r, const Sizes &) { return r.height > 0; },
    [](FaceRect &r, const Sizes &s) {
        // Width is left alone here, so the layer slides right at full width while its height
        // shrinks.
        r.left += s.tw;
        r.height -= s.th;
    },
};

// Widens from the left while rising from the bottom; narrows while sinking.
const EffectRule widen_and_rise = {
    [](const Sizes &s) {
        return FaceRect{0, s.sh, 0, s.sh + s.th};
    },
    [](const FaceRect &r, const Sizes &s) { return r.width < s.sw; },
    [](FaceRect &r, const Sizes &s) {
        r.width += s.tw;
        // The width decides when the opening ends, so the rise needs its own stop. On 1024x768
        // with a 100x100 tile, top reaches -32 after 8 steps and the last 3 only widen. Without
        // the test it would end at -332, and a height of 868 would leave the screen bare below
        // 536.
        if (r.top > 0) {
            r.top -= s.th;
        }
    },
    [](const FaceRect &r, const Sizes &) { return r.width > 0; },
    [](FaceRect &r, const Sizes &s) {
        r.width -= s.tw;
        r.top += s.th;
    },
};

// In diagonally from the bottom-right corner; out the same way.
const EffectRule slide_in_diagonally = {
    [](const Sizes &s) {
        return FaceRect{s.sw, s.sh, s.sw + s.tw, s.sh + s.th};
    },
    [](const FaceRect &r, const Sizes &) { return r.left > 0; },
    [](FaceRect &r, const Sizes &s) {
        r.left -= s.tw;
        // Left decides the end here, so top is held back once it is at or above the edge, as in
        // widen_and_rise.
        if (r.top > 0) {
            r.top -= s.th;
        }
    },
    [](const FaceRect &r, const Sizes &s) { return r.left < s.sw; },
    [](FaceRect &r, const Sizes &s) {
        r.left += s.tw;
        r.top += s.th;
    },
};

// Grows from the top-left corner; shrinks into it.
const EffectRule grow_from_top_left = {
    [](const Sizes &) {
        return FaceRect{0, 0, 0, 0};
    },
    [](const FaceRect &r, const Sizes &s) { return r.width < s.sw; },
    [](FaceRect &r, const Sizes &s) {
        // Width alone ends the growth. On 1024x768 with a 100x100 tile, 11 steps give 1100x1100.
        r.width += s.tw;
        r.height += s.th;
    },
    [](const FaceRect &r, const Sizes &) { return r.width > 0; },
    [](FaceRect &r, const Sizes &s) {
        r.width -= s.tw;
        r.height -= s.th;
    },
};

// The effects by number; 3 repeats 1.
const EffectRule *const effect_rules[face_effect_count] = {
    &slide_up,            // 1
    &slide_from_right,    // 2
    &slide_up,            // 3
    &unroll_down,         // 4
    &grow_from_top_right, // 5
    &widen_and_rise,      // 6
    &slide_in_diagonally, // 7
    &grow_from_top_left,  // 8
};

const EffectRule *rule_of(int effect)
{
    // Effects count from 1 and the array from 0. Callers must handle the null that any other
    // number gives.
    return effect >= 1 && effect <= face_effect_count ? effect_rules[effect - 1] : nullptr;
}

Sizes sizes_of(QSize screen, QSize tile)
{
    return {screen.width(), screen.height(), tile.width(), tile.height()};
}

// Every effect crosses the screen one tile at a time, starting at most a tile
// beyond it.
int most_steps(const Sizes &s)
{
    // Integer division drops the remainder, and a closing can start up to a tile outside the
    // screen, hence the 2 extra. With 1024x768 and a 100x100 tile the limit is 10 + 2 = 12, while
    // sliding from left -76 to 1024 takes 11. Both tile sizes must be above 0, or this divides by
    // zero; run_steps tests that first.
    return std::max(s.sw / s.tw, s.sh / s.th) + 2;
}

std::vector<FaceRect> run_steps(FaceRect rectangle, const Sizes &s,
                                bool (*goes_on)(const FaceRect &, const Sizes &),
                                void (*step)(FaceRect &, const Sizes &))
{
    std::vector<FaceRect> rectangles{rectangle};
    // A picture without size would never get anywhere.
    if (s.tw <= 0 || s.th <= 0) {
        return rectangles;
    }
    // The condition is tested before each step, so the last rectangle may lie past the goal. The
    // step count bounds the loop even if a rule's condition never turns false.
    for (int steps = most_steps(s); steps > 0 && goes_on(rectangle, s); --steps) {
        step(rectangle, s);
        rectangles.push_back(rectangle);
    }
    return rectangles;
}

} // namespace

std::vector<FaceRect> face_opening_rectangles(int effect, QSize screen, QSize tile)
{
    const Sizes s = sizes_of(screen, tile);
    const EffectRule *rule = rule_of(effect);
    if (!rule) {
        // With no rule the face covers the screen at once, as a single rectangle without steps.
        return {FaceRect{0, 0, s.sw + s.tw, s.sh + s.th}};
    }
    return run_steps(rule->opening_start(s), s, rule->opening_goes_on, rule->opening_step);
}

std::vector<FaceRect> face_closing_rectangles(int effect, const FaceRect &from, QSize screen,
                                              QSize tile)
{
    const Sizes s = sizes_of(screen, tile);
    const EffectRule *rule = rule_of(effect);
    if (!rule) {
        // With no rule the face stays where it is, and hiding the window is what removes it.
        return {from};
    }
    return run_steps(from, s, rule->closing_goes_on, rule->closing_step);
}

int next_face_effect(int effect)
{
    return effect >= face_effect_count ? 1 : effect + 1;
}

QString face_file_name(int number)
{
    return QStringLiteral("caras/cara%1.bmp").arg(number);
}

std::vector<QPoint> face_tile_positions(QSize background, QSize tile)
{
    std::vector<QPoint> tiles;
    if (tile.width() <= 0 || tile.height() <= 0) {
        return tiles;
    }
    int x = 1;
    int y = 1;
    while (y < background.height()) {
        // The row changes only when the next tile is due, so the list ends with one position below
        // the last row. A 210x150 background and a 100x100 tile give x 1, 101 and 201 at y 1 and
        // 101, then a single (1, 201), which falls outside the canvas.
        if (x > background.width()) {
            x = 1;
            y += tile.height();
        }
        tiles.emplace_back(x, y);
        x += tile.width();
    }
    return tiles;
}

FaceRect central_panel_rectangle(QSize screen, QSize picture)
{
    // The 16 is a margin of 8 on each side, matching the constructor's move of Image_central to
    // (8, 8). A 100x120 picture on 1024x768 gives a 216x256 panel at (404, 256).
    const int width = 2 * picture.width() + 16;
    const int height = 2 * picture.height() + 16;
    return {screen.width() / 2 - width / 2, screen.height() / 2 - height / 2, width, height};
}

TForm_muchos_aciertos::TForm_muchos_aciertos(QWidget *parent) : platform::Form(parent)
{
    // A new run starts the faces and the effects again.
    face_pending = 1;
    face_effect = 1;
    face_number = 1;
    face_tile_width = 0;
    face_tile_height = 0;

    setWindowTitle(QStringLiteral("Acierto"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, silver);
    setPalette(palette);
    set_key_preview(true);

    // The layer starts empty so that only the backdrop is seen until the timer ticks. Child
    // widgets are placed relative to the window, so its coordinates match those of the effects.
    face_layer_ = new QWidget(this);
    face_layer_->setAutoFillBackground(true);
    face_layer_->setGeometry(0, 0, 0, 0);

    Image_fondopantalla = new platform::Image(face_layer_);
    platform::set_hint(Image_fondopantalla, click_to_close_hint);

    // Never shown itself: it holds the loaded picture, from which both the tiles and the big face
    // are taken.
    Image_fondopantalla_tmp = new platform::Image(face_layer_);
    Image_fondopantalla_tmp->set_auto_size(true);
    Image_fondopantalla_tmp->hide();

    // Created after Image_fondopantalla under the same parent, so Qt stacks it above the tiles.
    Panel_central = new QFrame(face_layer_);
    Panel_central->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel_central->setLineWidth(1);
    Panel_central->setAutoFillBackground(true);
    // A white picture frame around the big face.
    QPalette frame = Panel_central->palette();
    frame.setColor(QPalette::Window, Qt::white);
    frame.setColor(QPalette::WindowText, QColor(64, 64, 64));
    Panel_central->setPalette(frame);

    Image_central = new platform::Image(Panel_central);
    Image_central->move(8, 8);
    Image_central->set_stretch(true);
    platform::set_hint(Image_central, click_to_close_hint);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);

    connect(Image_fondopantalla, &platform::Image::clicked, this,
            &TForm_muchos_aciertos::Image_fondopantallaClick);
    connect(Image_central, &platform::Image::clicked, this,
            &TForm_muchos_aciertos::Image_fondopantallaClick);
    connect(Timer1, &QTimer::timeout, this, &TForm_muchos_aciertos::Timer1Timer);
}

FaceRect TForm_muchos_aciertos::face_rectangle() const
{
    const QRect at = face_layer_->geometry();
    return {at.x(), at.y(), at.width(), at.height()};
}

QSize TForm_muchos_aciertos::screen_size() const
{
    return platform::screen_area(*this).size();
}

QSize TForm_muchos_aciertos::tile_size() const
{
    return {face_tile_width, face_tile_height};
}

void TForm_muchos_aciertos::place_face(const FaceRect &rectangle)
{
    // FaceRect allows sizes below 0, but the widget gets 0 at the least, and face_rectangle reads
    // back that limited size.
    face_layer_->setGeometry(rectangle.left, rectangle.top, std::max(rectangle.width, 0),
                             std::max(rectangle.height, 0));
}

void TForm_muchos_aciertos::run_effect(const std::vector<FaceRect> &rectangles)
{
    if (rectangles.empty()) {
        return;
    }
    // The start gets no pause: an opening's start is still out of sight or empty, and a closing's
    // is where the face already stands.
    place_face(rectangles.front());
    for (auto step = rectangles.begin() + 1; step != rectangles.end(); ++step) {
        place_face(*step);
        // Paints at once; update() would only queue the painting and steps could merge. Eight
        // steps take about 0.8 seconds.
        repaint();
        wait_ms(step_pause_ms);
    }
}

void TForm_muchos_aciertos::FormShow()
{
    // The window covers the screen at once, showing what lay there, and the
    // face arrives inside it.
    backdrop_ = platform::screen_picture(*this);
    // Must follow the screen picture, which would otherwise show this window instead of what lay
    // beneath.
    setGeometry(platform::screen_area(*this));
    // The window is hidden between showings, not destroyed, and a slide leaves the layer off
    // screen at full size. Emptied here, it tells FormClose that no face has arrived yet.
    face_layer_->resize(0, 0);
    Timer1->start();
}

void TForm_muchos_aciertos::Timer1Timer()
{
    // QTimer repeats by default; stopping it makes this a single tick per showing.
    Timer1->stop();
    if (face_pending == 0) {
        return;
    }
    QString file_name = face_file_name(face_number);
    // Running past the last picture starts again at 1. With five files, number 6 is missing, so
    // face 1 is shown and 2 comes next.
    if (file_exists(file_name) == 0) {
        face_number = 1;
        file_name = face_file_name(face_number);
    }
    // A face that cannot be shown has closed the screen, which makes a face
    // due again for the next showing.
    if (show_face_screen(file_name) == 1) {
        face_pending = 0;
    }
    face_number += 1;
}

bool TForm_muchos_aciertos::load_face(const QString &file_name)
{
    if (!Image_fondopantalla_tmp->load_picture(file_name)) {
        return false;
    }
    const QSize picture = Image_fondopantalla_tmp->picture().size();
    // An empty picture counts as a failure, so the tile sizes are never set to 0 from here.
    if (picture.isEmpty()) {
        return false;
    }
    const FaceRect panel = central_panel_rectangle(screen_size(), picture);
    Image_central->resize(2 * picture.width(), 2 * picture.height());
    Panel_central->setGeometry(panel.left, panel.top, panel.width, panel.height);
    Image_central->set_picture(Image_fondopantalla_tmp->picture());
    return true;
}

void TForm_muchos_aciertos::tile_background()
{
    const QSize screen = screen_size();
    // The extra tile each way matches the size the sliding effects give the layer.
    Image_fondopantalla->setGeometry(0, 0, screen.width() + face_tile_width,
                                     screen.height() + face_tile_height);
    QPixmap &canvas = Image_fondopantalla->canvas();
    // Tiles start at (1, 1), so the first row and column of pixels keep this silver.
    canvas.fill(silver);
    QPainter painter(&canvas);
    const QPixmap &tile = Image_fondopantalla_tmp->picture();
    for (const QPoint &at : face_tile_positions(Image_fondopantalla->size(), tile_size())) {
        painter.drawPixmap(at, tile);
    }
}

int TForm_muchos_aciertos::show_face_screen(const QString &file_name)
{
    if (face_pending == 0) {
        return 0;
    }
    // Empties the layer first, so a failed load closes the window without a closing effect.
    place_face({});
    repaint();
    if (!load_face(file_name)) {
        close();
        return 0;
    }
    // Set before tile_background and the effect, which both read them through tile_size.
    face_tile_height = Image_fondopantalla_tmp->picture().height();
    face_tile_width = Image_fondopantalla_tmp->picture().width();
    tile_background();
    Image_fondopantalla->update();
    run_effect(face_opening_rectangles(face_effect, screen_size(), tile_size()));
    return 1;
}

void TForm_muchos_aciertos::Image_fondopantallaClick()
{
    close();
}

void TForm_muchos_aciertos::FormKeyDown(int)
{
    close();
}

void TForm_muchos_aciertos::FormClose(platform::CloseAction &action)
{
    // A close before the face came must not let it come later, unseen.
    Timer1->stop();
    // With no face on show there is nothing to take away.
    if (!face_layer_->geometry().isEmpty()) {
        run_effect(
            face_closing_rectangles(face_effect, face_rectangle(), screen_size(), tile_size()));
    }
    // Advances only after the closing has run, so that a face leaves by the effect it came with.
    // It also advances when no face was shown.
    face_effect = next_face_effect(face_effect);
    face_pending = 1;
    action = platform::CloseAction::hide;
}

void TForm_muchos_aciertos::paintEvent(QPaintEvent *)
{
    // There is no backdrop before the first FormShow.
    if (backdrop_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, backdrop_);
}
