// A framework exception in the loop or in a command handler is fatal: one
// box with the matching text, the sound stopped, no more frames, and an
// orderly close through the exit command that ends the loop with a failure.
#include <cstdlib>

#include "platform/sound/play_sound.h"
#include "platform/user/message_api.h"
#include "res/resource.h"
#include "tests/shell/shell_fixture.h"
#include "tests/sound/wave_builder.h"

namespace {

const char kMemoryText[] =
    "Not enough memory to complete the operation.\n\nThe application will be terminated.";
const char kOtherText[] =
    "An unexpected error has occurred.\n\nThe application will be terminated.";

}  // namespace

TEST_F(ShellTest, AnExceptionInAStepIsReportedOnceAndClosesTheProgram) {
    struct Case {
        int exception;
        const char* text;
    };
    // 3: std::bad_alloc, the language's own `new` running out.
    for (const Case& c : {Case{1, kMemoryText}, Case{2, kOtherText}, Case{3, kMemoryText}}) {
        // Each case starts clean: OK flag back on, boxes and recorded view calls cleared, so
        // nothing from the previous case counts here.
        g_bAppOK = TRUE;
        m_boxes.clear();
        RecordedViewCalls() = ViewCalls{};
        ASSERT_TRUE(Start());
        const std::vector<std::uint8_t> tune =
            vandrel::testing::MakeWave(std::vector<std::uint8_t>(64, 128));
        // A looping in-memory wave keeps the sound running, so the test can see the failure stop
        // it.
        ASSERT_TRUE(sndPlaySoundA(reinterpret_cast<LPCSTR>(tune.data()),
                                  SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_LOOP));
        ASSERT_TRUE(m_sound.running);
        // Taken now, because the main window is gone by the time the posted exit command is
        // checked.
        const HWND frame = Frame()->m_hWnd;
        // Armed after Start so start-up runs cleanly; StepFrame clears it on reading, so only the
        // first step throws.
        RecordedViewCalls().throwOnStep = c.exception;
        // Cleared so the list holds only what the failure handling posts.
        m_posted.clear();

        EXPECT_EQ(m_app.Run(), EXIT_FAILURE) << "the loop ends in order, as a failure";

        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, c.text);
        EXPECT_EQ(m_boxes[0].caption, "Vandrel 95");
        EXPECT_EQ(m_boxes[0].type, MB_ICONSTOP);
        EXPECT_FALSE(g_bAppOK);
        EXPECT_FALSE(m_sound.running) << "the tune stops before the box";
        // Only the first WM_COMMAND is checked here; the handler test below demands exactly one.
        const auto commands = Posted(WM_COMMAND);
        ASSERT_FALSE(commands.empty());
        EXPECT_EQ(commands[0].hwnd, frame);
        EXPECT_EQ(commands[0].wParam, ID_APP_EXIT);
        EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the main window closed";
        // Drains leftovers without dispatching them, so nothing from this case reaches the next
        // Start.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}

TEST_F(ShellTest, AnExceptionInACommandHandlerIsCaughtByTheFrame) {
    // 1: the framework's memory exception; 3: std::bad_alloc from `new`.
    for (const int failure : {1, 3}) {
        SCOPED_TRACE(failure);
        g_bAppOK = TRUE;
        m_boxes.clear();
        ASSERT_TRUE(Start());
        const HWND frame = Frame()->m_hWnd;
        // OnDrivePeekMessage resets this before throwing, so the command fails once.
        RecordedViewCalls().throwOnDriveCommand = failure;
        m_posted.clear();
        // Called directly: the exception must not escape OnCommand; the box is shown and FALSE
        // returned.
        EXPECT_EQ(Frame()->OnCommand(ID_DRIVE_PEEKMESSAGE, 0), FALSE)
            << "the command is not handled";
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, kMemoryText);
        EXPECT_FALSE(g_bAppOK);
        const auto commands = Posted(WM_COMMAND);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].hwnd, frame);
        EXPECT_EQ(commands[0].wParam, ID_APP_EXIT);
        EXPECT_EQ(commands[0].lParam, 0);

        // Run consumes the posted ID_APP_EXIT and ends as a failure, and shows no second box.
        EXPECT_EQ(m_app.Run(), EXIT_FAILURE);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        EXPECT_EQ(m_boxes.size(), 1u) << "one box only";
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
}
