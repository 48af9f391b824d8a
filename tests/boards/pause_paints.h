#pragma once

#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// What reached the screen before each of the board's pauses, while it lives:
// the watched widgets painted since the pause before, each by its name (an
// answer box with its text and its Left), sorted. Nothing is painted during
// a pause, so this is what the child has in sight while the board waits.
// The pauses take no time.
class PausePaints : public QObject {
public:
    explicit PausePaints(const std::vector<QWidget *> &watched)
    {
        for (QWidget *widget : watched) {
            widget->installEventFilter(this);
            watched_.emplace_back(widget);
        }
        platform::waits::set_instant(false);
        platform::waits::set_tick_source([this] { return now_; });
        platform::waits::set_sleep([this](std::uint32_t ms) { pause(ms); });
    }
    ~PausePaints() override
    {
        platform::waits::set_sleep(nullptr);
        platform::waits::set_tick_source(nullptr);
        platform::waits::set_instant(true);
        for (const QPointer<QWidget> &widget : watched_) {
            if (widget) {
                widget->removeEventFilter(this);
            }
        }
    }
    PausePaints(const PausePaints &) = delete;
    PausePaints &operator=(const PausePaints &) = delete;

    // One list per pause, in order.
    std::vector<std::vector<std::string>> before_pauses;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted_.push_back(name_of(*static_cast<const QWidget *>(watched)));
        }
        return false;
    }

private:
    static std::string name_of(const QWidget &widget)
    {
        if (const auto *box = qobject_cast<const QLineEdit *>(&widget)) {
            return "answer box '" + box->text().toStdString() + "' at " + std::to_string(box->x());
        }
        return widget.objectName().toStdString();
    }
    void pause(std::uint32_t ms)
    {
        std::sort(painted_.begin(), painted_.end());
        painted_.erase(std::unique(painted_.begin(), painted_.end()), painted_.end());
        before_pauses.push_back(std::move(painted_));
        painted_.clear();
        now_ += ms;
    }

    std::vector<QPointer<QWidget>> watched_;
    std::vector<std::string> painted_;
    std::uint32_t now_ = 0;
};

// A background picture without transparency, as a board shows from its
// picture file: what lies behind it is not painted.
inline QPixmap opaque_picture()
{
    QPixmap picture(8, 8);
    picture.fill(QColor(40, 120, 60));
    return picture;
}

// Every name of `expected` is among `painted` (sorted).
inline ::testing::AssertionResult all_painted(const std::vector<std::string> &painted,
                                              std::vector<std::string> expected)
{
    std::sort(expected.begin(), expected.end());
    if (std::includes(painted.begin(), painted.end(), expected.begin(), expected.end())) {
        return ::testing::AssertionSuccess();
    }
    const auto listed = [](const std::vector<std::string> &names) {
        std::string list;
        for (const std::string &name : names) {
            list += (list.empty() ? "" : ", ") + name;
        }
        return "{" + list + "}";
    };
    return ::testing::AssertionFailure()
           << "painted " << listed(painted) << ", not all of " << listed(expected);
}

} // namespace test_support
