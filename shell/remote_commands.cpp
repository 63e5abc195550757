#include "shell/remote_commands.h"

#include "platform/afx/win_app.h"
#include "platform/base/cstring.h"
#include "platform/ipc/command_service.h"
#include "platform/user/message_api.h"
#include "platform/user/modal_api.h"
#include "res/resource.h"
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

PostResult PostRemoteCommand(UINT id) {
    CMainFrame* frame = MainFrame();
    if (frame == nullptr || !IsCommand(*frame, id)) {
        return PostResult::Unknown;
    }
    // With a box open the program's own loop waits for the box; a command
    // now would run inside the box's loop. Exit is the one the user can
    // also give then, and it closes the box first.
    if (id != ID_APP_EXIT && vandrel::user::IsModalLoopRunning()) {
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
