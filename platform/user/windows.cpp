/*
 * Keeps the registry of window records behind every handle, and builds creating, looking up and
 * destroying windows on it. Handles come from a counter that only grows, so the map's handle order
 * is also creation order, which the paint search and the child and top-level walks inherit.
 * CreateWindowObject opens the display, registers the record, makes the widget for its kind, sizes
 * it, attaches any menu, then sends WM_CREATE and WM_SIZE and shows it if asked. DestroyWindow
 * marks the record, sends WM_DESTROY, destroys the children, sends WM_NCDESTROY, then drops the
 * queued messages, the menu, the widget and the record.
 */
#include <QIcon>
#include <QPixmap>
#include <map>
#include <memory>
#include <string>

#include "platform/user/controls_widgets.h"
#include "platform/user/dialog_widgets.h"
#include "platform/user/menu_internal.h"
#include "platform/user/message_queue.h"
#include "platform/user/qt_host.h"
#include "platform/user/widgets.h"
#include "platform/user/window_record.h"

namespace vandrel::user {
namespace {

struct Registry {
    // Keyed by handle value, which grows with every window, so iteration is
    // creation order.
    std::map<std::uintptr_t, std::unique_ptr<WindowRecord>> windows;
    // Handles are never reused, so a destroyed window's handle finds no record and every lookup
    // through it fails.
    std::uintptr_t nextHandle = 0x10000;
};

// A function-local static, built on first use, whatever order other statics start in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// A frame is always made without a Qt parent, so it is a top-level window, and its client area is
// the inner painted widget; for every other kind the client area is the widget itself.
QWidget* MakeWidget(WindowRecord& record, QWidget* parentArea) {
    switch (record.kind) {
        case WindowKind::Frame: {
            auto* frame = new FrameWidget(record.handle);
            record.clientArea = frame->ClientArea();
            return frame;
        }
        case WindowKind::Painted: {
            auto* painted = new PaintedWidget(record.handle, parentArea);
            record.clientArea = painted;
            return painted;
        }
        case WindowKind::ToolBar:
            record.clientArea = CreateToolBarWidget(record.handle, parentArea);
            return record.clientArea;
        case WindowKind::StatusBar:
            record.clientArea = CreateStatusBarWidget(record.handle, parentArea);
            return record.clientArea;
        case WindowKind::Dialog:
            record.clientArea = CreateDialogWidget(record, parentArea);
            return record.clientArea;
        case WindowKind::Static:
        case WindowKind::Button:
            record.clientArea = CreateDialogControlWidget(record, parentArea);
            return record.clientArea;
    }
    // Reached only for a kind value outside the enumerators.
    return nullptr;
}

}  // namespace

bool Paints(const WindowRecord& record) {
    return record.kind == WindowKind::Frame || record.kind == WindowKind::Painted;
}

CRect ClientRectOf(const WindowRecord& record) {
    if (record.clientArea == nullptr) {
        return {};
    }
    return {0, 0, record.clientArea->width(), record.clientArea->height()};
}

// The difference is the window system's decoration once it has been reported; before that it is 0
// and the caption metric is used, so a 600-pixel frame with a 24-pixel caption gives 24.
int CaptionAllowance(const QWidget& frame) {
    const int decoration = frame.frameGeometry().height() - frame.height();
    return decoration > 0 ? decoration : GetSystemMetrics(SM_CYCAPTION);
}

WindowRecord* FindWindowRecord(HWND window) {
    auto& windows = TheRegistry().windows;
    const auto it = windows.find(reinterpret_cast<std::uintptr_t>(window));
    return it != windows.end() ? it->second.get() : nullptr;
}

LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || !record->procedure) {
        return 0;
    }
    // A copy: the handler may destroy the window and with it the record.
    const WindowProcedure procedure = record->procedure;
    return procedure(window, message, wParam, lParam);
}

