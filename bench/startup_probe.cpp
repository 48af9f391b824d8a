// Starts the game as the program does and, when the player dialog first
// shows, prints the milliseconds since DADAZA_BENCH_T0_NS (wall-clock
// nanoseconds taken just before the process was started) and the peak
// resident memory in kB, then exits.
#include "bench/peak_memory.h"
#include "shell/dadaza.h"
#include "shell/jugadors.h"

#include <QApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>

namespace {

class FirstDialogProbe : public QObject {
public:
    explicit FirstDialogProbe(long long t0_ns) : t0_ns_(t0_ns) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == Form_jugadores) {
            const long long now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
            std::printf("%.1f %ld\n", static_cast<double>(now_ns - t0_ns_) / 1e6,
                        peak_resident_kb());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    long long t0_ns_;
};

} // namespace

int main(int argc, char *argv[])
{
    const long long t0_ns =
        std::stoll(qEnvironmentVariable("DADAZA_BENCH_T0_NS", "0").toStdString());
    QApplication application(argc, argv);
    FirstDialogProbe probe(t0_ns);
    application.installEventFilter(&probe);
    return run_game(application);
}
