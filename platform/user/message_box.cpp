/*
 * Shows a message box for MessageBoxA, or hands the request to an answerer set through
 * SetMessageBoxAnswerer, which then decides the result without the display being opened. Without
 * an answerer, the display is opened and the icon and buttons are chosen from the type flags. The
 * box is placed over the owner's widget when the owner has a window record, and it runs in the
 * shared modal loop. The button that closed it becomes an ID code.
 */
#include <QMessageBox>

#include "platform/user/box_placement.h"
#include "platform/user/dialog_colors.h"
#include "platform/user/hooks.h"
#include "platform/user/message_box_api.h"
#include "platform/user/modal_loop.h"
#include "platform/user/qt_host.h"
#include "platform/user/window_record.h"

namespace vandrel::user {
namespace {

// One instance for the process, reached through TheSettings; while the answerer is empty, boxes
// are really shown.
struct Settings {
    std::function<int(const hooks::MessageBoxRequest&)> answerer;
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

QMessageBox::Icon IconFor(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ShowBox(HWND owner, const QString& text, const QString& caption, UINT type) {
    const WindowRecord* ownerRecord = FindWindowRecord(owner);
    PlacedOverOwner<QMessageBox> box(IconFor(type), caption, text, QMessageBox::NoButton,
                                     ownerRecord != nullptr ? ownerRecord->widget.data() : nullptr);
    // Only MB_OKCANCEL and MB_YESNO get buttons of their own; every other button type in the flags
    // gets a single OK.
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    ApplyDialogColors(box);
    RunModal(box);
    if (box.clickedButton() == nullptr) {
        return IDCANCEL;  // closed by a quit request
    }
    // With standard buttons the result is the clicked button's value, so Cancel, Yes and No map
    // directly; Ok, and anything else, becomes IDOK.
    switch (box.result()) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDOK;
    }
}

}  // namespace

}  // namespace vandrel::user

namespace vandrel::hooks {

void SetMessageBoxAnswerer(std::function<int(const MessageBoxRequest&)> answerer) {
    vandrel::user::TheSettings().answerer = std::move(answerer);
}

}  // namespace vandrel::hooks

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // A null text becomes an empty body and a null caption becomes "Error", for the answerer and
    // the shown box alike.
    const std::string body = text != nullptr ? text : "";
    const std::string title = caption != nullptr ? caption : "Error";
    if (const auto& answerer = vandrel::user::TheSettings().answerer) {
        return answerer(vandrel::hooks::MessageBoxRequest{owner, body, title, type});
    }
    std::string error;
    // When the display cannot be opened, the error text is dropped and the call answers IDCANCEL,
    // as if the box had been cancelled.
    if (!vandrel::user::OpenDisplay(&error)) {
        return IDCANCEL;
    }
    return vandrel::user::ShowBox(owner, QString::fromLocal8Bit(body.c_str()),
                                  QString::fromLocal8Bit(title.c_str()), type);
}
