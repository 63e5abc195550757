/*
 * Keeps the thread's posted messages in one process-wide queue and serves them through the
 * Win32-style calls. Posting appends to a deque after showing the message to an optional observer.
 * PeekMessageA first pumps the host's events, then takes the first matching posted message, then
 * makes up WM_PAINT from the windows' invalid areas, and last WM_QUIT from a flag rather than from
 * a stored entry. Removing an input message makes its modifier state current for GetKeyState.
 * GetMessageA and MsgWaitForMultipleObjects loop over PeekMessageA, waiting on host events in
 * between.
 */
#include "platform/user/message_queue.h"

#include <chrono>
#include <deque>
#include <functional>

#include "platform/base/clock.h"
#include "platform/user/hooks.h"
#include "platform/user/qt_host.h"
#include "platform/user/queued_commands_api.h"
#include "platform/user/window_record.h"

namespace vandrel::user {
namespace {

// isInput is set only by PostInputMessage; only such messages change the key state when they are
// removed.
struct QueuedMessage {
    MSG msg;
    ModifierState modifiers;
    bool isInput;
};

// The quit request lives outside `posted`, so it comes out only after every posted message and
// paint; a second PostQuitMessage just overwrites the code.
struct Queue {
    std::deque<QueuedMessage> posted;
    bool quitPosted = false;
    int quitCode = 0;
    ModifierState keyState;
    std::function<void(const MSG&)> observer;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// A null window matches any message; min and max both zero turn the range off. For example, 0,0
// accepts everything, while WM_KEYFIRST..WM_KEYLAST accepts key messages only.
bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window != nullptr && msg.hwnd != window) {
        return false;
    }
    if (filterMin == 0 && filterMax == 0) {
        return true;
    }
    return msg.message >= filterMin && msg.message <= filterMax;
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The time comes from timeGetTime, the program's clock; the point is always zero.
    return MSG{window, message, wParam, lParam, timeGetTime(), POINT{0, 0}};
}

// The observer sees each message before it is queued, including each broadcast copy, but never the
// made-up paints.
void Post(const MSG& msg, ModifierState modifiers, bool isInput) {
    Queue& queue = TheQueue();
    if (queue.observer) {
        queue.observer(msg);
    }
    queue.posted.push_back(QueuedMessage{msg, modifiers, isInput});
}

}  // namespace

void PostInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                      ModifierState modifiers) {
    Post(MakeMessage(window, message, wParam, lParam), modifiers, true);
}

// Only stored messages are dropped; paint and quit are not stored, so they are unaffected.
void ForgetQueuedMessages(HWND window) {
    std::erase_if(TheQueue().posted,
                  [window](const QueuedMessage& queued) { return queued.msg.hwnd == window; });
}

// Ids come from the low word of wParam in posting order; duplicates are kept.
std::vector<UINT> QueuedCommands(HWND window) {
    std::vector<UINT> ids;
    for (const QueuedMessage& queued : TheQueue().posted) {
        if (queued.msg.hwnd == window && queued.msg.message == WM_COMMAND) {
            ids.push_back(LOWORD(queued.msg.wParam));
        }
    }
    return ids;
}

void DropQueuedCommands(HWND window) {
    std::erase_if(TheQueue().posted, [window](const QueuedMessage& queued) {
        return queued.msg.hwnd == window && queued.msg.message == WM_COMMAND;
    });
}

}  // namespace vandrel::user

namespace vandrel::hooks {

void SetPostObserver(std::function<void(const MSG&)> observer) {
    vandrel::user::TheQueue().observer = std::move(observer);
}

}  // namespace vandrel::hooks

