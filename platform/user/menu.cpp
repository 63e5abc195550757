/*
 * Menus loaded from resource tables become trees of MenuRecord, and the address of a record is
 * itself the HMENU, so every menu call casts the handle back and walks the tree. Calls that change
 * an item store the new flags or text in the record and, through ApplyState, on its Qt action once
 * a bar has been built, so changes made before or after BuildMenuBar both show. BuildMenuBar turns
 * a tree into a QMenuBar whose actions post WM_COMMAND and send WM_MENUSELECT and WM_INITMENUPOPUP
 * to the owner window.
 */
#include <QMouseEvent>
#include <QProxyStyle>
#include <cstring>

#include "platform/kernel/resources.h"
#include "platform/user/menu_internal.h"
#include "platform/user/message_api.h"

namespace vandrel::user {
namespace {

// There is no lookup table: a handle is valid only while the record it points to lives, and a
// sub-menu's handle points into its parent's tree.
MenuRecord* Record(HMENU menu) {
    return reinterpret_cast<MenuRecord*>(menu);
}

HMENU Handle(MenuRecord* record) {
    return reinterpret_cast<HMENU>(record);
}

// Greyed items take the highlight like any other, so that the status bar
// still explains what they would do.
class MenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for every menu, living as long as the program.
QStyle* SharedMenuStyle() {
    static auto* style = new MenuStyle;
    return style;
}

// Reads one level of the template; returns the position after it.
std::size_t ReadLevel(const MenuTemplateItem* items, std::size_t count, std::size_t at,
                      MenuRecord& into) {
    // A level ends at an item flagged MF_END or at the table's end. Example: [File popup, Open,
    // Exit|MF_END, Help popup|MF_END, About|MF_END] reads Open and Exit under File and returns at
    // Help. The same call then reads Help, whose inner call takes About, and stops on Help's own
    // MF_END, returning 5.
    while (at < count) {
        const MenuTemplateItem& source = items[at++];
        MenuItem item;
        // Only these four flags are kept; MF_END and any other bit serve the reading alone.
        item.flags = source.flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_CHECKED);
        item.id = source.id;
        item.text = source.text != nullptr ? source.text : "";
        if ((source.flags & MF_POPUP) != 0) {
            item.popup = std::make_unique<MenuRecord>();
            // A popup's children follow it directly in the table, so reading them moves `at` past
            // them before the next sibling is read.
            at = ReadLevel(items, count, at, *item.popup);
        }
        into.items.push_back(std::move(item));
        if ((source.flags & MF_END) != 0) {
            break;
        }
    }
    return at;
}

MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
    MenuRecord* record = Record(menu);
    if (record == nullptr) {
        return nullptr;
    }
    // By position, the index counts this level only and never reaches into popups.
    if ((flags & MF_BYPOSITION) != 0) {
        return item < record->items.size() ? &record->items[item] : nullptr;
    }
    // By command, the search goes depth first into popups and returns the first match; popup and
    // separator items never match an id.
    for (MenuItem& candidate : record->items) {
        if (candidate.popup != nullptr) {
            if (MenuItem* found = FindItem(Handle(candidate.popup.get()), item, flags)) {
                return found;
            }
        } else if (candidate.id == item && (candidate.flags & MF_SEPARATOR) == 0) {
            return &candidate;
        }
    }
    return nullptr;
}

void ApplyState(MenuItem& item) {
    // Before BuildMenuBar gives the item an action there is nothing to update; the record keeps
    // the state until then.
    if (item.action == nullptr) {
        return;
    }
    // Only MF_GRAYED decides whether the action is enabled.
    item.action->setEnabled((item.flags & MF_GRAYED) == 0);
    const bool checked = (item.flags & MF_CHECKED) != 0;
    // An unchecked item is also made non-checkable, so it shows no check box at all.
    item.action->setCheckable(checked);
    item.action->setChecked(checked);
    item.action->setText(QString::fromLocal8Bit(item.text.c_str()));
}

// The id or position goes in the low word and the flags in the high word, as WM_MENUSELECT
// expects.
WPARAM SelectParam(UINT idOrPosition, UINT flags) {
    return MAKEWPARAM(static_cast<WORD>(idOrPosition), static_cast<WORD>(flags));
}

// Qt gives a separator no highlight and says nothing when the pointer rests
// on one, so the owner would go on showing the prompt of the item the pointer
// left. Telling it a separator is selected lets it blank the message pane.
class SeparatorSelection final : public QObject {
public:
    SeparatorSelection(HWND owner, HMENU menu, QMenu* qmenu)
        : QObject(qmenu), m_owner(owner), m_menu(menu) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto* qmenu = static_cast<QMenu*>(watched);
            const QAction* under =
                qmenu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (under != nullptr && under->isSeparator()) {
                SendMessageA(m_owner, WM_MENUSELECT, SelectParam(0, MF_SEPARATOR),
                             reinterpret_cast<LPARAM>(m_menu));
            }
        }
        // The event is only watched, never consumed, so the menu still handles the move.
        return false;
    }

private:
    HWND m_owner;
    HMENU m_menu;
};

