/*
 * Rolls a real window between sizes in steps of 5 pixels and checks the exact trail it leaves.
 * RollWatcher sits on the form as an event filter and records resizes and paints while a roll
 * runs; the tests compare that record with sizes and counts worked out by hand. A table puts the
 * roll members through the same checks, while separate tests take the overshoot, the fixed-size
 * window and the window held back by its limits. A watcher has to be made after the showing or the
 * reset has been processed, or those events would enter its counts.
 */
#include "platform/form.h"
#include "shell/window_roll.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Member = void (*)(platform::Form &, std::int32_t, std::int32_t, bool);

// Every size the window takes and every time it is painted, as they happen.
class RollWatcher : public QObject {
public:
    // The form is held by reference and must outlive the watcher. The fixture's form does, as the
    // watchers are locals of the test bodies.
    explicit RollWatcher(platform::Form &form) : form_(form) { form.installEventFilter(this); }
    ~RollWatcher() override { form_.removeEventFilter(this); }

    std::vector<QSize> sizes;
    int paints = 0;

    std::vector<int> heights() const
    {
        std::vector<int> result;
        for (const QSize &size : sizes) {
            result.push_back(size.height());
        }
        return result;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &form_ && event->type() == QEvent::Resize) {
            // The size comes from the event, not from the form, so the record holds what this
            // resize announced.
            sizes.push_back(static_cast<QResizeEvent *>(event)->size());
        } else if (watched == &form_ && event->type() == QEvent::Paint) {
            ++paints;
        }
        // False lets the event go on to the form, which resizes and paints as it would unwatched.
        return false;
    }

private:
    platform::Form &form_;
};

// A window on screen at a start size, its showing's own events over, so
// that only what a roll does is seen.
class Roll : public ::testing::Test {
protected:
    void show_at(int width, int height)
    {
        form.set_client_size(width, height);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Events still queued from the showing are delivered here, before a test installs its
        // watcher.
        QCoreApplication::processEvents();
        ASSERT_EQ(form.size(), QSize(width, height));
    }

    platform::Form form;
};

// The last value is included when the steps land on it: 352 to 27 by -5 gives 66 values. A
// negative step counts down; the step must not be 0, as the value would then never move.
std::vector<int> from_to_by(int first, int last, int step)
{
    std::vector<int> values;
    for (int value = first; step > 0 ? value <= last : value >= last; value += step) {
        values.push_back(value);
    }
    return values;
}

TEST_F(Roll, OpeningSetsTheWidthAtOnceThenGrowsTheHeightPastTheTargetByLessThanAStep)
{
    show_at(1, 27);
    RollWatcher watcher(form);
    set_width_grow_height(form, 593, 354, false);
    ASSERT_FALSE(watcher.sizes.empty());
    EXPECT_EQ(watcher.sizes.front(), QSize(593, 27));
    // Setting the width is itself a resize, at the unchanged height of 27, so 27 heads the list.
    std::vector<int> expected = {27};
    // After 65 steps the height is 27 + 325 = 352, still under 354, so a 66th step is taken and
    // ends at 357.
    const std::vector<int> steps = from_to_by(32, 357, 5);
    expected.insert(expected.end(), steps.begin(), steps.end());
    EXPECT_EQ(watcher.heights(), expected);
    EXPECT_EQ(form.size(), QSize(593, 357));
    // The width jumped once and stayed.
    for (const QSize &size : watcher.sizes) {
        EXPECT_EQ(size.width(), 593);
    }
}

TEST_F(Roll, RollingUpShrinksTheHeightStepByStepToItsTargetAndStops)
{
    show_at(593, 357);
    RollWatcher watcher(form);
    // The width target of 1 has no effect here. The height has 330 pixels to go, which makes 66
    // steps with one paint each.
    shrink_height(form, 1, 27, true);
    EXPECT_EQ(watcher.heights(), from_to_by(352, 27, -5));
    EXPECT_EQ(watcher.paints, 66);
    EXPECT_EQ(form.size(), QSize(593, 27));
}

// The distances rolled are multiples of 5, so these cases end exactly on their targets, without
// the overshoot.
struct MemberCase {
    const char *name;
    Member member;
    QSize start;
    QSize target;
    std::vector<QSize> sizes; // every size on the way, in order
    // A set or a single step counts one paint, but grow_both and shrink_both paint once per cycle:
    // five sizes fall into cycles of two, two and one, and the closing cycle makes 4.
    int paints_with_repaint;
    int paints_without; // only the set-members paint, once, whatever they are told
};

