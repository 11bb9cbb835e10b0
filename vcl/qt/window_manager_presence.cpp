// A window manager that follows EWMH sets _NET_SUPPORTING_WM_CHECK on the root to a window of
// its own, which carries the same property naming itself. One that has gone leaves the root's
// property behind, naming a window that no longer exists (or one that no longer names itself):
// that is no window manager. Asked afresh each time, since one may start or end at any moment.
#include "window_manager_presence.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace vcl::qt {

namespace {

struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The window a property of `window` names; none when it has none, or the window is gone (whose
// error is taken here rather than left for Qt to report).
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_generic_error_t* error = nullptr;
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, XCB_ATOM_WINDOW, 0, 1), &error));
    std::free(error);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    xcb_window_t value;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

bool X11WindowManagerRunning(xcb_connection_t* connection, xcb_window_t window) {
    constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    const auto atom_cookie = xcb_intern_atom(connection, true, sizeof name - 1, name);
    const auto tree_cookie = xcb_query_tree(connection, window);
    xcb_generic_error_t* atom_error = nullptr;
    xcb_generic_error_t* tree_error = nullptr;
    const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(connection, atom_cookie, &atom_error));
    const ReplyPointer<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, tree_cookie, &tree_error));
    std::free(atom_error);
    std::free(tree_error);
    // An atom nobody ever made: no window manager of this kind has run on this display.
    if (!atom || atom->atom == XCB_ATOM_NONE || !tree) return false;
    const std::optional<xcb_window_t> check = WindowProperty(connection, tree->root, atom->atom);
    return check && WindowProperty(connection, *check, atom->atom) == check;
}

}  // namespace

bool WindowManagerRunning(const QWidget& window) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window.internalWinId()) return false;
    return X11WindowManagerRunning(x11->connection(), static_cast<xcb_window_t>(window.internalWinId()));
}

}  // namespace vcl::qt
