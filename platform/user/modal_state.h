// Internal: the bookkeeping of running modal loops behind modal_api.h.
#pragma once

namespace vandrel::user {

// Held by a modal loop for as long as it runs.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;

    // TRUE once EndModalLoops asked this loop to end.
    bool EndRequested() const;

private:
    unsigned m_generation;
};

}  // namespace vandrel::user
