// TBitBtn: a push button with a glyph beside its caption. A Kind other than bkCustom gives it
// the platform's standard caption and the modal result that closes a dialog with it.
#pragma once

#include <memory>
#include <string_view>

#include "vcl/button.h"
#include "vcl/picture.h"

namespace vcl {

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum class TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// The values a dialog's button closes it with.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;

// What a kind of button stands for: its caption, its result, and whether it is the dialog's
// default (Enter) or cancel (Esc) button.
struct TBitBtnKindInfo {
    std::string_view Caption;
    TModalResult Result;
    bool Default;
    bool Cancel;
};
const TBitBtnKindInfo& BitBtnKindInfo(TBitBtnKind kind) noexcept;

class TBitBtn : public TButton {
    VCL_CLASS(TBitBtn)

public:
    explicit TBitBtn(TComponent* owner);

    TBitBtnKind Kind() const noexcept { return kind_; }
    // Also sets the kind's caption (while a description is read, only if none was stored)
    // and its modal result.
    void SetKind(TBitBtnKind kind);
    // The kind's result; mrNone for bkCustom, bkHelp and bkClose.
    TModalResult KindResult() const noexcept { return BitBtnKindInfo(kind_).Result; }
    TButtonLayout Layout() const noexcept { return layout_; }
    void SetLayout(TButtonLayout layout);
    // Pixels between the glyph and the caption; -1 centres them together.
    int Spacing() const noexcept { return spacing_; }
    void SetSpacing(int spacing);
    // Pixels between the edge and the glyph; -1 centres the glyph and caption.
    int Margin() const noexcept { return margin_; }
    void SetMargin(int margin);
    // How many images side by side the glyph holds: up, disabled, down, held down.
    int NumGlyphs() const noexcept { return num_glyphs_; }
    void SetNumGlyphs(int num_glyphs);
    TButtonStyle Style() const noexcept { return style_; }
    void SetStyle(TButtonStyle style) { style_ = style; }
    // Its states side by side; the bottom-left pixel's colour is transparent.
    TBitmap* Glyph() const noexcept { return glyph_.get(); }

private:
    std::unique_ptr<TBitmap> glyph_;
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
    TButtonStyle style_ = TButtonStyle::bsAutoDetect;
    int spacing_ = 4;
    int margin_ = -1;
    int num_glyphs_ = 1;
};

}  // namespace vcl
