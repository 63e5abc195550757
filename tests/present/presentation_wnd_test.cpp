// The presentation's window on the offscreen display: in full screen, Esc,
// Q and any mouse button end it, nothing else does; in a window that only
// shows (a screensaver's), input ends nothing. Ending it destroys the window
// and quits the loop with status 0.
#include <gtest/gtest.h>

#include <string>

#include "engine/render_state.h"
#include "platform/user/message_api.h"
#include "present/presentation_wnd.h"

namespace {

// Dispatches what is queued; the quit status, or -1 when nothing quit.
int DrainQueue() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            return static_cast<int>(msg.wParam);
        }
        DispatchMessageA(&msg);
    }
    return -1;
}

struct Input {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool endsFullScreen;
};

class PresentationInputTest : public ::testing::TestWithParam<Input> {};

TEST_P(PresentationInputTest, EndsOnlyAFullScreenPresentation) {
    for (const BOOL endOnInput : {TRUE, FALSE}) {
        CPresentationWnd window(endOnInput);
        ASSERT_TRUE(window.CreatePresentation("Vandrel 95"));
        DrainQueue();
        const bool ends = endOnInput && GetParam().endsFullScreen;
        SendMessageA(window.m_hWnd, GetParam().message, GetParam().wParam, 0);
        EXPECT_EQ(DrainQueue(), ends ? 0 : -1) << (endOnInput ? "full screen" : "shown only");
        EXPECT_EQ(window.m_hWnd == nullptr, ends);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, PresentationInputTest,
                         ::testing::Values(Input{"Escape", WM_KEYDOWN, VK_ESCAPE, true},
                                           Input{"Q", WM_KEYDOWN, 'Q', true},
                                           Input{"LeftButton", WM_LBUTTONDOWN, MK_LBUTTON, true},
                                           Input{"RightButton", WM_RBUTTONDOWN, MK_RBUTTON, true},
                                           Input{"MiddleButton", WM_MBUTTONDOWN, MK_MBUTTON, true},
                                           Input{"Space", WM_KEYDOWN, VK_SPACE, false},
                                           Input{"ReleasedEscape", WM_KEYUP, VK_ESCAPE, false}),
                         [](const ::testing::TestParamInfo<Input>& param) {
                             return std::string(param.param.name);
                         });

TEST(PresentationWindowTest, ClosingItEndsItInEveryMode) {
    for (const BOOL endOnInput : {TRUE, FALSE}) {
        CPresentationWnd window(endOnInput);
        ASSERT_TRUE(window.CreatePresentation("Vandrel 95"));
        PostMessageA(window.m_hWnd, WM_CLOSE, 0, 0);
        EXPECT_EQ(DrainQueue(), 0);
        EXPECT_EQ(window.m_hWnd, nullptr);
    }
}

}  // namespace