// The backing is made lazily on the first sync, and only for kinds that paint; bar and dialog
// controls never get one.
void SyncBacking(WindowRecord& record) {
    if (!Paints(record) || record.clientArea == nullptr) {
        return;
    }
    if (record.backing == nullptr) {
        record.backing = std::make_unique<BackingSurface>(record.clientArea);
    }
    record.backing->Sync();
}

void SyncBackingsToScreens() {
    for (const auto& [value, record] : TheRegistry().windows) {
        if (record->backing != nullptr && record->backing->Sync()) {
            InvalidateRect(record->handle, nullptr, TRUE);
        }
    }
}

void SettleAllDrawings() {
    for (const auto& [value, record] : TheRegistry().windows) {
        if (record->backing == nullptr) {
            continue;
        }
        if (record->destroying) {
            record->backing->Discard();
        } else {
            record->backing->Settle();
        }
    }
}

// The search runs in creation order, and a parent always exists before its children, so a parent
// is painted before its children.
HWND NextWindowToPaint() {
    for (const auto& [value, record] : TheRegistry().windows) {
        if (Paints(*record) && !record->destroying && !record->invalid.IsRectEmpty() &&
            IsWindowVisible(record->handle)) {
            return record->handle;
        }
    }
    return nullptr;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> result;
    for (const auto& [value, record] : TheRegistry().windows) {
        if (record->parent == nullptr && !record->destroying) {
            result.push_back(record->handle);
        }
    }
    return result;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> result;
    for (const auto& [value, record] : TheRegistry().windows) {
        // The null test keeps a null parent from listing every top-level window. Children already
        // being destroyed are still listed; destroying them again returns FALSE.
        if (record->parent == parent && parent != nullptr) {
            result.push_back(record->handle);
        }
    }
    return result;
}

