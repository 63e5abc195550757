// The program's session-bus service: other programs (and users, with
// `gdbus call`) send it command ids, as if chosen from a menu, and read the
// status bar's panes. This is how the commands that have no menu item, key
// or button are reached.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/win_types.h"

namespace vandrel::ipc {

inline constexpr const char* kServiceName = "org.korvanth.Vandrel";
inline constexpr const char* kObjectPath = "/org/korvanth/Vandrel";
inline constexpr const char* kInterfaceName = "org.korvanth.Vandrel";

// What became of a command sent over the bus.
enum class PostResult {
    Posted,
    // The id is not one of the program's commands.
    Unknown,
    // A box is open and the command would have to run inside it.
    DialogOpen,
    // Commands sent earlier still wait: one of its kind, or too many.
    Busy,
};

inline constexpr const char* kUnknownCommandError = "org.korvanth.Vandrel.Error.UnknownCommand";
inline constexpr const char* kDialogOpenError = "org.korvanth.Vandrel.Error.DialogOpen";
inline constexpr const char* kBusyError = "org.korvanth.Vandrel.Error.Busy";
inline constexpr const char* kNoSuchPaneError = "org.korvanth.Vandrel.Error.NoSuchPane";

struct CommandHandlers {
    // Posts the command, or says why not; called before the caller is
    // answered, so it must only post.
    std::function<PostResult(UINT id)> postCommand;
    // The pane's text, or nothing for a pane that does not exist.
    std::function<std::optional<std::string>(UINT pane)> paneText;
};

// Offers the service on the session bus under kServiceName or, when another
// copy of the program owns that name, under kServiceName + ".instance<pid>",
// which it then names in one line on standard error. Returns the name taken;
// nothing, and nothing else done, when there is no session bus.
std::optional<std::string> StartCommandService(CommandHandlers handlers);
void StopCommandService();

}  // namespace vandrel::ipc
