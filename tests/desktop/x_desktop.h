#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace desktop_test {

using XWindow = std::uint32_t;

// The name of the X display the desktop tests run on: DADAZA_TEST_X_DISPLAY,
// empty when it is not set.
QByteArray test_display();
// Whether an X server answers on the display.
bool display_answers(const QByteArray &display);

// What the X server and its window manager say about the game's windows,
// asked on a connection of the test's own, and what a user, a panel or the
// window manager's own boxes would ask of them.
class XDesktop {
public:
    explicit XDesktop(const QByteArray &display);
    ~XDesktop();
    XDesktop(const XDesktop &) = delete;
    XDesktop &operator=(const XDesktop &) = delete;

    bool connected() const { return connection_ != nullptr; }
    // The running window manager's name; empty when none runs.
    QString window_manager() const;

    // The window's outer rectangle: the window manager's frame around it.
    QRect frame_of(XWindow window) const;
    // Mapped and not hidden by anything but other windows.
    bool viewable(XWindow window) const;
    // WM_STATE: 1 normal, 3 minimised (iconic), 0 withdrawn or none.
    int wm_state(XWindow window) const;
    XWindow transient_for(XWindow window) const;
    // What the window asks of the window manager in _MOTIF_WM_HINTS: the
    // functions it allows and the decorations it wants, each when given.
    struct MotifHints {
        bool functions_given = false;
        std::uint32_t functions = 0;
        bool decorations_given = false;
        std::uint32_t decorations = 0;
    };
    MotifHints motif_hints(XWindow window) const;
    XWindow active_window() const;
    // The window manager's stacking order of its windows, bottom first.
    std::vector<XWindow> stacking() const;
    // The client window's height as the X server has it; -1 when gone.
    int height_of(XWindow window) const;

    // A panel's requests: minimise, and bring back active.
    void minimise(XWindow window) const;
    void activate_from_panel(XWindow window) const;
    // The window manager's close box, or Alt+F4: asked of the window
    // manager, which sends the window WM_DELETE_WINDOW.
    void request_close(XWindow window) const;

private:
    std::uint32_t atom(const char *name) const;
    std::vector<std::uint32_t> values(XWindow window, const char *property,
                                      std::uint32_t type) const;
    void send_to_root(XWindow window, const char *message, std::vector<std::uint32_t> data) const;

    xcb_connection_t *connection_ = nullptr;
    XWindow root_ = 0;
};

// Input through the X server, as from a keyboard and a mouse (xdotool).
void type_through_x(const QString &text);
void click_through_x(const QWidget &widget);
void click_through_x(QPoint global);

} // namespace desktop_test
