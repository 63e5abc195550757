// A window of ours inside an X11 window of another program's: made its child
// through Qt's foreign windows, sized to it, and told of its changes through
// the X events Qt hands to native event filters. Qt itself does not follow a
// foreign window, so the host's structure events are selected here.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/user/message_api.h"
#include "platform/user/presentation_api.h"
#include "platform/user/window_record.h"

namespace vandrel::user {
namespace {

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

std::string WindowName(std::uint32_t window) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", window);
    return text;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The host's size in device pixels, or nothing when the id names no window.
std::optional<QSize> HostSize(xcb_connection_t* connection, xcb_window_t host) {
    xcb_generic_error_t* failure = nullptr;
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, host), &failure));
    std::free(failure);
    if (geometry == nullptr) {
        return std::nullopt;
    }
    return QSize(geometry->width, geometry->height);
}

xcb_window_t RootWindowOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree != nullptr ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Adds structure events to what this connection already hears of the host:
// Qt listens on the root window for its own reasons, which must stay.
bool HearOfStructure(xcb_connection_t* connection, xcb_window_t host) {
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, host), nullptr));
    if (attributes == nullptr) {
        return false;
    }
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_generic_error_t* failure = xcb_request_check(
        connection,
        xcb_change_window_attributes_checked(connection, host, XCB_CW_EVENT_MASK, &mask));
    std::free(failure);
    return failure == nullptr;
}

class HostWatch final : public QAbstractNativeEventFilter {
public:
    HostWatch(HWND frame, QWidget& widget, xcb_window_t host)
        : m_frame(frame), m_widget(&widget), m_host(host) {}

    // The host's size, in device pixels, as our window's.
    void Fit(int width, int height) {
        if (m_widget == nullptr) {
            return;
        }
        const qreal ratio = m_widget->devicePixelRatioF();
        m_widget->setGeometry(0, 0, qCeil(width / ratio), qCeil(height / ratio));
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
            case XCB_CONFIGURE_NOTIFY: {
                const auto* configure =
                    reinterpret_cast<const xcb_configure_notify_event_t*>(event);
                if (configure->window == m_host) {
                    Fit(configure->width, configure->height);
                }
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
                if (destroyed->window == m_host) {
                    PostMessageA(m_frame, WM_CLOSE, 0, 0);
                }
                break;
            }
            default:
                break;
        }
        // Qt handles every event as before; this only listens.
        return false;
    }

private:
    HWND m_frame;
    QPointer<QWidget> m_widget;
    xcb_window_t m_host;
};

}  // namespace

bool ShowInNativeWindow(HWND frame, std::uint32_t nativeWindow, std::string* error) {
    WindowRecord* record = FindWindowRecord(frame);
    if (record == nullptr || record->widget == nullptr || record->parent != nullptr) {
        *error = "no window to show";
        return false;
    }
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        *error = "drawing into another program's window needs an X11 display";
        return false;
    }
    QWidget& widget = *record->widget;
    // Neither decorated nor managed: it is part of the host, and a child of
    // the root window is kept below the others rather than placed by a
    // window manager.
    widget.setWindowFlags(widget.windowFlags() | Qt::FramelessWindowHint |
                          Qt::BypassWindowManagerHint);
    const auto ours = static_cast<xcb_window_t>(widget.winId());
    const xcb_window_t host = nativeWindow != 0 ? nativeWindow : RootWindowOf(connection, ours);
    const auto size = HostSize(connection, host);
    if (!size || !HearOfStructure(connection, host)) {
        *error = "there is no window " + WindowName(host);
        return false;
    }
    // Lives as long as the process: one window is shown in one host.
    static std::unique_ptr<HostWatch> watch;
    watch = std::make_unique<HostWatch>(frame, widget, host);
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    widget.windowHandle()->setParent(QWindow::fromWinId(host));
    watch->Fit(size->width(), size->height());
    widget.setCursor(Qt::BlankCursor);
    widget.show();
    if (nativeWindow == 0) {
        widget.lower();
    }
    record->visible = true;
    record->style |= WS_VISIBLE;
    InvalidateRect(frame, nullptr, TRUE);
    return true;
}

}  // namespace vandrel::user
