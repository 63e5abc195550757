#include <deque>
#include <utility>

#include "platform/user/modal_api.h"
#include "platform/user/modal_loop.h"
#include "platform/user/modal_state.h"

namespace vandrel::user {
namespace {

struct ModalState {
    int depth = 0;
    // Raised by EndModalLoops; a loop that began before the raise ends.
    unsigned endGeneration = 0;
    unsigned startGeneration = 0;
    std::deque<std::function<void()>> pending;
};

ModalState& TheState() {
    static ModalState state;
    return state;
}

}  // namespace

ModalLoopScope::ModalLoopScope() : m_generation(++TheState().startGeneration) {
    ++TheState().depth;
}

ModalLoopScope::~ModalLoopScope() {
    ModalState& state = TheState();
    if (--state.depth > 0) {
        return;
    }
    // An action may open a box of its own; those that follow wait for it.
    while (state.depth == 0 && !state.pending.empty()) {
        std::function<void()> action = std::move(state.pending.front());
        state.pending.pop_front();
        action();
    }
}

bool ModalLoopScope::EndRequested() const {
    return m_generation <= TheState().endGeneration;
}

bool IsModalLoopRunning() {
    return TheState().depth > 0;
}

void EndModalLoops() {
    ModalState& state = TheState();
    if (state.depth > 0) {
        state.endGeneration = state.startGeneration;
        // A box that the window system opened inside one of ours (the file
        // box's own warnings) runs a loop we do not see into: ours cannot
        // look until it is gone.
        CloseBoxesOpenInside();
    }
}

void WhenModalLoopsEnd(std::function<void()> action) {
    if (!IsModalLoopRunning()) {
        action();
        return;
    }
    TheState().pending.push_back(std::move(action));
}

}  // namespace vandrel::user
