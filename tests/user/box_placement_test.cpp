// Message boxes, dialogs and the file box open over their owner on the
// screen that shows it, and wholly inside that screen, also when the owner is
// larger than every screen or lies mostly off its screen. The same cases run
// on one screen and on two side by side (BoxPlacementOnTwoScreens).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/user/dialog_api.h"
#include "platform/user/file_dialog_api.h"
#include "platform/user/message_box_api.h"
#include "platform/user/window_record.h"
#include "tests/user/window_recorder.h"

namespace {

using vandrel::testing::DispatchPending;
using vandrel::testing::WindowRecorder;

enum class Kind { kMessageBox, kDialog, kFileBox };

// The screen a box must open on: the last (the second of two, to the right
// of the first and larger), or the primary one (the first).
enum class Screen { kLast, kPrimary };

// Where the owner lies, in fractions of the available area of the last
// screen: left, top, width, height.
struct OwnerCase {
    const char* name;
    double left, top, width, height;
    // On two screens, the one that shows the most of it, or the primary one
    // when none shows any; the same screen on one.
    Screen screen;
    bool onScreen = true;
};

const OwnerCase kOwners[] = {
    {"InsideTheScreen", 0.1, 0.15, 0.7, 0.6, Screen::kLast},
    {"LargerThanEveryScreen", -1.0, -1.0, 4.0, 4.0, Screen::kLast},
    {"LargerThanTheScreenFromItsCorner", 0.0, 0.0, 3.0, 3.0, Screen::kLast},
    {"MostlyOffToTheBottomRight", 0.95, 0.93, 0.5, 0.5, Screen::kLast},
    // On two screens, most of what shows of it is on the first.
    {"MostlyOffToTheTopLeft", -0.45, -0.46, 0.5, 0.5, Screen::kPrimary},
    // On two screens, more of it is on the second than on the first.
    {"AcrossTheScreensLeftEdge", -0.3, 0.2, 0.8, 0.5, Screen::kLast},
    {"OffEveryScreen", 3.0, 3.0, 0.5, 0.5, Screen::kPrimary, false},
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::kMessageBox:
            return "MessageBox";
        case Kind::kDialog:
            return "Dialog";
        case Kind::kFileBox:
            return "FileBox";
    }
    return "";
}

const vandrel::user::DialogTemplate kDialog = {
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
    34,
    22,
    216,
    80,
    "Placed",
    "MS Sans Serif",
    8,
    {},
};

// Opens a box of `kind` owned by `owner` and gives the frame rectangle it
// opened at, closing it again.
QRect OpenedAt(Kind kind, HWND owner) {
    QRect opened;
    QTimer::singleShot(0, [&opened] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        opened = box->frameGeometry();
        box->close();
    });
    switch (kind) {
        case Kind::kMessageBox:
            MessageBoxA(owner, "Where am I?", "Placed", MB_OK | MB_ICONSTOP);
            break;
        case Kind::kDialog: {
            const HWND dialog = vandrel::user::CreateDialogFromTemplate(
                nullptr, kDialog, owner, [](HWND window, UINT message, WPARAM wParam, LPARAM) {
                    if (message == WM_COMMAND) {
                        EndDialog(window, LOWORD(wParam));
                    }
                    return LRESULT{0};
                });
            EXPECT_NE(dialog, nullptr);
            vandrel::user::RunModalDialog(dialog);
            DestroyWindow(dialog);
            break;
        }
        case Kind::kFileBox: {
            std::string path;
            vandrel::user::AskForFileToOpen(owner, &path);
            break;
        }
    }
    DispatchPending();
    return opened;
}

class BoxPlacementTest : public ::testing::TestWithParam<std::tuple<Kind, OwnerCase>> {
protected:
    void SetUp() override { vandrel::testing::OpenTestDisplay(); }
};

TEST_P(BoxPlacementTest, OpensOverTheOwnerInsideTheScreenThatShowsIt) {
    const auto [kind, where] = GetParam();
    const QRect last = QGuiApplication::screens().back()->availableGeometry();
    const QRect placed(last.left() + static_cast<int>(where.left * last.width()),
                       last.top() + static_cast<int>(where.top * last.height()),
                       static_cast<int>(where.width * last.width()),
                       static_cast<int>(where.height * last.height()));
    WindowRecorder windows;
    const HWND frame = windows.Create();
    QWidget& ownerWidget = *vandrel::user::FindWindowRecord(frame)->widget;
    ownerWidget.setGeometry(placed);
    ShowWindow(frame, SW_SHOW);
    DispatchPending();
    const QRect owner = ownerWidget.frameGeometry();

    const QRect box = OpenedAt(kind, frame);
    const QRect area = where.screen == Screen::kLast
                           ? last
                           : QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(box))
        << "box at " << box.x() << ", " << box.y() << ", " << box.width() << " x " << box.height();
    // As near the middle of what the screen shows of the owner as the screen
    // lets it be: on it, or against the screen's edge on that side.
    const QRect shown = where.onScreen ? owner & area : area;
    const QPoint aim = shown.center();
    const QPoint middle = box.center();
    EXPECT_TRUE(std::abs(middle.x() - aim.x()) <= 1 ||
                (aim.x() < middle.x() && box.left() == area.left()) ||
                (aim.x() > middle.x() && box.right() == area.right()))
        << "middle at x " << middle.x() << ", aimed at " << aim.x();
    EXPECT_TRUE(std::abs(middle.y() - aim.y()) <= 1 ||
                (aim.y() < middle.y() && box.top() == area.top()) ||
                (aim.y() > middle.y() && box.bottom() == area.bottom()))
        << "middle at y " << middle.y() << ", aimed at " << aim.y();
}

INSTANTIATE_TEST_SUITE_P(EveryBoxAndOwner, BoxPlacementTest,
                         ::testing::Combine(::testing::Values(Kind::kMessageBox, Kind::kDialog,
                                                              Kind::kFileBox),
                                            ::testing::ValuesIn(kOwners)),
                         [](const auto& param) {
                             return std::string(KindName(std::get<0>(param.param))) +
                                    std::get<1>(param.param).name;
                         });

// Without an owner, a box opens in the middle of the primary screen; with
// no window shown to measure a frame by, it may be off by its frame.
TEST(BoxPlacementWithoutOwnerTest, AMessageBoxOpensInTheMiddleOfThePrimaryScreen) {
    vandrel::testing::OpenTestDisplay();
    QRect client;
    QTimer::singleShot(0, [&client] { client = QApplication::activeModalWidget()->geometry(); });
    const QRect box = OpenedAt(Kind::kMessageBox, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(box));
    const int slack = client.left() - box.left() + 1;
    EXPECT_LE(std::abs(box.center().x() - area.center().x()), slack);
    EXPECT_LE(std::abs(box.center().y() - area.center().y()), slack);
}

}  // namespace
