#include "vcl/standard_classes.h"

#include "vcl/button.h"
#include "vcl/comctrls.h"
#include "vcl/dbgrids.h"
#include "vcl/grids.h"
#include "vcl/frame.h"
#include "vcl/memo.h"
#include "vcl/menus.h"
#include "vcl/panel.h"

namespace vcl {

namespace {
constexpr const TClassInfo* Classes[] = {&TPanel::ClassInfo, &TButton::ClassInfo, &TMemo::ClassInfo,
                                         &TFrame::ClassInfo,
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
constinit const TClassRegistry Registry{Classes};
}  // namespace

const TClassRegistry& StandardClasses() noexcept { return Registry; }

}  // namespace vcl