HWND CreateWindowObject(const CREATESTRUCT& cs, WindowKind kind, WindowProcedure procedure) {
    const bool child = (cs.style & WS_CHILD) != 0;
    WindowRecord* parentRecord = FindWindowRecord(cs.hwndParent);
    std::string error;
    // A child needs a live parent record, because its widget goes into that parent's client area.
    if (!OpenDisplay(&error) || (child && parentRecord == nullptr)) {
        // A frame's menu belongs to its window, made or not.
        if (!child && cs.hMenu != nullptr) {
            DestroyMenu(cs.hMenu);
        }
        return nullptr;
    }
    auto& registry = TheRegistry();
    auto owned = std::make_unique<WindowRecord>();
    WindowRecord& record = *owned;
    record.handle = reinterpret_cast<HWND>(registry.nextHandle++);
    record.parent = child ? cs.hwndParent : nullptr;
    record.kind = kind;
    record.procedure = std::move(procedure);
    record.style = static_cast<DWORD>(cs.style);
    // For a child, hMenu carries the control id, so only the low bits of the pointer value count.
    record.id = child ? static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu)) : 0;
    record.text = cs.lpszName != nullptr ? cs.lpszName : "";
    registry.windows.emplace(reinterpret_cast<std::uintptr_t>(record.handle), std::move(owned));

    // A child lives in its parent's client area; a dialog box is owned by
    // its parent window and stays in front of it.
    QWidget* parentWidget = nullptr;
    if (parentRecord != nullptr) {
        parentWidget = child ? parentRecord->clientArea.data() : parentRecord->widget.data();
    }
    record.widget = MakeWidget(record, parentWidget);
    if (child) {
        // A child's position is in its parent's client coordinates, and negative sizes become 0.
        record.widget->setGeometry(cs.x, cs.y, std::max(0, cs.cx), std::max(0, cs.cy));
    } else {
        record.widget->setWindowTitle(QString::fromLocal8Bit(record.text.c_str()));
        if (cs.x != CW_USEDEFAULT) {
            record.widget->move(cs.x, cs.y);
        }
        if (cs.cx != CW_USEDEFAULT) {
            // The requested height includes the caption, so cy 600 with a 24-pixel caption makes a
            // 576-pixel widget; both sides are kept at least 1.
            record.widget->resize(std::max(1, cs.cx),
                                  std::max(1, cs.cy - CaptionAllowance(*record.widget)));
        }
    }
    SyncBacking(record);
    const HWND handle = record.handle;
    if (!child && cs.hMenu != nullptr) {
        SetMenu(handle, cs.hMenu);
    }

    CREATESTRUCT created = cs;
    // A WM_CREATE result of -1 aborts creation: the window is destroyed, with WM_DESTROY and
    // WM_NCDESTROY sent, and null is returned.
    if (CallProcedure(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&created)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    const CRect client = ClientRectOf(record);
    // Sent directly, so the procedure learns its first client size before the window is shown.
    SendMessageA(handle, WM_SIZE, SIZE_RESTORED,
                 static_cast<LPARAM>(static_cast<WORD>(client.Width())) |
                     (static_cast<LPARAM>(static_cast<WORD>(client.Height())) << 16));
    if ((cs.style & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    return handle;
}

void SetFrameIcon(HWND frame, int width, int height, const std::uint32_t* argb) {
    WindowRecord* record = FindWindowRecord(frame);
    if (record == nullptr || record->widget == nullptr) {
        return;
    }
    // QImage wraps the caller's pixels without copying, so copy() makes the icon independent of a
    // buffer the caller may free after the call; rows are width 4-byte pixels with no padding.
    const QImage image(reinterpret_cast<const uchar*>(argb), width, height, QImage::Format_ARGB32);
    record->widget->setWindowIcon(QIcon(QPixmap::fromImage(image.copy())));
}

}  // namespace vandrel::user

using vandrel::user::FindWindowRecord;
using vandrel::user::WindowRecord;

// A window stops counting as a window as soon as its destruction starts, even while its record
// still exists.
BOOL IsWindow(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record != nullptr && !record->destroying ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND window) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->destroying) {
        return FALSE;
    }
    // Marked first, so a nested DestroyWindow on it returns FALSE and the paint search and
    // top-level list skip it during teardown.
    record->destroying = true;
    vandrel::user::CallProcedure(window, WM_DESTROY, 0, 0);
    for (HWND child : vandrel::user::ChildWindows(window)) {
        DestroyWindow(child);
    }
    vandrel::user::CallProcedure(window, WM_NCDESTROY, 0, 0);
    vandrel::user::ForgetQueuedMessages(window);
    record = FindWindowRecord(window);
    if (record->menu != nullptr) {
        DestroyMenu(record->menu);
    }
    if (record->widget != nullptr) {
        record->widget->hide();
        // Deferred, because this may run inside one of the widget's own event handlers; the event
        // pump then deletes it when it delivers deferred deletions.
        record->widget->deleteLater();
    }
    vandrel::user::TheRegistry().windows.erase(reinterpret_cast<std::uintptr_t>(window));
    return TRUE;
}

HWND GetParent(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record != nullptr ? record->parent : nullptr;
}

int GetDlgCtrlID(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record != nullptr ? record->id : 0;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || size <= 0) {
        return 0;
    }
    // The text is cut to fit with its terminator: "Hello" with size 4 copies "Hel" and returns 3.
    const int count = std::min(size - 1, static_cast<int>(record->text.size()));
    std::copy_n(record->text.data(), count, buffer);
    buffer[count] = '\0';
    return count;
}

HMENU GetMenu(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record != nullptr ? record->menu : nullptr;
}

// Only frames take a menu; the frame's Qt menu bar is rebuilt from the menu, and null removes the
// bar.
BOOL SetMenu(HWND window, HMENU menu) {
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->kind != vandrel::user::WindowKind::Frame) {
        return FALSE;
    }
    record->menu = menu;
    auto* frame = static_cast<vandrel::user::FrameWidget*>(record->widget.data());
    frame->SetMenuBar(menu != nullptr ? vandrel::user::BuildMenuBar(menu, window) : nullptr);
    return TRUE;
}

// WM_CLOSE destroys the window by default, and WM_PAINT gets an empty begin and end pair; every
// other message is answered with 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            return 0;
        }
        default:
            return 0;
    }
}
