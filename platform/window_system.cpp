#include "platform/window_system.h"

#include <QGuiApplication>
#include <QMargins>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long a window manager may take to answer: it answers within a
// millisecond or two when it answers at all.
constexpr std::chrono::milliseconds extents_answer_time{250};
constexpr std::chrono::milliseconds size_answer_time{100};
constexpr std::chrono::microseconds poll_pause{500};

// The frame a window last had, kept for a window manager that cannot say
// beforehand.
const char last_extents_property[] = "platform_frame_extents";

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t *x_connection()
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t root_window(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A property of 32-bit values; empty when the window has none of that type.
std::vector<std::uint32_t> property_values(xcb_connection_t *connection, xcb_window_t window,
                                           xcb_atom_t property, xcb_atom_t type)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// A running window manager that says it does this: its check window still
// exists and names itself, and it lists the atom among the ones it supports.
bool window_manager_supports(xcb_connection_t *connection, const char *name)
{
    const xcb_window_t root = root_window(connection);
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto on_root = property_values(connection, root, check, XCB_ATOM_WINDOW);
    if (on_root.empty()) {
        return false;
    }
    const auto on_itself = property_values(connection, on_root[0], check, XCB_ATOM_WINDOW);
    if (on_itself.empty() || on_itself[0] != on_root[0]) {
        return false;
    }
    const auto supported =
        property_values(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const xcb_atom_t wanted = atom(connection, name);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

bool viewable(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPtr<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool read_extents(xcb_connection_t *connection, xcb_window_t window, FrameExtents &extents)
{
    const auto values = property_values(connection, window, atom(connection, "_NET_FRAME_EXTENTS"),
                                        XCB_ATOM_CARDINAL);
    if (values.size() != 4) {
        return false;
    }
    extents = {static_cast<int>(values[0]), static_cast<int>(values[1]),
               static_cast<int>(values[2]), static_cast<int>(values[3])};
    return true;
}

// The window manager sets the frame it will give the window on the window,
// which need not be mapped.
bool ask_for_extents(xcb_connection_t *connection, xcb_window_t window, FrameExtents &extents)
{
    if (!window_manager_supports(connection, "_NET_REQUEST_FRAME_EXTENTS")) {
        return false;
    }
    // Gone first, so that the answer is the window manager's new one.
    xcb_delete_property(connection, window, atom(connection, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root_window(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
    const auto give_up = Clock::now() + extents_answer_time;
    while (!read_extents(connection, window, extents)) {
        if (Clock::now() > give_up) {
            return false;
        }
        std::this_thread::sleep_for(poll_pause);
    }
    return true;
}

void remember_extents(QWidget &window, const FrameExtents &extents)
{
    window.setProperty(
        last_extents_property,
        QVariant::fromValue(QMargins(extents.left, extents.top, extents.right, extents.bottom)));
}

FrameExtents last_extents(const QWidget &window)
{
    const QMargins margins = window.property(last_extents_property).value<QMargins>();
    return {margins.left(), margins.right(), margins.top(), margins.bottom()};
}

} // namespace

FrameExtents frame_extents(QWidget &window)
{
    // A window not made yet on the window system has no frame to ask about;
    // making it for the asking would change how Qt closes windows made after.
    const QWindow *handle = window.windowHandle();
    if (!window.isWindow() || !handle || !handle->handle()) {
        return last_extents(window);
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_connection_t *connection = x_connection();
    if (!connection) {
        // Another platform may draw frames of its own (the offscreen one does).
        const QMargins margins = handle->frameMargins();
        return {margins.left(), margins.right(), margins.top(), margins.bottom()};
    }
    FrameExtents extents;
    if ((viewable(connection, id) && read_extents(connection, id, extents)) ||
        ask_for_extents(connection, id, extents)) {
        remember_extents(window, extents);
        return extents;
    }
    return last_extents(window);
}

bool frame_known_before_showing()
{
    return x_connection() != nullptr;
}

bool shown_on_screen(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed();
}

void activate_window(QWidget &window, QWidget *gone)
{
    xcb_connection_t *connection = x_connection();
    const QWindow *handle = window.windowHandle();
    if (!connection || !handle || !handle->handle() ||
        !window_manager_supports(connection, "_NET_ACTIVE_WINDOW")) {
        window.activateWindow();
        return;
    }
    if (gone && gone->windowHandle() && gone->windowHandle()->handle()) {
        // The window manager takes a window off the screen by setting its
        // state to withdrawn (or taking the state away).
        const auto gone_id = static_cast<xcb_window_t>(gone->winId());
        const xcb_atom_t wm_state = atom(connection, "WM_STATE");
        xcb_flush(connection);
        const auto give_up = Clock::now() + extents_answer_time;
        for (;;) {
            const auto state = property_values(connection, gone_id, wm_state, wm_state);
            constexpr std::uint32_t normal_state = 1;
            if (state.empty() || state[0] != normal_state || Clock::now() > give_up) {
                break;
            }
            std::this_thread::sleep_for(poll_pause);
        }
    }
    // Asked as the application, at the current time: the request is newer
    // than anything the window manager did.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window.winId());
    request.type = atom(connection, "_NET_ACTIVE_WINDOW");
    constexpr std::uint32_t from_an_application = 1;
    request.data.data32[0] = from_an_application;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root_window(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

void wait_until_window_size(QWidget &window, QSize size)
{
    xcb_connection_t *connection = x_connection();
    if (!connection || !window.windowHandle()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const QSize wanted = size * window.devicePixelRatio();
    xcb_flush(connection);
    const auto give_up = Clock::now() + size_answer_time;
    for (;;) {
        const ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
        if (!geometry || QSize(geometry->width, geometry->height) == wanted ||
            Clock::now() > give_up) {
            return;
        }
        std::this_thread::sleep_for(poll_pause);
    }
}

} // namespace platform
