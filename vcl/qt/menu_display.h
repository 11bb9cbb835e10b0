// Menus on screen: a form's menu bar, and a popup menu opened on a control. Both are Qt's own
// menus, made again from the model's items whenever those change; choosing an item asks the
// model to click it, if the item is still there by then.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <QPoint>
#include <QWidget>

namespace vcl {
class TControl;
class TMenu;
class TPopupMenu;
}  // namespace vcl

namespace vcl::qt {

// A stored shortcut (a virtual-key code with scShift, scCtrl and scAlt) as Qt's; empty for a
// key Qt has no name for.
QKeySequence ToQKeySequence(unsigned short shortcut);
// Replaces what `bar` shows with the first level of `menu`'s items and their submenus.
void FillMenuBar(QMenuBar& bar, const TMenu& menu);
bool AutoPopup(const TPopupMenu& menu);
// Runs the menu's OnPopup, then opens it at `where` (global) over `widget`'s window.
void ShowPopupMenu(TPopupMenu& menu, TControl& control, QPoint where, QWidget& widget);

}  // namespace vcl::qt
