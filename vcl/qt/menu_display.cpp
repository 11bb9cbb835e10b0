/*
 * Builds Qt menus from the model's menu items. AddItems walks the item tree recursively: hidden
 * items are skipped, lines become separators, items with children become submenus, and the rest
 * become actions with their shortcut and click. A click first checks, through the menu's weak
 * Alive handle and Holds, that the menu and the item still exist; only then is Click dispatched.
 * FillMenuBar takes down a bar's old actions before refilling it; ShowPopupMenu runs DoPopup first
 * and then builds a menu that deletes itself on close.
 */
#include "menu_display.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <memory>

#include "dispatch.h"
#include "qt_convert.h"
#include "vcl/control.h"
#include "vcl/menu.h"

namespace vcl::qt {

namespace {

// The virtual-key codes that are not their own character.
int QtKeyOf(unsigned key) {
    // Digits and capital letters have the same code here as Qt's key value.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return static_cast<int>(key);
    // A code such as 0x72 becomes Qt::Key_F1 + 2, which is F3.
    if (key >= 0x70 && key <= 0x87) return Qt::Key_F1 + static_cast<int>(key - 0x70);  // F1..F24
    // Keypad digits map to the plain digit keys, so 0x65 becomes Qt::Key_5 and the keypad is not
    // told apart.
    if (key >= 0x60 && key <= 0x69) return Qt::Key_0 + static_cast<int>(key - 0x60);   // the keypad's digits
    switch (key) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    case 0x6A: return Qt::Key_Asterisk;
    case 0x6B: return Qt::Key_Plus;
    case 0x6D: return Qt::Key_Minus;
    case 0x6E: return Qt::Key_Period;
    case 0x6F: return Qt::Key_Slash;
    // 0 means the code has no Qt key; ToQKeySequence then gives an empty sequence.
    default: return 0;
    }
}

// Whether `item` is still in `menu`'s tree: an item chosen from a menu that stayed open while
// the program changed the items may be gone.
bool Holds(const TMenuItem& parent, const TMenuItem* item) {
    // A depth-first search through every submenu; an item with no children holds nothing.
    for (int i = 0; i < parent.Count(); ++i)
        if (parent.Items(i) == item || Holds(*parent.Items(i), item)) return true;
    return false;
}

// Target is a QMenuBar or a QMenu, since the code uses only addSeparator, addMenu and addAction,
// which both provide.
template <typename Target>
void AddItems(Target& target, const TMenuItem& parent, const std::weak_ptr<const TMenu*>& alive) {
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible()) continue;
        if (item->IsLine()) {
            target.addSeparator();
            continue;
        }
        const QString caption = ToQString(item->Caption());
        QAction* action = nullptr;
        // An item with children opens a submenu; no shortcut or click handler is attached to it.
        if (item->Count() > 0) {
            QMenu* submenu = target.addMenu(caption);
            submenu->setObjectName(ToQString(item->Name()));
            AddItems(*submenu, *item, alive);
            action = submenu->menuAction();
        } else {
            action = target.addAction(caption);
            action->setShortcut(ToQKeySequence(item->ShortCut()));
            action->setShortcutContext(Qt::WindowShortcut);
            // The lambda holds only the raw item pointer and the weak handle, and it is tied to
            // the action, so it goes when the action is deleted.
            QObject::connect(action, &QAction::triggered, action, [item, alive] {
                const std::shared_ptr<const TMenu*> menu = alive.lock();
                // If the menu has been destroyed, or the item is no longer in its tree, the choice
                // is dropped.
                if (!menu || !Holds(*(*menu)->Items(), item)) return;
                Dispatch([item] { item->Click(); });
            });
        }
        action->setObjectName(ToQString(item->Name()));
        action->setEnabled(item->Enabled());
        // Checked, radio and auto-check items get a check mark; a plain item that is unchecked
        // shows none.
        action->setCheckable(item->Checked() || item->RadioItem() || item->AutoCheck());
        action->setChecked(item->Checked());
        // A default item is shown in bold.
        if (item->Default()) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
    }
}

}  // namespace

QKeySequence ToQKeySequence(unsigned short shortcut) {
    // The low byte is the key and the higher bits are the modifiers; for example 'S' (0x53) with
    // scCtrl becomes Ctrl+S.
    const int key = QtKeyOf(shortcut & 0xFFu);
    // Without a known key the sequence is empty, whatever modifiers are set.
    if (key == 0) return {};
    int modifiers = 0;
    if (shortcut & scShift) modifiers |= Qt::SHIFT;
    if (shortcut & scCtrl) modifiers |= Qt::CTRL;
    if (shortcut & scAlt) modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

void FillMenuBar(QMenuBar& bar, const TMenu& menu) {
    // The old actions go once Qt is done with them: the one being chosen may be emitting now.
    for (QAction* action : bar.actions()) {
        bar.removeAction(action);
        // Only actions the bar owns, or whose submenu it owns, are deleted; any others are just
        // removed from the bar.
        if (action->parent() == &bar || (action->menu() && action->menu()->parent() == &bar)) {
            if (QMenu* submenu = action->menu()) submenu->deleteLater();
            action->deleteLater();
        }
    }
    // The new actions check the menu's Alive handle, so a bar that outlives its menu ignores
    // clicks.
    AddItems(bar, *menu.Items(), menu.Alive());
}

bool AutoPopup(const TPopupMenu& menu) { return menu.AutoPopup(); }

void ShowPopupMenu(TPopupMenu& menu, TControl& control, QPoint where, QWidget& widget) {
    const std::weak_ptr<const TMenu*> alive = menu.Alive();
    // Becomes null if the widget is destroyed during DoPopup.
    const QPointer<QWidget> over(&widget);
    Dispatch([&] { menu.DoPopup(&control); });
    // OnPopup may have destroyed the menu, or the control with the widget.
    const std::shared_ptr<const TMenu*> still = alive.lock();
    if (!still || !over) return;
    // Parented to the widget's window, so it goes with that window; WA_DeleteOnClose frees it once
    // it closes.
    auto* shown = new QMenu(over->window());
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setObjectName(ToQString(menu.Name()));
    AddItems(*shown, *menu.Items(), alive);
    // When every item is hidden there is nothing to show, and the empty menu is deleted at once.
    if (shown->isEmpty()) {
        delete shown;
        return;
    }
    shown->popup(where);
}

}  // namespace vcl::qt
