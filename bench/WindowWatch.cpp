// The X-side helper of bench/startup.sh, which treats every program alike, with no code in it:
//
//   window_watch paints   one line "<pid> <window> <seconds>" as each program's window receives
//                         its first picture (the first drawing the X server does into it, which
//                         for a Qt window is the first flush of its backing store), the pid being
//                         the window's _NET_WM_PID; the time is the realtime clock's.
//   window_watch close W  asks window W to close, as a window manager's close button does
//                         (WM_DELETE_WINDOW).

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>

namespace menzar {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's _NET_WM_PID; 0 when it has none (a window manager's frame, say).
std::uint32_t WindowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

int Paints(xcb_connection_t* x, xcb_window_t root) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "window_watch: the X server has no Damage extension\n");
        return 1;
    }
    // The extension is used only once its version has been asked.
    const ReplyPtr<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(x, "_NET_WM_PID");
    std::printf("ready\n");
    std::fflush(stdout);
    std::set<xcb_window_t> watched;
    while (const ReplyPtr<xcb_generic_event_t> event{xcb_wait_for_event(x)}) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Every new top-level window: a program's own, or a frame a window manager makes.
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(x, xcb_generate_id(x), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            watched.insert(created->window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            const auto* painted = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
            // Only the first picture of each window counts.
            xcb_damage_destroy(x, painted->damage);
            if (watched.erase(painted->drawable) == 0) continue;
            if (const std::uint32_t pid = WindowPid(x, painted->drawable, pidAtom)) {
                std::printf("%u 0x%x %ld.%06ld\n", pid, painted->drawable,
                            static_cast<long>(now.tv_sec), now.tv_nsec / 1000);
                std::fflush(stdout);
            }
        }
        xcb_flush(x);
    }
    return 0;
}

int Close(xcb_connection_t* x, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(x);
    return 0;
}

} // namespace
} // namespace menzar

int main(int argc, char* argv[]) {
    const std::unique_ptr<xcb_connection_t, menzar::Disconnect> x(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(x.get())) {
        std::fprintf(stderr, "window_watch: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    if (argc == 2 && std::strcmp(argv[1], "paints") == 0) return menzar::Paints(x.get(), root);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return menzar::Close(x.get(), static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 16)));
    std::fprintf(stderr, "usage: window_watch paints | window_watch close WINDOW\n");
    return 2;
}
