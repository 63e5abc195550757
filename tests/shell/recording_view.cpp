/*
 * Replaces the real view with one that records: the shell's requests to step, pause, resume and
 * run the drive command are counted in one shared ViewCalls, and stepping or the drive command can
 * throw on request. Tests set fields through RecordedViewCalls() before driving the shell and read
 * the counts afterwards. Creating the view sets the app's m_bPeekDrive flag, which switches the
 * loop to driving frames.
 */
#include <new>

#include "tests/shell/recording_view.h"

#include "platform/base/exceptions.h"
#include "res/resource.h"
#include "shell/vandrel_app.h"
#include "view/vandrel_view.h"

// A function-local static gives every test the same instance, built on first use; tests reset it
// by assigning ViewCalls{}.
ViewCalls& RecordedViewCalls() {
    static ViewCalls calls;
    return calls;
}

IMPLEMENT_DYNCREATE(CVandrelView, CView)

// Nothing of the real view's state is needed to drive the shell.
CVandrelView::CVandrelView() = default;
CVandrelView::~CVandrelView() = default;

const vandrel::afx::MessageMap* CVandrelView::GetThisMessageMap() {
    static const vandrel::afx::MessageMapEntry entries[] = {
        vandrel::afx::OnMessage<WM_CREATE, &CVandrelView::OnCreate>(),
        vandrel::afx::OnCommand<ID_DRIVE_PEEKMESSAGE, &CVandrelView::OnDrivePeekMessage>(),
    };
    static const vandrel::afx::MessageMap map{CView::GetThisMessageMap(), entries};
    return &map;
}

const vandrel::afx::MessageMap* CVandrelView::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

// Zero and unknown values return normally; cases 1 to 3 each throw, so none falls through to the
// next.
void Fail(int failure) {
    switch (failure) {
        case 1:
            AfxThrowMemoryException();
        case 2:
            AfxThrowResourceException();
        case 3:
            throw std::bad_alloc();
        default:
            break;
    }
}

}  // namespace

int CVandrelView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // A base failure or failCreate returns -1 with no exception, before the drive flag is set.
    if (CView::OnCreate(lpCreateStruct) == -1 || RecordedViewCalls().failCreate) {
        return -1;
    }
    static_cast<CVandrelApp*>(AfxGetApp())->m_bPeekDrive = TRUE;
    return 0;
}

void CVandrelView::OnDrivePeekMessage() {
    ViewCalls& calls = RecordedViewCalls();
    ++calls.driveCommands;
    const int failure = calls.throwOnDriveCommand;
    // Cleared before throwing, so the failure fires once and a later command runs normally.
    calls.throwOnDriveCommand = 0;
    Fail(failure);
}

void CVandrelView::StepFrame() {
    ViewCalls& calls = RecordedViewCalls();
    ++calls.steps;
    if (calls.onStep) {
        calls.onStep();
    }
    const int failure = calls.throwOnStep;
    // Same one-shot rule as the drive command: only the first step after arming throws, and onStep
    // still runs on that step.
    calls.throwOnStep = 0;
    Fail(failure);
}

void CVandrelView::PauseTune() {
    ++RecordedViewCalls().pauses;
}

void CVandrelView::ResumeTune() {
    ++RecordedViewCalls().resumes;
}

void CVandrelView::OnDraw(CDC* /*pDC*/) {}
