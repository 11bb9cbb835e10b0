/*
 * Registers TFrame3 by name with TFrame as its parent and a factory. It also lists Button1 and
 * Memo1 as the published fields a description fills. The constructor only forwards the owner.
 */
#include "uFrame3.h"

// Stays null until TMainForm's constructor creates the frame.
TFrame3* Frame3 = nullptr;

namespace {
constexpr vcl::TFieldInfo Fields[] = {
    VCL_PUBLISHED(TFrame3, Button1),
    VCL_PUBLISHED(TFrame3, Memo1),
};
}  // namespace

constinit const vcl::TClassInfo TFrame3::ClassInfo{.Name = "TFrame3",
                                                   .Parent = &vcl::TFrame::ClassInfo,
                                                   .Create = vcl::CreateInstance<TFrame3>,
                                                   .Fields = Fields};

TFrame3::TFrame3(vcl::TComponent* Owner) : vcl::TFrame(Owner) {}
