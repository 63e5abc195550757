// Whether a modal box or dialog is open, and how the program reaches past
// one. While a box runs its own loop, the window it belongs to must not be
// destroyed under it, nor be given work that belongs to the program's own
// loop; these calls let such work wait for the box or end it.
#pragma once

#include <functional>

namespace vandrel::user {

// TRUE while at least one modal loop (dialog box, message box, file dialog)
// runs.
bool IsModalLoopRunning();
// Asks every running modal loop to end as if cancelled; each returns at its
// next look. Does nothing when none runs.
void EndModalLoops();
// Runs `action` once the last running modal loop has returned, or at once
// when none runs. Actions run in the order they were given; they should only
// post, since they run before the outermost box's caller has returned.
void WhenModalLoopsEnd(std::function<void()> action);

}  // namespace vandrel::user
