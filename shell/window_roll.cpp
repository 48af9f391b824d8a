/*
 * Rolls a form open or shut by changing its width, its height or both in steps, each of them
 * waited for before the next. The exported functions differ in which dimension goes first, or
 * whether both go together, and in direction. They build a Roll, which readies the window state
 * and remembers whether the size is fixed, and then let a Pass for each moving dimension step
 * towards its target. Sizes are read back from the form at every step, so a pass goes on from the
 * size the form really has.
 */
#include "shell/window_roll.h"

#include "platform/form.h"
#include "platform/window_system.h"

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

// A window of fixed size stays fixed at every step: a window manager that
// saw it resizable would give it a maximise box and resize handles.
void set_size_of(platform::Form &form, Dimension dimension, std::int64_t size, bool fixed)
{
    // Shrinking can step below zero: a width of 10 less a step of 30 asks for -20, which becomes
    // 0. The sum arrives in 64 bits, so it cannot overflow before it is clamped to Qt's largest
    // widget size.
    const int pixels = static_cast<int>(std::clamp<std::int64_t>(size, 0, QWIDGETSIZE_MAX));
    QSize new_size = form.size();
    if (dimension == Dimension::width) {
        new_size.setWidth(pixels);
    } else {
        new_size.setHeight(pixels);
    }
    if (fixed) {
        form.setFixedSize(new_size);
    } else {
        form.resize(new_size);
    }
    // Each step is on the screen before the next: sent at once, the steps
    // would reach the window manager together and show as one.
    platform::wait_until_window_size(form, new_size);
}

std::int32_t step_of(Dimension dimension)
{
    return dimension == Dimension::width ? resize_step_width : resize_step_height;
}

// Everything a roll does before its first step and after its last.
class Roll {
public:
    // Equal minimum and maximum sizes mark a fixed-size form. This is read once, before any step,
    // and every later resize keeps to it.
    explicit Roll(platform::Form &form)
        : form_(form), fixed_(form.minimumSize() == form.maximumSize())
    {
        // A minimised, maximised or full-screen window has its size set by that state, so the
        // state is cleared before a Pass measures the form.
        form.setWindowState(form.windowState() &
                            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    Roll(const Roll &) = delete;
    Roll &operator=(const Roll &) = delete;

    void after_step(bool repaint)
    {
        if (repaint) {
            form_.repaint();
        }
        resize_step_hook();
    }

    // Goes to the exact size without steps. It repaints whatever the caller's repaint flag says
    // and does not call resize_step_hook.
    void set_at_once(Dimension dimension, std::int32_t size)
    {
        set_size_of(form_, dimension, size, fixed_);
        form_.repaint();
    }

    bool fixed() const { return fixed_; }

private:
    platform::Form &form_;
    const bool fixed_;
};

// One dimension on its way to a target, one step at a time.
class Pass {
public:
    Pass(const Roll &roll, platform::Form &form, Dimension dimension, std::int32_t target,
         Direction direction)
        : form_(form), dimension_(dimension), target_(target), direction_(direction),
          fixed_(roll.fixed()), steps_left_(steps_to(target))
    {
    }

    // Takes a step unless the target is reached or the steps the way takes
    // are spent; tells whether it took one.
    bool step()
    {
        // The budget guarantees an end: if the window manager refuses a size, reached() might
        // never become true.
        if (steps_left_ <= 0 || reached()) {
            return false;
        }
        --steps_left_;
        const std::int64_t step = step_of(dimension_);
        set_size_of(form_, dimension_, size() + (direction_ == Direction::grow ? step : -step),
                    fixed_);
        return true;
    }

private:
    std::int64_t size() const { return size_of(form_, dimension_); }

    bool reached() const
    {
        return direction_ == Direction::grow ? size() >= target_ : size() <= target_;
    }

    // Rounds up, so the last step may pass the target by less than one step. From 1 to 100 with a
    // step of 30 the way is 99, giving (99 + 29) / 30 = 4 steps: 31, 61, 91, 121. A target already
    // passed in this direction gives 0, so growing never shrinks a form. The step must not be
    // zero, as it is the divisor.
    std::int64_t steps_to(std::int64_t target) const
    {
        const std::int64_t way = direction_ == Direction::grow ? target - size() : size() - target;
        const std::int64_t step = step_of(dimension_);
        return way <= 0 ? 0 : (way + step - 1) / step;
    }

    platform::Form &form_;
    const Dimension dimension_;
    const std::int64_t target_;
    const Direction direction_;
    const bool fixed_;
    // Must stay declared after the other members: its initialiser calls steps_to(), which reads
    // form_, dimension_ and direction_.
    std::int64_t steps_left_;
};

void run_pass(Roll &roll, platform::Form &form, Dimension dimension, std::int32_t target,
              Direction direction, bool repaint)
{
    Pass pass(roll, form, dimension, target, direction);
    while (pass.step()) {
        roll.after_step(repaint);
    }
}

void run_passes_in_turn(platform::Form &form, Dimension first, Dimension second, std::int32_t width,
                        std::int32_t height, Direction direction, bool repaint)
{
    Roll roll(form);
    const auto target_of = [&](Dimension d) { return d == Dimension::width ? width : height; };
    run_pass(roll, form, first, target_of(first), direction, repaint);
    // This pass is built only now, so its steps are counted from the size the first pass left.
    run_pass(roll, form, second, target_of(second), direction, repaint);
}

void run_passes_together(platform::Form &form, std::int32_t width, std::int32_t height,
                         Direction direction, bool repaint)
{
    Roll roll(form);
    Pass height_pass(roll, form, Dimension::height, height, direction);
    Pass width_pass(roll, form, Dimension::width, width, direction);
    bool height_going = true;
    bool width_going = true;
    while (height_going || width_going) {
        // Once a pass has stopped, the && keeps it from being asked again while the other goes on.
        // The round in which the last one stops still ends in after_step, even if no step was
        // taken at all.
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
    // Set first, so that the other dimension unrolls with this one already at full size.
    roll.set_at_once(set, target_of(set));
    run_pass(roll, form, grown, target_of(grown), Direction::grow, repaint);
}

} // namespace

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

// The height is left as it is; the parameter is not used.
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

// Leaves minimum and maximum both at 1 by 1, so a Roll built afterwards treats the form as fixed.
// The size returned is read back from the form.
QSize shrink_for_roll(platform::Form &form)
{
    form.setFixedSize(form.width(), 1);
    form.setFixedSize(1, 1);
    return form.size();
}

// Centres by the size the form will have once open, not its present one. Without a primary screen
// the form stays where it is.
void place_for_full_size(platform::Form &form, std::int32_t full_width, std::int32_t full_height)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        form.place_frame_centred(screen->geometry(), QSize(full_width, full_height));
    }
}
