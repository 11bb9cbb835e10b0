/*
 * Registers TFrame2 by name with TFrame as its parent and a factory. It also lists Button1 and
 * Memo1 as the published fields a description fills. The constructor only forwards the owner.
 */
#include "uFrame2.h"

// Stays null until TMainForm's constructor creates the frame.
TFrame2* Frame2 = nullptr;

namespace {
constexpr vcl::TFieldInfo Fields[] = {
    VCL_PUBLISHED(TFrame2, Button1),
    VCL_PUBLISHED(TFrame2, Memo1),
};
}  // namespace

constinit const vcl::TClassInfo TFrame2::ClassInfo{.Name = "TFrame2",
                                                   .Parent = &vcl::TFrame::ClassInfo,
                                                   .Create = vcl::CreateInstance<TFrame2>,
                                                   .Fields = Fields};

TFrame2::TFrame2(vcl::TComponent* Owner) : vcl::TFrame(Owner) {}
