/*
 * Gathers the class descriptions of the library's stock components into one TClassRegistry. The
 * table is a compile-time array of pointers to each class's constinit ClassInfo. A constinit
 * registry wraps it, and StandardClasses hands it out by reference.
 */
#include "vcl/standard_classes.h"

#include "vcl/bevel.h"
#include "vcl/bit_btn.h"
#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/combo_box.h"
#include "vcl/comctrls.h"
#include "vcl/data_controls.h"
#include "vcl/dbgrids.h"
#include "vcl/edit.h"
#include "vcl/grids.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/paint_box.h"
#include "vcl/shape.h"
#include "vcl/speed_button.h"
#include "vcl/frame.h"
#include "vcl/group_box.h"
#include "vcl/list_box.h"
#include "vcl/memo.h"
#include "vcl/menus.h"
#include "vcl/panel.h"
#include "vcl/rich_edit.h"
#include "vcl/scroll_bar.h"
#include "vcl/scroll_box.h"
#include "vcl/spin_edit.h"
#include "vcl/splitter.h"
#include "vcl/static_text.h"

namespace vcl {

namespace {
// To add a control, include its header above and list its ClassInfo here. A class left out of this
// array is not part of the returned registry, and the comments in the array only group the
// entries.
constexpr const TClassInfo* Classes[] = {&TPanel::ClassInfo, &TButton::ClassInfo, &TMemo::ClassInfo,
                                         &TFrame::ClassInfo,
                                         // The graphic controls.
                                         &TLabel::ClassInfo, &TBevel::ClassInfo, &TShape::ClassInfo, &TImage::ClassInfo,
                                         &TPaintBox::ClassInfo, &TSpeedButton::ClassInfo, &TDBText::ClassInfo,
                                         // The standard windowed controls.
                                         &TEdit::ClassInfo, &TMaskEdit::ClassInfo, &TLabeledEdit::ClassInfo,
                                         &TButtonedEdit::ClassInfo, &TSpinEdit::ClassInfo, &TCheckBox::ClassInfo,
                                         &TRadioButton::ClassInfo, &TComboBox::ClassInfo, &TColorBox::ClassInfo,
                                         &TListBox::ClassInfo, &TCheckListBox::ClassInfo, &TGroupBox::ClassInfo,
                                         &TRadioGroup::ClassInfo, &TStaticText::ClassInfo, &TBitBtn::ClassInfo,
                                         &TScrollBox::ClassInfo, &TSplitter::ClassInfo, &TScrollBar::ClassInfo,
                                         &TRichEdit::ClassInfo, &TDBEdit::ClassInfo, &TDBCheckBox::ClassInfo,
                                         &TDBMemo::ClassInfo, &TDBComboBox::ClassInfo, &TDBLookupComboBox::ClassInfo,
                                         // comctrls
                                         &TPageControl::ClassInfo, &TTabSheet::ClassInfo, &TStatusBar::ClassInfo,
                                         &TProgressBar::ClassInfo, &TTrackBar::ClassInfo, &TToolBar::ClassInfo,
                                         &TToolButton::ClassInfo, &TUpDown::ClassInfo, &TDateTimePicker::ClassInfo,
                                         &TListView::ClassInfo, &TTreeView::ClassInfo,
                                         // grids
                                         &TDrawGrid::ClassInfo, &TStringGrid::ClassInfo, &TDBGrid::ClassInfo,
                                         &TDBNavigator::ClassInfo,
                                         // menus
                                         &TMainMenu::ClassInfo, &TPopupMenu::ClassInfo, &TMenuItem::ClassInfo};
// constinit makes the registry constant-initialized, so StandardClasses returns a ready object
// even when another translation unit calls it during its own static initialization.
constinit const TClassRegistry Registry{Classes};
}  // namespace

// Returns the same registry on every call. It lives for the whole program, so the reference stays
// valid.
const TClassRegistry& StandardClasses() noexcept { return Registry; }

}  // namespace vcl