const MemberCase member_cases[] = {
    {"grow_width_height",
     grow_width_height,
     {10, 10},
     {20, 20},
     {{15, 10}, {20, 10}, {20, 15}, {20, 20}},
     4,
     0},
    {"shrink_height_width",
     shrink_height_width,
     {20, 20},
     {10, 10},
     {{20, 15}, {20, 10}, {15, 10}, {10, 10}},
     4,
     0},
    {"grow_height_width",
     grow_height_width,
     {10, 10},
     {20, 20},
     {{10, 15}, {10, 20}, {15, 20}, {20, 20}},
     4,
     0},
    {"shrink_width_height",
     shrink_width_height,
     {20, 20},
     {10, 10},
     {{15, 20}, {10, 20}, {10, 15}, {10, 10}},
     4,
     0},
    // Height first in every cycle; the cycle that finds both done still paints.
    {"grow_both",
     grow_both,
     {10, 10},
     {20, 25},
     {{10, 15}, {15, 15}, {15, 20}, {20, 20}, {20, 25}},
     4,
     0},
    {"shrink_both",
     shrink_both,
     {20, 25},
     {10, 10},
     {{20, 20}, {15, 20}, {15, 15}, {10, 15}, {10, 10}},
     4,
     0},
    {"set_height_grow_width",
     set_height_grow_width,
     {10, 10},
     {20, 30},
     {{10, 30}, {15, 30}, {20, 30}},
     3,
     1},
    {"shrink_width ignores the height",
     shrink_width,
     {20, 20},
     {10, 5},
     {{15, 20}, {10, 20}},
     2,
     0},
    {"set_width_grow_height",
     set_width_grow_height,
     {10, 10},
     {30, 20},
     {{30, 10}, {30, 15}, {30, 20}},
     3,
     1},
    {"shrink_height ignores the width",
     shrink_height,
     {20, 20},
     {5, 10},
     {{20, 15}, {20, 10}},
     2,
     0},
};

TEST_F(Roll, EveryMemberTakesItsStepsInItsOrderAndPaintsWhenAsked)
{
    show_at(10, 10);
    for (const MemberCase &c : member_cases) {
        for (const bool repaint : {true, false}) {
            // The run before left the form at its target, so it goes back to the start, and the
            // events of that are used up before the new watcher exists.
            form.set_client_size(c.start.width(), c.start.height());
            QCoreApplication::processEvents();
            RollWatcher watcher(form);
            c.member(form, c.target.width(), c.target.height(), repaint);
            EXPECT_EQ(watcher.sizes, c.sizes) << c.name << " repaint " << repaint;
            EXPECT_EQ(watcher.paints, repaint ? c.paints_with_repaint : c.paints_without)
                << c.name << " repaint " << repaint;
        }
    }
}

TEST_F(Roll, ATargetAlreadyReachedTakesNoStepButTheWindowStateBecomesNormal)
{
    show_at(40, 30);
    for (const MemberCase &c : member_cases) {
        // Minimized anew for each member, so none can pass on the state another one restored.
        form.setWindowState(Qt::WindowMinimized);
        RollWatcher watcher(form);
        c.member(form, 40, 30, false);
        EXPECT_TRUE(watcher.sizes.empty()) << c.name;
        EXPECT_EQ(watcher.paints, c.paints_without) << c.name;
        EXPECT_FALSE(form.windowState() & Qt::WindowMinimized) << c.name;
        EXPECT_EQ(form.size(), QSize(40, 30)) << c.name;
    }
}

TEST_F(Roll, AFixedSizeWindowRollsAndStaysFixedAtTheSizeItReached)
{
    // Twenty steps take the height from 1 to 101, one past the target. Equal minimum and maximum
    // sizes are what fix a window, so both must have followed the roll.
    show_at(200, 1);
    set_width_grow_height(form, 300, 100, false);
    EXPECT_EQ(form.size(), QSize(300, 101));
    EXPECT_EQ(form.minimumSize(), QSize(300, 101));
    EXPECT_EQ(form.maximumSize(), QSize(300, 101));
}

TEST_F(Roll, AWindowHeldShortOfItsTargetEndsThePassAfterTheStepsTheWayTakes)
{
    show_at(100, 50);
    // A resizable window whose limits keep it from the targets.
    form.setMinimumSize(40, 40);
    form.setMaximumSize(150, 120);
    RollWatcher growing(form);
    set_width_grow_height(form, 120, 400, true);
    EXPECT_EQ(form.size(), QSize(120, 120));
    // From 50 to 400 is 350 pixels, or 70 steps, and they are counted in full although the maximum
    // height of 120 is reached after 14.
    EXPECT_EQ(growing.paints, 1 + 70); // the set, then one paint per step of the way to 400

    grow_both(form, 400, 400, false);
    EXPECT_EQ(form.size(), QSize(150, 120));

    RollWatcher shrinking(form);
    shrink_both(form, 10, 10, true);
    EXPECT_EQ(form.size(), QSize(40, 40));
    // The width's way from 150 to 10 is the longer one; the height needs only 22 steps from 120
    // and adds no cycles.
    EXPECT_EQ(shrinking.paints, 29); // 28 steps for the width's way to 10, and the last cycle
}

} // namespace
