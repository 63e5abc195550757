#include "present/run_presentation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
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
#include "present/window_id.h"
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

// The window a screensaver host names for its hacks, else the root window
// (0); nothing when the host's variable holds no window id.
std::optional<std::uint32_t> ScreenSaverWindow() {
    const char* named = std::getenv("XSCREENSAVER_WINDOW");
    if (named == nullptr || *named == '\0') {
        return 0;
    }
    return ReadWindowId(named);
}

// Shows the window where the options say; false, having said why, when it
// cannot be shown there.
bool ShowWhereAsked(const PresentOptions& options, HWND window) {
    std::uint32_t host = options.windowId;
    switch (options.where) {
        case PresentWhere::kFullScreen:
            return vandrel::user::ShowFullScreen(window);
        case PresentWhere::kScreenSaverWindow: {
            const auto named = ScreenSaverWindow();
            if (!named) {
                Fail(std::string("XSCREENSAVER_WINDOW names no window: '") +
                     std::getenv("XSCREENSAVER_WINDOW") + "'");
                return false;
            }
            host = *named;
            break;
        }
        case PresentWhere::kGivenWindow:
            break;
    }
    std::string error;
    if (!vandrel::user::ShowInNativeWindow(window, host, &error)) {
        Fail("cannot draw into that window: " + error);
        return false;
    }
    return true;
}

std::chrono::microseconds FrameIntervalOf(const PresentOptions& options, HWND window) {
    if (options.frameDelayMicroseconds) {
        return std::chrono::microseconds(*options.frameDelayMicroseconds);
    }
    return FrameIntervalFor(vandrel::user::ScreenRefreshRate(window));
}

int Present(const PresentOptions& options, PictureSet pictures) {
    // Keys and clicks end only a presentation of its own: a screensaver host
    // decides when its window's picture ends.
    CPresentationWnd window(options.where == PresentWhere::kFullScreen);
    CString caption;
    caption.LoadString(AFX_IDS_APP_TITLE);
    if (!window.CreatePresentation(caption)) {
        return Fail("cannot make the window");
    }
    // A desktop's logout, Ctrl+C in the terminal or a screensaver host that
    // is done with it: it ends as closing it does, at once.
    const HWND handle = window.m_hWnd;
    vandrel::user::HandleTerminationSignals([handle] { PostMessageA(handle, WM_CLOSE, 0, 0); });
    if (!ShowWhereAsked(options, handle)) {
        return EXIT_FAILURE;
    }
    Presentation presentation(window, std::move(pictures), options, Clock::now());
    FramePacer pacer(FrameIntervalOf(options, handle));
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
