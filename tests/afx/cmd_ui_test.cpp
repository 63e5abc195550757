// Update handlers set the state of menu items as their popup opens, and of
// toolbar buttons and status panes in the first idle pass; items whose
// command nobody handles are disabled. The message pane shows prompts while
// a menu item or button is pointed at, nothing while a popup's title or a
// separator is, and the idle text otherwise.
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include "platform/user/controls.h"
#include "platform/user/menu_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_record.h"
#include "res/resource.h"
#include "tests/afx/framework_fixture.h"

using vandrel::testing::FrameworkTest;
using vandrel::testing::LoggingFrame;

namespace {

// Delivers every queued message, stopping at the first WM_QUIT, so whatever the frame posted while
// it was made has reached its windows before a pane is read.
void DispatchPending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
        DispatchMessageA(&msg);
    }
}

}  // namespace

TEST_F(FrameworkTest, MenuItemsAreUpdatedAsTheirPopupOpens) {
    const HMENU menu = GetMenu(Frame()->m_hWnd);
    const HMENU display = GetSubMenu(menu, 1);
    // The last argument is the popup's position on the menu bar: 1 here for the second popup, 0
    // below for the first.
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(display), 1);
    // GetMenuState gives 0 for an item that is enabled and unchecked, so each expectation names
    // exactly the one flag that item should carry.
    EXPECT_EQ(GetMenuState(display, ID_DISPLAY_NORMAL, MF_BYCOMMAND), 0u);
    EXPECT_EQ(GetMenuState(display, ID_DISPLAY_DOUBLED, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(GetMenuState(display, ID_DISPLAY_WINDOW, MF_BYCOMMAND), MF_GRAYED);
    const HMENU file = GetSubMenu(menu, 0);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(GetMenuState(file, ID_FILE_BITMAP1, MF_BYCOMMAND), MF_GRAYED) << "no handler";
}

TEST_F(FrameworkTest, ButtonsAndPanesAreUpdatedInTheFirstIdlePass) {
    auto* frame = static_cast<LoggingFrame*>(Frame());
    const HWND bar = frame->m_wndToolBar.m_hWnd;
    // Called directly with count 0, the first idle pass, so buttons and panes are updated without
    // a message loop running.
    m_app.OnIdle(0);
    using State = vandrel::user::ToolBarButtonState;
    const auto state = [&](int index) { return vandrel::user::ToolBarGetButtonState(bar, index); };
    // Only the enabled and checked flags are compared, whatever else a button state carries.
    const auto same = [](State a, State b) {
        return a.enabled == b.enabled && a.checked == b.checked;
    };
    EXPECT_TRUE(same(state(0), State{true, false}));
    EXPECT_TRUE(same(state(2), State{true, true}));
    EXPECT_TRUE(same(state(3), State{false, false}));
    EXPECT_TRUE(same(state(4), State{false, false})) << "no handler";
    // Read once through the framework's copy and once from the status-bar control itself, so the
    // text must have reached the widget too.
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), CString("Fps = 42"));
    EXPECT_EQ(vandrel::user::StatusBarGetText(frame->m_wndStatusBar.m_hWnd, 1), "Fps = 42");
}

TEST_F(FrameworkTest, TheMessagePaneShowsPromptsAndOtherwiseTheIdleText) {
    auto* frame = static_cast<LoggingFrame*>(Frame());
    DispatchPending();
    const auto pane0 = [&] { return std::string(frame->m_wndStatusBar.GetPaneText(0)); };
    EXPECT_EQ(pane0(), "Vandrel 95: real-time sine wave distortion by KORVANTH");

    // A non-null menu handle with MF_HILITE marks an item as pointed at, and its prompt replaces
    // the idle text.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_APP_EXIT, MF_HILITE), 1);
    EXPECT_EQ(pane0(), "Exit Vandrel 95") << "the prompt, without the tooltip";
    // Flags of 0xFFFF with a null menu handle mean the menu has closed, which brings the idle text
    // back.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(pane0(), "Vandrel 95: real-time sine wave distortion by KORVANTH");

    // The mouse over a button and off it again.
    auto* record = vandrel::user::FindWindowRecord(frame->m_wndToolBar.m_hWnd);
    QToolButton* normal = nullptr;
    // Buttons are found by the command held in their vandrelCommand property, not by their
    // position on the bar.
    for (QToolButton* button : record->widget->findChildren<QToolButton*>()) {
        if (button->property("vandrelCommand").toUInt() == ID_DISPLAY_NORMAL) {
            normal = button;
        }
    }
    ASSERT_NE(normal, nullptr);
    // Enter and Leave are sent straight to the button, as a pointer crossing it would deliver
    // them.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(normal, &enter);
    EXPECT_EQ(pane0(), "Display the bitmap at normal size");
    EXPECT_EQ(normal->toolTip(), QStringLiteral("Normal Size"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(normal, &leave);
    EXPECT_EQ(pane0(), "Vandrel 95: real-time sine wave distortion by KORVANTH");
}

TEST_F(FrameworkTest, TheMessagePaneIsBlankWhileAPopupTitleOrASeparatorIsHighlighted) {
    auto* frame = static_cast<LoggingFrame*>(Frame());
    DispatchPending();
    const auto pane0 = [&] { return std::string(frame->m_wndStatusBar.GetPaneText(0)); };
    auto* bar = vandrel::user::FindWindowRecord(frame->m_hWnd)->widget->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* fileTitle = bar->actions()[0];
    QMenu* file = fileTitle->menu();

    // Activating the bar's first title opens its popup; while the title alone is highlighted, the
    // pane stays blank.
    bar->setActiveAction(fileTitle);
    ASSERT_TRUE(file->isVisible());
    EXPECT_EQ(pane0(), "") << "the title is highlighted";

    const QList<QAction*> items = file->actions();
    file->setActiveAction(items[5]);
    EXPECT_EQ(pane0(), "Select the next bitmap");
    ASSERT_TRUE(items[6]->isSeparator());
    // The move lands on the separator's centre, so the popup drops its highlight as it would for a
    // real pointer.
    const QPoint onSeparator = file->actionGeometry(items[6]).center();
    QMouseEvent move(QEvent::MouseMove, onSeparator, file->mapToGlobal(onSeparator), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(file, &move);
    EXPECT_EQ(file->activeAction(), nullptr) << "nothing is highlighted";
    EXPECT_EQ(pane0(), "") << "not the prompt of the item the pointer left";

    // Sliding along the bar to the next popup highlights its title.
    file->setActiveAction(items[7]);
    EXPECT_EQ(pane0(), "Exit Vandrel 95");
    // Moving the bar's active action while a popup is open opens the next popup, and the pane is
    // blank again for its title.
    bar->setActiveAction(bar->actions()[1]);
    ASSERT_TRUE(bar->actions()[1]->menu()->isVisible());
    EXPECT_EQ(pane0(), "");

    // Hiding the last open popup ends menu mode, which restores the idle text.
    bar->actions()[1]->menu()->hide();
    EXPECT_EQ(pane0(), "Vandrel 95: real-time sine wave distortion by KORVANTH");
}
