// The commands waiting in the message queue for a window: how a caller from
// outside keeps that queue short, and how an exit goes ahead of it.
#pragma once

#include <vector>

#include "platform/user/user_types.h"

namespace vandrel::user {

// The ids of the WM_COMMAND messages posted to `window` and not yet taken,
// oldest first.
std::vector<UINT> QueuedCommands(HWND window);
// Takes them out of the queue without running them.
void DropQueuedCommands(HWND window);

}  // namespace vandrel::user
