#include "shell/exit_request.h"

#include "platform/afx/win_app.h"
#include "platform/afx/wnd.h"
#include "platform/user/modal_api.h"
#include "platform/user/queued_commands_api.h"
#include "res/resource.h"

namespace {

bool g_bAccepting = false;
bool g_bRequested = false;

void PostExitAheadOfQueue() {
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow == nullptr) {
        return;
    }
    // What waits would run first, however long it takes (a caller may have
    // queued benchmarks by the score); at the end none of it matters.
    vandrel::user::DropQueuedCommands(mainWindow->m_hWnd);
    mainWindow->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
}

}  // namespace

void RequestExit() {
    g_bRequested = true;
    // A box's loop would keep the exit command queued behind it.
    vandrel::user::EndModalLoops();
    if (g_bAccepting) {
        PostExitAheadOfQueue();
    }
}

void AcceptExitRequests() {
    g_bAccepting = true;
    if (g_bRequested) {
        PostExitAheadOfQueue();
    }
}
