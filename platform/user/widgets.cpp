/*
 * Turns Qt widget events into the layer's window messages. A PaintedWidget draws from the backing
 * image of its window's record, looked up by handle on every paint, and posts mouse presses as
 * input messages. A FrameWidget lays a menu bar over one PaintedWidget client area and posts
 * WM_SIZE, WM_CLOSE and WM_ACTIVATE for resizes, close requests and activation changes. Both carry
 * their window handle in a widget property, so other code can get from a widget back to its
 * window.
 */
#include "platform/user/widgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/user/message_api.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_record.h"

namespace vandrel::user {

PaintedWidget::PaintedWidget(HWND window, QWidget* parent) : QWidget(parent), m_window(window) {
    // Every pixel comes from the backing image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setProperty(kWindowHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

// The widget can outlive its record, since a destroyed window's widget is deleted only later, and
// a record may have no backing yet; in either case nothing is drawn.
void PaintedWidget::paintEvent(QPaintEvent* event) {
    const WindowRecord* record = FindWindowRecord(m_window);
    if (record == nullptr || record->backing == nullptr) {
        return;
    }
    QPainter painter(this);
    record->backing->Paint(painter, event->rect());
}

void PaintedWidget::mousePressEvent(QMouseEvent* event) {
    UINT message = 0;
    switch (event->button()) {
        case Qt::LeftButton:
            message = WM_LBUTTONDOWN;
            break;
        case Qt::RightButton:
            message = WM_RBUTTONDOWN;
            break;
        case Qt::MiddleButton:
            message = WM_MBUTTONDOWN;
            break;
        default:
            QWidget::mousePressEvent(event);
            return;
    }
    // For a press, Qt counts the pressed button among those held, so a lone left press gives
    // MK_LBUTTON.
    const Qt::MouseButtons held = event->buttons();
    WPARAM keys = 0;
    keys |= (held & Qt::LeftButton) != 0 ? MK_LBUTTON : 0;
    keys |= (held & Qt::RightButton) != 0 ? MK_RBUTTON : 0;
    keys |= (held & Qt::MiddleButton) != 0 ? MK_MBUTTON : 0;
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The position is cut to 16 bits per axis and packed x low, y high: a press at (70, 300) gives
    // 0x012C0046.
    PostInputMessage(
        m_window, message, keys, MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())),
        ModifierState{(modifiers & Qt::ControlModifier) != 0, (modifiers & Qt::ShiftModifier) != 0,
                      (modifiers & Qt::AltModifier) != 0});
}

FrameWidget::FrameWidget(HWND window)
    : m_window(window), m_client(new PaintedWidget(window, this)) {
    setProperty(kWindowHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

void FrameWidget::SetMenuBar(QMenuBar* menuBar) {
    delete m_menuBar;
    m_menuBar = menuBar;
    if (menuBar != nullptr) {
        menuBar->setParent(this);
        menuBar->show();
    }
    LayOut();
}

int FrameWidget::MenuBarHeight() const {
    return m_menuBar != nullptr ? m_menuBar->sizeHint().height() : 0;
}

void FrameWidget::LayOut() {
    const int menuHeight = MenuBarHeight();
    if (m_menuBar != nullptr) {
        m_menuBar->setGeometry(0, 0, width(), menuHeight);
    }
    // The client takes everything below the menu bar; the max keeps its height at 0 when the frame
    // is shorter than the bar.
    m_client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

// Layout comes first, so the backing and WM_SIZE see the client's new size: an 800 x 600 frame
// with a 24-pixel menu bar reports 800 x 576.
void FrameWidget::resizeEvent(QResizeEvent* /*event*/) {
    LayOut();
    WindowRecord* record = FindWindowRecord(m_window);
    if (record == nullptr) {
        return;
    }
    SyncBacking(*record);
    InvalidateRect(m_window, nullptr, TRUE);
    const WPARAM kind = isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    const auto size = static_cast<LPARAM>(static_cast<WORD>(m_client->width())) |
                      (static_cast<LPARAM>(static_cast<WORD>(m_client->height())) << 16);
    PostMessageA(m_window, WM_SIZE, kind, size);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The program decides whether and how to close: the request becomes
    // WM_CLOSE, whose default handling destroys the window.
    event->ignore();
    PostMessageA(m_window, WM_CLOSE, 0, 0);
}

void FrameWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        // Posted on every activation change, whether the frame gained or lost activation.
        PostMessageA(m_window, WM_ACTIVATE, isActiveWindow() ? WA_ACTIVE : WA_INACTIVE, 0);
    }
    QWidget::changeEvent(event);
}

}  // namespace vandrel::user
