/*
 * Registers TFrame1 by name with TFrame as its parent and a factory. It also lists Button1 and
 * Memo1 as the published fields a description fills. The constructor only forwards the owner.
 */
#include "uFrame1.h"

// Stays null until TMainForm's constructor creates the frame.
TFrame1* Frame1 = nullptr;

namespace {
constexpr vcl::TFieldInfo Fields[] = {
    VCL_PUBLISHED(TFrame1, Button1),
    VCL_PUBLISHED(TFrame1, Memo1),
};
}  // namespace

constinit const vcl::TClassInfo TFrame1::ClassInfo{.Name = "TFrame1",
                                                   .Parent = &vcl::TFrame::ClassInfo,
                                                   .Create = vcl::CreateInstance<TFrame1>,
                                                   .Fields = Fields};

TFrame1::TFrame1(vcl::TComponent* Owner) : vcl::TFrame(Owner) {}
