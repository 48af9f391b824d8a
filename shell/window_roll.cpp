/*
 * Resizes a window in small steps on the caller's own thread, returning once the roll is over.
 * Each rolling function makes a Roll, which readies the window and puts its fixed size back when
 * it goes out of scope, and then drives one or two Pass objects toward their targets. The passes
 * keep no copy of the size: they read it from the form, so the form is the state they share. A
 * Pass has to be made after the Roll, because leaving a maximised state can change the size from
 * which it counts its steps.
 */
#include "shell/window_roll.h"

#include "platform/form.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

enum class Dimension { width, height };
enum class Direction { grow, shrink };

int size_of(const platform::Form &form, Dimension dimension)
{
    return dimension == Dimension::width ? form.width() : form.height();
}

void set_size_of(platform::Form &form, Dimension dimension, std::int64_t size)
{
    // Clamped while still 64 bits wide, so the narrowing cannot overflow and a step below zero
    // stops there: 3 - 5 gives 0, not -2.
    const int pixels = static_cast<int>(std::clamp<std::int64_t>(size, 0, QWIDGETSIZE_MAX));
    if (dimension == Dimension::width) {
        form.resize(pixels, form.height());
    } else {
        form.resize(form.width(), pixels);
    }
}

std::int32_t step_of(Dimension dimension)
{
    return dimension == Dimension::width ? resize_step_width : resize_step_height;
}