void FillPopup(QMenu& qmenu, MenuRecord& record, HWND owner) {
    record.shown = &qmenu;
    qmenu.setStyle(SharedMenuStyle());
    // The filter is parented to the menu and is deleted with it.
    qmenu.installEventFilter(new SeparatorSelection(owner, Handle(&record), &qmenu));
    for (std::size_t position = 0; position < record.items.size(); ++position) {
        MenuItem& item = record.items[position];
        if ((item.flags & MF_SEPARATOR) != 0) {
            item.action = qmenu.addSeparator();
            continue;
        }
        if (item.popup != nullptr) {
            QMenu* sub = qmenu.addMenu(QString::fromLocal8Bit(item.text.c_str()));
            item.action = sub->menuAction();
            FillPopup(*sub, *item.popup, owner);
            continue;
        }
        item.action = qmenu.addAction(QString::fromLocal8Bit(item.text.c_str()));
        const UINT id = item.id;
        const HMENU handle = Handle(&record);
        // Posted, so the owner gets the command from its message loop rather than from inside Qt's
        // signal delivery.
        QObject::connect(item.action, &QAction::triggered, [owner, id] {
            PostMessageA(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
        });
        // Hovering an item tells the owner its id with MF_HILITE, so the owner can show that
        // item's prompt.
        QObject::connect(item.action, &QAction::hovered, [owner, id, handle] {
            SendMessageA(owner, WM_MENUSELECT, SelectParam(id, MF_HILITE),
                         reinterpret_cast<LPARAM>(handle));
        });
        ApplyState(item);
    }
}

}  // namespace

QMenuBar* BuildMenuBar(HMENU menu, HWND owner) {
    auto* bar = new QMenuBar;
    MenuRecord* record = Record(menu);
    for (std::size_t position = 0; position < record->items.size(); ++position) {
        MenuItem& item = record->items[position];
        if (item.popup == nullptr) {
            continue;  // the bar holds popups only
        }
        QMenu* popup = bar->addMenu(QString::fromLocal8Bit(item.text.c_str()));
        item.action = popup->menuAction();
        FillPopup(*popup, *item.popup, owner);
        const HMENU handle = Handle(item.popup.get());
        // The popup's position on the bar, which WM_INITMENUPOPUP carries in lParam.
        const auto index = static_cast<LPARAM>(position);
        // As the popup opens its title is what is selected, which carries no
        // prompt; the owner then brings the items up to date. It puts its
        // idle text back when the popup closes.
        QObject::connect(popup, &QMenu::aboutToShow, [owner, menu, handle, index] {
            SendMessageA(owner, WM_MENUSELECT,
                         SelectParam(static_cast<UINT>(index), MF_POPUP | MF_HILITE),
                         reinterpret_cast<LPARAM>(menu));
            SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(handle), index);
        });
        QObject::connect(popup, &QMenu::aboutToHide, [owner] {
            // Flags of 0xFFFF with no menu make up the selection message that tells the owner the
            // menu has closed.
            SendMessageA(owner, WM_MENUSELECT, SelectParam(0, 0xFFFF), 0);
        });
    }
    return bar;
}

}  // namespace vandrel::user

using vandrel::user::FindItem;
using vandrel::user::MenuItem;
using vandrel::user::MenuRecord;

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
    const HRSRC resource = FindResourceA(instance, name, RT_MENU);
    if (resource == nullptr) {
        return nullptr;
    }
    const auto* items = static_cast<const vandrel::user::MenuTemplateItem*>(
        LockResource(LoadResource(instance, resource)));
    // The resource is an array of MenuTemplateItem, so its size divided by the size of one item
    // gives the count; the division drops a trailing partial item.
    const std::size_t count =
        SizeofResource(instance, resource) / sizeof(vandrel::user::MenuTemplateItem);
    // The caller owns the tree and frees it with DestroyMenu.
    auto* record = new MenuRecord;
    vandrel::user::ReadLevel(items, count, 0, *record);
    return vandrel::user::Handle(record);
}

BOOL DestroyMenu(HMENU menu) {
    if (menu == nullptr) {
        return FALSE;
    }
    // Deleting the root frees its popups too, since each item owns its popup through a unique_ptr.
    delete vandrel::user::Record(menu);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    MenuItem* item = FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return item != nullptr ? vandrel::user::Handle(item->popup.get()) : nullptr;
}

int GetMenuItemCount(HMENU menu) {
    const MenuRecord* record = vandrel::user::Record(menu);
    return record != nullptr ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    const MenuItem* item = FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // A popup item has no command, so it gives -1, just as a position out of range does.
    if (item == nullptr || item->popup != nullptr) {
        return static_cast<UINT>(-1);
    }
    return item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* found = FindItem(menu, item, flags);
    return found != nullptr ? found->flags : static_cast<UINT>(-1);
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    const MenuItem* found = FindItem(menu, item, flags);
    if (found == nullptr || size <= 0) {
        return 0;
    }
    // The text is cut to fit along with its terminator: size 4 and text "Open" copy "Ope" and
    // return 3.
    const int count = std::min(size - 1, static_cast<int>(found->text.size()));
    std::memcpy(buffer, found->text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    // The same flags both choose between position and command and carry the new state.
    MenuItem* found = FindItem(menu, item, enable);
    if (found == nullptr) {
        return static_cast<UINT>(-1);
    }
    // Returns the previous grey and disabled bits; the item's other flags are kept.
    const UINT previous = found->flags & (MF_GRAYED | MF_DISABLED);
    found->flags =
        (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    vandrel::user::ApplyState(*found);
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItem* found = FindItem(menu, item, check);
    if (found == nullptr) {
        return static_cast<DWORD>(-1);
    }
    const DWORD previous = found->flags & MF_CHECKED;
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    vandrel::user::ApplyState(*found);
    return previous;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT /*newId*/, LPCSTR text) {
    MenuItem* found = FindItem(menu, position, flags);
    if (found == nullptr || text == nullptr) {
        return FALSE;
    }
    // Only the text changes; the item's id and flags stay as they were.
    found->text = text;
    vandrel::user::ApplyState(*found);
    return TRUE;
}
