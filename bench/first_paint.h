#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <set>
#include <string>

// Milliseconds since DADAZA_BENCH_T0_NS, the wall-clock nanoseconds the
// bench script took just before it started the process.
inline double ms_since_process_start()
{
    static const long long t0_ns =
        std::stoll(qEnvironmentVariable("DADAZA_BENCH_T0_NS", "0").toStdString());
    const long long now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    return static_cast<double>(now_ns - t0_ns) / 1e6;
}

// Calls `shown` for every window once it has painted itself for the first
// time: when the event loop turns again after that window's first paint
// event, so that the painting itself is counted. Installed on the
// application object.
class FirstPaintWatch : public QObject {
public:
    using Shown = std::function<void(const QWidget *window)>;

    explicit FirstPaintWatch(Shown shown) : shown_(std::move(shown)) {}

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) {
            return false;
        }
        const QWidget *window = static_cast<QWidget *>(object)->window();
        if (painted_.insert(window).second) {
            QTimer::singleShot(0, this, [this, window] { shown_(window); });
        }
        return false;
    }

private:
    Shown shown_;
    std::set<const QWidget *> painted_;
};
