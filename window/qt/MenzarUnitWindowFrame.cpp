#include "window/qt/MenzarUnitWindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace menzar {
namespace {

// Window managers answer at once; the bound keeps a hung one from holding the window back.
constexpr std::chrono::seconds AnswerWait{3};
constexpr std::chrono::milliseconds AskAgainAfter{2};
// No frame is wider; a larger figure is no frame this window can use.
constexpr std::uint32_t WidestFrame = 1000;

template <typename Reply> using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a property; empty when it is missing or of another kind.
std::vector<std::uint32_t> Items(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property, xcb_atom_t type) {
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type != type || reply->format != 32) return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager runs: the root names its check window, which names itself (a window manager
// that has ended leaves the root's properties behind, but not its window).
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named = Items(connection, root, check, XCB_ATOM_WINDOW);
    return named.size() == 1 && Items(connection, named[0], check, XCB_ATOM_WINDOW) == named;
}

} // namespace

TFrameQuestion::TFrameQuestion(QWidget& window) : window_(window) {
    // Other platforms may offer the interface too (offscreen does), without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr)
        return;
    xcb_connection_t* const connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        Items(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (request == XCB_ATOM_NONE ||
        std::find(supported.begin(), supported.end(), request) == supported.end() ||
        !WindowManagerRuns(connection, root))
        return;

    connection_ = connection;
    client_ = static_cast<std::uint32_t>(window.winId());
    extents_ = Atom(connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = client_;
    ask.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(connection);
}

std::optional<TFrameMargins> TFrameQuestion::Answer() const {
    if (connection_ == nullptr) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    for (;;) {
        // Left, right, top, bottom, in the display's pixels.
        const std::vector<std::uint32_t> frame =
            Items(connection_, client_, extents_, XCB_ATOM_CARDINAL);
        if (frame.size() == 4 && std::all_of(frame.begin(), frame.end(),
                                             [](auto side) { return side <= WidestFrame; })) {
            const qreal ratio = window_.devicePixelRatioF();
            const auto logical = [ratio](std::uint32_t pixels) {
                return qRound(static_cast<qreal>(pixels) / ratio);
            };
            return TFrameMargins{logical(frame[0]), logical(frame[2]), logical(frame[1]),
                                 logical(frame[3])};
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(AskAgainAfter);
    }
}

} // namespace menzar
