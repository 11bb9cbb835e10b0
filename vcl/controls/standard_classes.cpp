#include "vcl/standard_classes.h"

#include "vcl/bevel.h"
#include "vcl/button.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/paint_box.h"
#include "vcl/shape.h"
#include "vcl/speed_button.h"
#include "vcl/frame.h"
#include "vcl/memo.h"
#include "vcl/panel.h"

namespace vcl {

namespace {
constexpr const TClassInfo* Classes[] = {&TPanel::ClassInfo, &TButton::ClassInfo, &TMemo::ClassInfo,
                                         &TFrame::ClassInfo,
                                         // The graphic controls.
                                         &TLabel::ClassInfo, &TBevel::ClassInfo, &TShape::ClassInfo, &TImage::ClassInfo,
                                         &TPaintBox::ClassInfo, &TSpeedButton::ClassInfo, &TDBText::ClassInfo};
constinit const TClassRegistry Registry{Classes};
}  // namespace

const TClassRegistry& StandardClasses() noexcept { return Registry; }

}  // namespace vcl