using vandrel::user::TheQueue;

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    // Pumping first turns what the window system has pending into messages before the scan.
    vandrel::user::PumpHostEvents();
    auto& queue = TheQueue();
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    // The first match in posting order wins, so a filter can take a later message ahead of earlier
    // ones that do not match.
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
        if (!vandrel::user::Matches(it->msg, window, filterMin, filterMax)) {
            continue;
        }
        *msg = it->msg;
        if (remove) {
            // Key state follows the messages the program has taken, not the live keyboard.
            if (it->isInput) {
                queue.keyState = it->modifiers;
            }
            queue.posted.erase(it);
        }
        return TRUE;
    }
    // A paint stays "queued" until the window validates its area, as on the
    // original system; taking it out does not remove it.
    if (const HWND paint = vandrel::user::NextWindowToPaint();
        paint != nullptr &&
        vandrel::user::Matches(MSG{paint, WM_PAINT, 0, 0, 0, {}}, window, filterMin, filterMax)) {
        *msg = vandrel::user::MakeMessage(paint, WM_PAINT, 0, 0);
        return TRUE;
    }
    // The quit stays set under PM_NOREMOVE, so a later removing call still finds it.
    if (queue.quitPosted &&
        vandrel::user::Matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, window, filterMin, filterMax)) {
        *msg = vandrel::user::MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
        if (remove) {
            queue.quitPosted = false;
        }
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    // Waiting only after an empty peek means a message that is already queued returns without
    // blocking.
    while (PeekMessageA(msg, window, filterMin, filterMax, PM_REMOVE) == FALSE) {
        vandrel::user::WaitForHostEvents();
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* /*handles*/, BOOL /*waitAll*/,
                                DWORD milliseconds, DWORD /*wakeMask*/) {
    // No handles can be waited on here; any nonzero count fails before waiting.
    if (count != 0) {
        return WAIT_FAILED;
    }
    // Real time, not the program's clock: a test's frozen clock must not
    // make a wait endless.
    const auto start = std::chrono::steady_clock::now();
    MSG msg;
    // PM_NOREMOVE leaves the message for the caller; a made-up paint or a pending quit also ends
    // the wait.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) == FALSE) {
        if (milliseconds == INFINITE) {
            vandrel::user::WaitForHostEvents();
            continue;
        }
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
        if (waited >= milliseconds) {
            return WAIT_TIMEOUT;
        }
        // The wait is for the time left: with 100 ms asked and 30 already gone, at most 70 more.
        vandrel::user::WaitForHostEventsFor(static_cast<int>(milliseconds - waited));
    }
    // With count always 0 here, this is WAIT_OBJECT_0.
    return WAIT_OBJECT_0 + count;
}

BOOL TranslateMessage(const MSG* msg) {
    return msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST ? TRUE : FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    // Messages for no window, such as WM_QUIT or thread posts, have no procedure to call and give
    // 0.
    if (msg->hwnd == nullptr) {
        return 0;
    }
    return vandrel::user::CallProcedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each top-level window gets its own copy, with no modifier state, and not marked as input.
    if (window == HWND_BROADCAST) {
        for (HWND topLevel : vandrel::user::TopLevelWindows()) {
            vandrel::user::Post(vandrel::user::MakeMessage(topLevel, message, wParam, lParam), {},
                                false);
        }
        return TRUE;
    }
    // A null window is queued as a thread message; a handle without a record is refused.
    if (window != nullptr && vandrel::user::FindWindowRecord(window) == nullptr) {
        return FALSE;
    }
    vandrel::user::Post(vandrel::user::MakeMessage(window, message, wParam, lParam), {}, false);
    return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        for (HWND topLevel : vandrel::user::TopLevelWindows()) {
            vandrel::user::CallProcedure(topLevel, message, wParam, lParam);
        }
        return 0;
    }
    return vandrel::user::CallProcedure(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    auto& queue = TheQueue();
    // The observer sees the quit when it is requested, even though it is not stored in `posted`.
    if (queue.observer) {
        queue.observer(
            vandrel::user::MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0));
    }
    queue.quitPosted = true;
    queue.quitCode = exitCode;
}

short GetKeyState(int virtualKey) {
    const auto& state = TheQueue().keyState;
    bool down = false;
    switch (virtualKey) {
        case VK_CONTROL:
            down = state.control;
            break;
        case VK_SHIFT:
            down = state.shift;
            break;
        case VK_MENU:
            down = state.alt;
            break;
        default:
            break;
    }
    // Only the high bit is ever set; any key other than Ctrl, Shift and Alt always reads as up.
    return down ? static_cast<short>(0x8000) : 0;
}
