/*
 * Looks at windows through the X server and acts on them as a user or a panel would, so that the
 * tests see what the window manager did and not what Qt believes. Each XDesktop has a connection
 * of its own, separate from Qt's. Its queries wait for the server's reply and turn a failed one
 * into an empty value, 0 or -1, while its requests are sent to the root window without waiting for
 * the effect. Keys and clicks go through the xdotool program, which finds the display in the
 * environment.
 */
#include "tests/desktop/x_desktop.h"

#include <QProcess>
#include <QWidget>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop_test {

namespace {

// XCB hands over replies allocated with malloc, so they must go to free and not to delete.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Blocks until the program has ended. The ASSERT macros need a void function and leave only this
// one: the caller goes on with the failure recorded.
void run_xdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(5000)) << "xdotool did not end";
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

} // namespace

// Empty when the variable is unset, which main() takes as a reason to run offscreen.
QByteArray test_display()
{
    return qgetenv("DADAZA_TEST_X_DISPLAY");
}

bool display_answers(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect reports a failure through the connection's error state, and even a failed
    // connection has to be disconnected to release it.
    const bool answers = connection && !xcb_connection_has_error(connection);
    if (connection) {
        xcb_disconnect(connection);
    }
    return answers;
}

XDesktop::XDesktop(const QByteArray &display)
{
    connection_ = xcb_connect(display.constData(), nullptr);
    if (!connection_ || xcb_connection_has_error(connection_)) {
        if (connection_) {
            xcb_disconnect(connection_);
        }
        // Null marks a failed connection, so that the destructor does not disconnect it a second
        // time.
        connection_ = nullptr;
        return;
    }
    // The root of the display's first screen. Every property of the desktop is read there and
    // every request is sent there.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XDesktop::~XDesktop()
{
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

std::uint32_t XDesktop::atom(const char *name) const
{
    // The 0 asks the server to create the atom if it does not exist yet. The length leaves out the
    // closing zero byte.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : 0;
}

std::vector<std::uint32_t> XDesktop::values(XWindow window, const char *property,
                                            std::uint32_t type) const
{
    // The limit counts 32-bit units, so at most 4096 values are read and a longer property is cut
    // there.
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), type, 0, 4096),
        nullptr));
    // A missing property has format 0 and ends here too, so callers see an empty list for missing,
    // mistyped and failed alike.
    if (!reply || reply->format != 32 || (type != XCB_ATOM_ANY && reply->type != type)) {
        return {};
    }
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values. They are copied out because the data belongs
    // to the reply, which is freed on return.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

QString XDesktop::window_manager() const
{
    const auto check = values(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    // The window named by the root must carry the property as well. A value left behind by a
    // manager that has ended fails this second look.
    if (check.empty() || values(check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty()) {
        return {};
    }
    // Read directly because a name is made of bytes, and values() accepts only 32-bit data.
    const ReplyPtr<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, check[0], atom("_NET_WM_NAME"), XCB_ATOM_ANY, 0, 256),
        nullptr));
    if (!name || xcb_get_property_value_length(name.get()) == 0) {
        // A manager without a name still gets a text, since an empty one means that none is
        // running.
        return QStringLiteral("unnamed window manager");
    }
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

QRect XDesktop::frame_of(XWindow window) const
{
    // The window manager's frame is the window's ancestor just below the root.
    XWindow outer = window;
    // A client inside a holder inside a frame climbs two levels and stops at the frame. A window
    // placed directly on the root is its own frame.
    for (;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, outer), nullptr));
        if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        outer = tree->parent;
    }
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, outer), nullptr));
    if (!geometry) {
        return {};
    }
    // X counts the border outside the width and height: 200 wide with a border of 1 takes up 202.
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

bool XDesktop::viewable(XWindow window) const
{
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    // Viewable asks more than mapped: every ancestor must be mapped too, so a client in an
    // unmapped frame does not count.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

int XDesktop::wm_state(XWindow window) const
{
    // The property's type is an atom of the same name. State 1 is normal and 3 iconic; 0 also
    // stands for no state at all.
    const auto state = values(window, "WM_STATE", atom("WM_STATE"));
    return state.empty() ? 0 : static_cast<int>(state[0]);
}

XWindow XDesktop::transient_for(XWindow window) const
{
    const auto parent = values(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return parent.empty() ? 0 : parent[0];
}

XDesktop::MotifHints XDesktop::motif_hints(XWindow window) const
{
    const auto hints = values(window, "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"));
    // The first three values are the flags, the functions and the decorations. With fewer, nothing
    // counts as given.
    if (hints.size() < 3) {
        return {};
    }
    constexpr std::uint32_t functions_given = 1;
    constexpr std::uint32_t decorations_given = 2;
    // The flags tell which of the values count: 1 gives only the functions, 3 gives both.
    return {(hints[0] & functions_given) != 0, hints[1], (hints[0] & decorations_given) != 0,
            hints[2]};
}

XWindow XDesktop::active_window() const
{
    const auto active = values(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active[0];
}

std::vector<XWindow> XDesktop::stacking() const
{
    // The manager lists its windows from bottom to top, so a later place is a higher one.
    return values(root_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

int XDesktop::height_of(XWindow window) const
{
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // The client's own height without the frame, or -1 when the server gives no geometry.
    return geometry ? geometry->height : -1;
}

void XDesktop::send_to_root(XWindow window, const char *message,
                            std::vector<std::uint32_t> data) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    // A client message holds five 32-bit values. Further ones are dropped, and those not given
    // stay 0 from the initialiser.
    for (std::size_t i = 0; i < data.size() && i < 5; ++i) {
        event.data.data32[i] = data[i];
    }
    // The window manager listens on the root with these masks, so the event has to be sent with
    // them to reach it.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    // Without the flush the event could stay in the connection's buffer while the test waits for
    // its effect.
    xcb_flush(connection_);
}

void XDesktop::minimise(XWindow window) const
{
    constexpr std::uint32_t iconic_state = 3;
    send_to_root(window, "WM_CHANGE_STATE", {iconic_state});
}

void XDesktop::activate_from_panel(XWindow window) const
{
    constexpr std::uint32_t from_a_pager = 2;
    // Source 2 speaks for a pager or panel, so the manager can treat it as the user's wish and not
    // as a program asking for focus.
    send_to_root(window, "_NET_ACTIVE_WINDOW", {from_a_pager, XCB_CURRENT_TIME, 0});
}

void XDesktop::request_close(XWindow window) const
{
    constexpr std::uint32_t from_a_pager = 2;
    // Here the time comes first and the source second, the reverse of the activation message.
    send_to_root(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, from_a_pager});
}

void type_through_x(const QString &text)
{
    // The keys go to whichever window has the focus, which is what the tests examine. The delay
    // leaves 30 milliseconds between keystrokes.
    run_xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void click_through_x(const QWidget &widget)
{
    click_through_x(widget.mapToGlobal(widget.rect().center()));
}

void click_through_x(QPoint global)
{
    // Moving and clicking in one run keeps them in order. Button 1 is the left one.
    run_xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                 QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace desktop_test