// Everything a roll does before its first step and after its last.
class Roll {
public:
    // Equal limits mean a fixed size. That is noted in the initialiser list, before the body
    // loosens the limits and the sign is lost.
    explicit Roll(platform::Form &form)
        : form_(form), was_fixed_(form.minimumSize() == form.maximumSize())
    {
        // Clears just these three bits and keeps the others, such as the one for the active
        // window.
        form.setWindowState(form.windowState() &
                            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        if (was_fixed_) {
            // With both limits still equal, resize() would be held at the old size and no step
            // would show.
            form.setMinimumSize(0, 0);
            form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
    // Fixes whatever size was reached, even when a pass stopped short of its target.
    ~Roll()
    {
        if (was_fixed_) {
            form_.setFixedSize(form_.size());
        }
    }
    // A copy would run the destructor's work a second time on the same form.
    Roll(const Roll &) = delete;
    Roll &operator=(const Roll &) = delete;

    void after_step(bool repaint)
    {
        if (repaint) {
            form_.repaint();
        }
        resize_step_hook();
    }

    void set_at_once(Dimension dimension, std::int32_t size)
    {
        set_size_of(form_, dimension, size);
        form_.repaint();
    }

private:
    platform::Form &form_;
    const bool was_fixed_;
};

// One dimension on its way to a target, one step at a time.
class Pass {
public:
    // steps_to() reads the form, the dimension and the direction, so steps_left_ has to stay
    // declared after them.
    Pass(platform::Form &form, Dimension dimension, std::int32_t target, Direction direction)
        : form_(form), dimension_(dimension), target_(target), direction_(direction),
          steps_left_(steps_to(target))
    {
    }

    // Takes a step unless the target is reached or the steps the way takes
    // are spent; tells whether it took one.
    bool step()
    {
        if (steps_left_ <= 0 || reached()) {
            return false;
        }
        --steps_left_;
        const std::int64_t step = step_of(dimension_);
        // The size is read afresh and not counted along, so a change from outside between two
        // steps is taken into account.
        set_size_of(form_, dimension_, size() + (direction_ == Direction::grow ? step : -step));
        return true;
    }

private:
    std::int64_t size() const { return size_of(form_, dimension_); }

    bool reached() const
    {
        return direction_ == Direction::grow ? size() >= target_ : size() <= target_;
    }

    std::int64_t steps_to(std::int64_t target) const
    {
        // A target that already lies behind gives a way of zero or less and so no steps. Otherwise
        // the division rounds up: a way of 12 with steps of 5 gives (12 + 4) / 5 = 3 steps, ending
        // 3 pixels past the target.
        const std::int64_t way = direction_ == Direction::grow ? target - size() : size() - target;
        const std::int64_t step = step_of(dimension_);
        return way <= 0 ? 0 : (way + step - 1) / step;
    }

    platform::Form &form_;
    const Dimension dimension_;
    const std::int64_t target_;
    const Direction direction_;
    std::int64_t steps_left_;
};

void run_pass(Roll &roll, platform::Form &form, Dimension dimension, std::int32_t target,
              Direction direction, bool repaint)
{
    Pass pass(form, dimension, target, direction);
    while (pass.step()) {
        roll.after_step(repaint);
    }
}

void run_passes_in_turn(platform::Form &form, Dimension first, Dimension second, std::int32_t width,
                        std::int32_t height, Direction direction, bool repaint)
{
    // One Roll spans both passes, so the window stays free between them and is fixed once, at the
    // end.
    Roll roll(form);
    const auto target_of = [&](Dimension d) { return d == Dimension::width ? width : height; };
    run_pass(roll, form, first, target_of(first), direction, repaint);
    run_pass(roll, form, second, target_of(second), direction, repaint);
}

void run_passes_together(platform::Form &form, std::int32_t width, std::int32_t height,
                         Direction direction, bool repaint)
{
    Roll roll(form);
    Pass height_pass(form, Dimension::height, height, direction);
    Pass width_pass(form, Dimension::width, width, direction);
    bool height_going = true;
    bool width_going = true;
    while (height_going || width_going) {
        // Once a pass has ended, its flag keeps it from being asked again. Growing 10 in height
        // and 5 in width takes three cycles: both step, the height alone steps, then neither does.
        // With both targets already met there is still one cycle.
        height_going = height_going && height_pass.step();
        width_going = width_going && width_pass.step();
        roll.after_step(repaint);
    }
}

void set_one_grow_other(platform::Form &form, Dimension set, Dimension grown, std::int32_t width,
                        std::int32_t height, bool repaint)
{
    Roll roll(form);
    const auto target_of = [&](Dimension d) { return d == Dimension::width ? width : height; };
    // This jump comes before the growth and does not call the hook.
    roll.set_at_once(set, target_of(set));
    run_pass(roll, form, grown, target_of(grown), Direction::grow, repaint);
}

} // namespace

// Does nothing, yet it is called between steps even when no repaint is asked for.
void resize_step_hook() {}

void grow_width_height(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint)
{
    run_passes_in_turn(form, Dimension::width, Dimension::height, width, height, Direction::grow,
                       repaint);
}

void shrink_height_width(platform::Form &form, std::int32_t width, std::int32_t height,
                         bool repaint)
{
    run_passes_in_turn(form, Dimension::height, Dimension::width, width, height, Direction::shrink,
                       repaint);
}

void grow_height_width(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint)
{
    run_passes_in_turn(form, Dimension::height, Dimension::width, width, height, Direction::grow,
                       repaint);
}

void shrink_width_height(platform::Form &form, std::int32_t width, std::int32_t height,
                         bool repaint)
{
    run_passes_in_turn(form, Dimension::width, Dimension::height, width, height, Direction::shrink,
                       repaint);
}

void grow_both(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint)
{
    run_passes_together(form, width, height, Direction::grow, repaint);
}

void shrink_both(platform::Form &form, std::int32_t width, std::int32_t height, bool repaint)
{
    run_passes_together(form, width, height, Direction::shrink, repaint);
}

void set_height_grow_width(platform::Form &form, std::int32_t width, std::int32_t height,
                           bool repaint)
{
    set_one_grow_other(form, Dimension::height, Dimension::width, width, height, repaint);
}

// The height is left unnamed because it plays no part; the parameters match those of the other
// rolls.
void shrink_width(platform::Form &form, std::int32_t width, std::int32_t /*height*/, bool repaint)
{
    Roll roll(form);
    run_pass(roll, form, Dimension::width, width, Direction::shrink, repaint);
}

void set_width_grow_height(platform::Form &form, std::int32_t width, std::int32_t height,
                           bool repaint)
{
    set_one_grow_other(form, Dimension::width, Dimension::height, width, height, repaint);
}

void shrink_height(platform::Form &form, std::int32_t /*width*/, std::int32_t height, bool repaint)
{
    Roll roll(form);
    run_pass(roll, form, Dimension::height, height, Direction::shrink, repaint);
}

QSize shrink_for_roll(platform::Form &form)
{
    // Leaves the form with a fixed size, so a later Roll finds it fixed and fixes it again at the
    // size it ends with.
    form.setFixedSize(form.width(), 1);
    form.setFixedSize(1, 1);
    // Read back from the form, since the size granted may be larger than the one asked for.
    return form.size();
}

void place_for_full_size(platform::Form &form, std::int32_t full_width, std::int32_t full_height)
{
    // Without a screen the form stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Reckons with the full size, not the present one: a 505 x 256 dialog on a 1920 x 1080
        // screen at the origin goes to 960 - 252 = 708 and 540 - 128 = 412. The left and top edges
        // are added for a screen that starts elsewhere.
        form.move(area.left() + area.width() / 2 - full_width / 2,
                  area.top() + area.height() / 2 - full_height / 2);
    }
}
