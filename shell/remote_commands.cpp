#include "shell/remote_commands.h"

#include <algorithm>
#include <vector>

#include "platform/afx/win_app.h"
#include "platform/base/cstring.h"
#include "platform/ipc/command_service.h"
#include "platform/user/message_api.h"
#include "platform/user/modal_api.h"
#include "platform/user/queued_commands_api.h"
#include "res/resource.h"
#include "shell/exit_request.h"
#include "shell/main_frame.h"

using vandrel::ipc::PostResult;

namespace {

CMainFrame* MainFrame() {
    return static_cast<CMainFrame*>(AfxGetMainWnd());
}

// A command is an id that something along the frame's routing handles; the
// string table also holds ids in the commands' range (the title, the idle
// text) that are no commands.
bool IsCommand(CMainFrame& frame, UINT id) {
    AFX_CMDHANDLERINFO info{};
    return id <= 0xFFFF && frame.OnCmdMsg(id, CN_COMMAND, nullptr, &info);
}

// Commands from the bus wait in the program's queue; this many at most, so
// that a caller cannot pile up hours of work in front of the user.
constexpr std::size_t kMostQueuedCommands = 16;

bool IsBenchmark(UINT id) {
    return id == ID_BENCH_100FRAMES || id == ID_BENCH_1000FRAMES || id == ID_BENCH_1SECOND ||
           id == ID_BENCH_10SECONDS;
}

bool OpensBox(UINT id) {
    return id == ID_APP_ABOUT || id == ID_HELP_ABOUTMAKER || id == ID_HELP_QUICKHELP ||
           id == ID_FILE_OPEN;
}

// Whether `id` would wait behind one of its own kind, or behind too many.
bool WouldPileUp(const std::vector<UINT>& queued, UINT id) {
    const auto sameKind = [id](UINT other) {
        return (IsBenchmark(id) && IsBenchmark(other)) || (OpensBox(id) && OpensBox(other));
    };
    return queued.size() >= kMostQueuedCommands ||
           std::any_of(queued.begin(), queued.end(), sameKind);
}

PostResult PostRemoteCommand(UINT id) {
    CMainFrame* frame = MainFrame();
    if (frame == nullptr || !IsCommand(*frame, id)) {
        return PostResult::Unknown;
    }
    // Exit goes ahead of everything, and closes any open box first.
    if (id == ID_APP_EXIT) {
        RequestExit();
        return PostResult::Posted;
    }
    // With a box open the program's own loop waits for the box; a command
    // now would run inside the box's loop.
    if (vandrel::user::IsModalLoopRunning()) {
        return PostResult::DialogOpen;
    }
    if (WouldPileUp(vandrel::user::QueuedCommands(frame->m_hWnd), id)) {
        return PostResult::Busy;
    }
    // Posted like a menu choice, so it runs from the message loop with the
    // frame's guard around it, after the caller has its answer.
    return frame->PostMessage(WM_COMMAND, id, 0) ? PostResult::Posted : PostResult::Unknown;
}

}  // namespace

void StartRemoteCommands() {
    vandrel::ipc::StartCommandService(
        {PostRemoteCommand, [](UINT pane) -> std::optional<std::string> {
             CMainFrame* frame = MainFrame();
             if (frame == nullptr || pane >= static_cast<UINT>(frame->m_wndStatusBar.GetCount())) {
                 return std::nullopt;
             }
             return frame->m_wndStatusBar.GetPaneText(static_cast<int>(pane)).str();
         }});
}

void StopRemoteCommands() {
    vandrel::ipc::StopCommandService();
}
