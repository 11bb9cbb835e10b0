// The loader of a designed class, on the program's own TFrame1 description (a button and a
// memo) read into stand-in classes whose fields are declared in various places.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/exception.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace {

using vcl::TComponent;

// Memo1 comes after the macro: its initialiser would run after the read and empty it.
class TLateFieldFrame : public vcl::TFrame {
public:
    vcl::TButton* Button1 = nullptr;

    explicit TLateFieldFrame(TComponent* owner) : vcl::TFrame(owner) {}

    VCL_DESIGNED_CLASS(TLateFieldFrame)
    vcl::TMemo* Memo1 = nullptr;
};

constexpr vcl::TFieldInfo LateFields[] = {VCL_PUBLISHED(TLateFieldFrame, Button1),
                                          VCL_PUBLISHED(TLateFieldFrame, Memo1)};
constinit const vcl::TClassInfo TLateFieldFrame::ClassInfo{
    .Name = "TFrame1", .Parent = &vcl::TFrame::ClassInfo, .Fields = LateFields};

// The same fields before the macro, where they belong.
class TBoundFrame : public vcl::TFrame {
public:
    vcl::TButton* Button1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;

    explicit TBoundFrame(TComponent* owner) : vcl::TFrame(owner) {}

    VCL_DESIGNED_CLASS(TBoundFrame)
};

constexpr vcl::TFieldInfo BoundFields[] = {VCL_PUBLISHED(TBoundFrame, Button1), VCL_PUBLISHED(TBoundFrame, Memo1)};
constinit const vcl::TClassInfo TBoundFrame::ClassInfo{
    .Name = "TFrame1", .Parent = &vcl::TFrame::ClassInfo, .Fields = BoundFields};

TEST(DesignLoader, FieldsDeclaredBeforeTheMacroHoldTheirComponents) {
    TComponent owner(nullptr);
    auto* frame = new TBoundFrame(&owner);
    EXPECT_EQ(frame->Button1, frame->FindComponent("Button1"));
    EXPECT_EQ(frame->Memo1, frame->FindComponent("Memo1"));
    ASSERT_NE(frame->Memo1, nullptr);
}

TEST(DesignLoader, AFieldDeclaredAfterTheMacroFailsTheReadNamingIt) {
    TComponent owner(nullptr);
    try {
        new TLateFieldFrame(&owner);
        FAIL() << "the late field would have stayed empty";
    } catch (const vcl::EReadError& error) {
        EXPECT_EQ(error.Message(),
                  "TFrame1: field TFrame1.Memo1 is declared after VCL_DESIGNED_CLASS, so its initialiser would "
                  "empty it after the description is read; declare it before");
    }
    EXPECT_EQ(owner.ComponentCount(), 0) << "the half-built frame and what it read are gone";
}

template <typename Frame>
constexpr bool MemoIsPublic = requires(Frame& frame) { frame.Memo1; };

TEST(DesignLoader, TheMacroLeavesTheAccessAsItFoundIt) {
    EXPECT_TRUE(MemoIsPublic<TLateFieldFrame>) << "declared after the macro in a public part";
}

}  // namespace
