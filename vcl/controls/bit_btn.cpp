/*
 * Publishes TBitBtn's properties and implements its setters, each of which reports the change to
 * the peer as a Text change. The KindInfos table gives each TBitBtnKind a caption, a modal result
 * and two flags. SetKind applies the kind's result, and applies its caption outside loading or
 * when no caption has been read.
 */
#include "vcl/bit_btn.h"

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry Kinds[] = {
    {"bkCustom", static_cast<int>(TBitBtnKind::bkCustom)}, {"bkOK", static_cast<int>(TBitBtnKind::bkOK)},
    {"bkCancel", static_cast<int>(TBitBtnKind::bkCancel)}, {"bkHelp", static_cast<int>(TBitBtnKind::bkHelp)},
    {"bkYes", static_cast<int>(TBitBtnKind::bkYes)},       {"bkNo", static_cast<int>(TBitBtnKind::bkNo)},
    {"bkClose", static_cast<int>(TBitBtnKind::bkClose)},   {"bkAbort", static_cast<int>(TBitBtnKind::bkAbort)},
    {"bkRetry", static_cast<int>(TBitBtnKind::bkRetry)},   {"bkIgnore", static_cast<int>(TBitBtnKind::bkIgnore)},
    {"bkAll", static_cast<int>(TBitBtnKind::bkAll)},
};

constexpr TIdentEntry Styles[] = {
    {"bsAutoDetect", static_cast<int>(TButtonStyle::bsAutoDetect)},
    {"bsWin31", static_cast<int>(TButtonStyle::bsWin31)},
    {"bsNew", static_cast<int>(TButtonStyle::bsNew)},
};

constexpr TPropertyInfo BitBtnProperties[] = {
    EnumProperty<&TBitBtn::SetKind>("Kind", Kinds),
    EnumProperty<&TBitBtn::SetLayout>("Layout", ButtonLayoutIdents),
    IntegerProperty<&TBitBtn::SetSpacing>("Spacing"),
    IntegerProperty<&TBitBtn::SetMargin>("Margin"),
    // The platform's own range: one to four images.
    IntegerProperty<&TBitBtn::SetNumGlyphs>("NumGlyphs", {}, {1, 4}),
    EnumProperty<&TBitBtn::SetStyle>("Style", Styles),
    ObjectProperty<&TBitBtn::Glyph>("Glyph"),
};

// In the order of TBitBtnKind.
constexpr TBitBtnKindInfo KindInfos[] = {
    {"", mrNone, false, false},         {"OK", mrOk, true, false},         {"Cancel", mrCancel, false, true},
    {"&Help", mrNone, false, false},    {"&Yes", mrYes, true, false},      {"&No", mrNo, false, true},
    {"&Close", mrNone, false, false},   {"Abort", mrAbort, false, false},  {"&Retry", mrRetry, false, false},
    {"&Ignore", mrIgnore, false, false}, {"&All", mrAll, false, false},
};

}  // namespace

// The enum's integer value indexes KindInfos directly, so the table's order must follow
// TBitBtnKind and kind must be one of the eleven listed; the index is not checked.
const TBitBtnKindInfo& BitBtnKindInfo(TBitBtnKind kind) noexcept { return KindInfos[static_cast<int>(kind)]; }

constinit const TClassInfo TBitBtn::ClassInfo{.Name = "TBitBtn",
                                              .Parent = &TButton::ClassInfo,
                                              .Create = CreateInstance<TBitBtn>,
                                              .Properties = BitBtnProperties};

// The button owns the glyph bitmap, which lives exactly as long as the button.
TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
    // Capturing this is sound because the bitmap, and so the handler, is destroyed with the
    // button.
    glyph_->OnChange = [this] { PeerChanged(TPeerChange::Text); };
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    // bkCustom changes neither modal result nor caption.
    if (kind_ == TBitBtnKind::bkCustom) return;
    SetModalResult(BitBtnKindInfo(kind_).Result);
    // A caption the description stores is the designer's own, and wins over the kind's.
    const bool loading = (ComponentState() & csLoading) != 0;
    // Whether Caption is read before or after Kind, a caption stored in the description is what
    // ends up shown. Outside loading, bkYes sets mrYes and replaces any caption with '&Yes'.
    if (!loading || Caption().empty()) SetCaption(BitBtnKindInfo(kind_).Caption);
}

void TBitBtn::SetLayout(TButtonLayout layout) {
    // Unlike SetKind, layout, spacing and margin notify the peer even when the value is unchanged.
    layout_ = layout;
    PeerChanged(TPeerChange::Text);
}

void TBitBtn::SetSpacing(int spacing) {
    spacing_ = spacing;
    PeerChanged(TPeerChange::Text);
}

void TBitBtn::SetMargin(int margin) {
    margin_ = margin;
    PeerChanged(TPeerChange::Text);
}

void TBitBtn::SetNumGlyphs(int num_glyphs) {
    // Clamped to 1 through 4, as the property table's range also states: 0 gives 1 and 7 gives 4.
    num_glyphs_ = num_glyphs < 1 ? 1 : (num_glyphs > 4 ? 4 : num_glyphs);
    PeerChanged(TPeerChange::Text);
}

}  // namespace vcl
