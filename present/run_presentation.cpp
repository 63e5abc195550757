#include "present/run_presentation.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/afx/afx_ids.h"
#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/kernel/profile.h"
#include "platform/user/message_api.h"
#include "platform/user/presentation_api.h"
#include "platform/user/termination_signals.h"
#include "present/frame_pacer.h"
#include "present/presentation.h"
#include "present/presentation_wnd.h"
#include "surface/dibg.h"

namespace vandrel::present {
namespace {

using Clock = std::chrono::steady_clock;

int Fail(const std::string& why) {
    std::fprintf(stderr, "vandrel: %s\n", why.c_str());
    return EXIT_FAILURE;
}

// The WinG component unless the settings say not to use it, as for the
// window; no note is left in WIN.INI, since nothing is written.
void BindWinG() {
    const BOOL doNotUse = GetPrivateProfileIntA("WinG", "Do Not Use", 0, "KORVANTH.INI") != 0;
    CDibG::InitWinG(CString(), doNotUse, CDibG::kTopDown);
}

// Messages first, then a frame when one is due; in between, the program
// waits for the window system rather than spinning.
int RunLoop(Presentation& presentation, FramePacer& pacer) {
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return static_cast<int>(msg.wParam);
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        const auto wait = pacer.TimeUntilDue(Clock::now());
        if (wait.count() > 0) {
            // Rounded up: waking early would only mean waiting again.
            const auto milliseconds = (wait.count() + 999) / 1000;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds),
                                      QS_ALLINPUT);
            continue;
        }
        presentation.Step(Clock::now());
        pacer.Shown(Clock::now());
    }
}

int Present(const PresentOptions& options, PictureSet pictures) {
    CPresentationWnd window(TRUE);
    CString caption;
    caption.LoadString(AFX_IDS_APP_TITLE);
    if (!window.CreatePresentation(caption)) {
        return Fail("cannot make the window");
    }
    // A desktop's logout or Ctrl+C in the terminal ends it as closing does.
    const HWND handle = window.m_hWnd;
    vandrel::user::HandleTerminationSignals([handle] { PostMessageA(handle, WM_CLOSE, 0, 0); });
    vandrel::user::ShowFullScreen(handle);
    Presentation presentation(window, std::move(pictures), options, Clock::now());
    FramePacer pacer(FrameIntervalFor(vandrel::user::ScreenRefreshRate(handle)));
    return RunLoop(presentation, pacer);
}

}  // namespace

int RunPresentation(const PresentOptions& options) {
    std::string error;
    auto pictures = ReadChosenPictures(options.picture, &error);
    if (!pictures) {
        return Fail(error);
    }
    if (!vandrel::user::ConnectToDisplay(&error)) {
        return Fail("cannot open the display: " + error);
    }
    BindWinG();
    int status = EXIT_FAILURE;
    try {
        status = Present(options, std::move(*pictures));
    } catch (const CMemoryException&) {
        status = Fail("out of memory");
    } catch (const std::bad_alloc&) {
        status = Fail("out of memory");
    } catch (const CException&) {
        status = Fail("a picture could not be shown");
    }
    // Every surface is gone by now; the component may go.
    CDibG::ExitWinG();
    return status;
}

}  // namespace vandrel::present
