// Mouse buttons pressed on a window become button messages for it, with the
// place in its client area and the buttons held; other buttons make none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/user/window_record.h"
#include "tests/user/window_recorder.h"

using vandrel::testing::DispatchPending;
using vandrel::testing::WindowRecorder;

namespace {

// Each case gets a fresh shown window: SetUp opens the test display, creates the window through
// the recorder, shows it and dispatches what is pending, so no show or paint messages are left in
// the queue when the first press is sent.
class ClicksTest : public ::testing::Test {
protected:
    void SetUp() override {
        vandrel::testing::OpenTestDisplay();
        m_window = m_windows.Create();
        ShowWindow(m_window, SW_SHOW);
        DispatchPending();
    }

    // Presses `button` at (x, y) of the client area, with `held` down.
    void Press(Qt::MouseButton button, Qt::MouseButtons held, int x, int y) {
        // The press goes to the client-area widget rather than the frame, so its local point is
        // already in client coordinates; mapToGlobal gives the matching screen point.
        QWidget* widget = vandrel::user::FindWindowRecord(m_window)->clientArea;
        const QPointF at(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, held,
                          Qt::NoModifier);
        // sendEvent delivers at once, so any button message the press makes is queued before Press
        // returns and the test can peek for it without pumping.
        QCoreApplication::sendEvent(widget, &press);
    }

    WindowRecorder m_windows;
    HWND m_window = nullptr;
};

TEST_F(ClicksTest, EachButtonHasItsMessageAndOthersNone) {
    struct Case {
        Qt::MouseButton button;
        Qt::MouseButtons held;
        UINT message;  // 0: none
        WPARAM keys;
    };
    // The back button is the case that must make no message; the right press holds left too, so
    // its keys carry both MK_RBUTTON and MK_LBUTTON.
    const Case cases[] = {
        {Qt::LeftButton, Qt::LeftButton, WM_LBUTTONDOWN, MK_LBUTTON},
        {Qt::BackButton, Qt::BackButton, 0, 0},
        {Qt::RightButton, Qt::RightButton | Qt::LeftButton, WM_RBUTTONDOWN,
         MK_RBUTTON | MK_LBUTTON},
        {Qt::MiddleButton, Qt::MiddleButton, WM_MBUTTONDOWN, MK_MBUTTON},
    };
    for (const Case& c : cases) {
        Press(c.button, c.held, 30, 40);
        MSG msg{};
        // PM_REMOVE takes each message off the queue, so a later case cannot find an earlier
        // case's message.
        const BOOL got = PeekMessageA(&msg, m_window, WM_LBUTTONDOWN, WM_MBUTTONDOWN, PM_REMOVE);
        if (c.message == 0) {
            EXPECT_FALSE(got) << "button " << c.button << " made message " << msg.message;
            continue;
        }
        // ASSERT rather than EXPECT: without a message, the checks below would read an empty MSG.
        ASSERT_TRUE(got) << "button " << c.button;
        EXPECT_EQ(msg.message, c.message);
        EXPECT_EQ(msg.wParam, c.keys);
        // lParam carries x in its low word and y in its high word, so (30, 40) is read back as two
        // words.
        EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(msg.lParam)), 30);
        EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(msg.lParam)), 40);
    }
}

}  // namespace
