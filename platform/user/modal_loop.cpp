/*
 * Runs a Qt dialog as a modal loop that keeps the program's message queue flowing, and cancels
 * modal widgets when loops must end. RunModal opens the dialog application-modal and holds a
 * ModalLoopScope while it runs. It alternates between waiting for host events and draining the
 * queue until the dialog hides, a quit arrives or EndModalLoops asks it to end.
 */
#include "platform/user/modal_loop.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "platform/user/message_api.h"
#include "platform/user/modal_state.h"
#include "platform/user/qt_host.h"

namespace vandrel::user {

int RunModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.open();
    const ModalLoopScope scope;
    MSG msg{};
    while (dialog.isVisible() && !scope.EndRequested()) {
        WaitForHostEvents();
        // EndRequested is checked before each message, so a dispatch that calls EndModalLoops
        // stops the draining at once.
        while (!scope.EndRequested() && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (msg.message == WM_QUIT) {
                // Posting the quit again passes it on, so the loop outside the box still sees it.
                PostQuitMessage(static_cast<int>(msg.wParam));
                dialog.reject();
                return QDialog::Rejected;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // An end request while the dialog still shows is answered as a cancel.
    if (scope.EndRequested() && dialog.isVisible()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    return dialog.result();
}

void CloseBoxesOpenInside() {
    // Without a QApplication there are no widgets to close.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    // Closing one box may close or delete others: work from guarded copies.
    QList<QPointer<QWidget>> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isModal()) {
            shown.append(widget);
        }
    }
    for (const QPointer<QWidget>& widget : shown) {
        if (widget.isNull() || !widget->isVisible()) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(widget.data())) {
            dialog->reject();
        } else {
            widget->close();
        }
    }
}

}  // namespace vandrel::user
