// TMemo: a multi-line plain-text editor. Its Lines read what the editor holds once it is on
// screen, and what the description or the code set before.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/edit.h"
#include "vcl/strings.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
    VCL_CLASS(TMemo)

public:
    explicit TMemo(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }
    ~TMemo() override;
    // The arrow keys move the caret; Enter is a line break while the memo wants returns.
    bool WantsKey(TDialogKey key) const noexcept override;

    TStrings* Lines() const noexcept;
    // The whole text, lines joined by "\n"; as the editor holds it once there is one.
    std::string Text() const;
    void SetText(std::string_view text);
    // What the model last gave the editor: a peer shows this when told of a Text change.
    std::string StoredText() const;

    const std::string& ImeName() const noexcept { return ime_name_; }
    void SetImeName(std::string_view name) { ime_name_ = name; }
    bool WordWrap() const noexcept { return word_wrap_; }
    void SetWordWrap(bool word_wrap);
    TScrollStyle ScrollBars() const noexcept { return scroll_bars_; }
    void SetScrollBars(TScrollStyle scroll_bars);
    bool ReadOnly() const noexcept { return read_only_; }
    void SetReadOnly(bool read_only);
    bool WantReturns() const noexcept { return want_returns_; }
    // Without WantReturns, Enter goes to the form and Ctrl+Enter makes the line break.
    void SetWantReturns(bool want_returns);
    bool WantTabs() const noexcept { return want_tabs_; }
    // Without WantTabs, Tab moves the focus on.
    void SetWantTabs(bool want_tabs);

    // Kept as stored (docs/properties.md): the editor shows every memo framed, left aligned,
    // in the case it is typed in, without a length limit or a hint.
    TTextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TTextAlignment alignment) { alignment_ = alignment; }
    TEditBorderStyle BorderStyle() const noexcept { return border_style_; }
    void SetBorderStyle(TEditBorderStyle style) { border_style_ = style; }
    TEditCharCase CharCase() const noexcept { return char_case_; }
    void SetCharCase(TEditCharCase char_case) { char_case_ = char_case; }
    bool HideSelection() const noexcept { return hide_selection_; }
    void SetHideSelection(bool hide) { hide_selection_ = hide; }
    // The most characters the user may type; 0 for no limit.
    int MaxLength() const noexcept { return max_length_; }
    void SetMaxLength(int max_length) { max_length_ = max_length; }
    bool OEMConvert() const noexcept { return oem_convert_; }
    void SetOEMConvert(bool convert) { oem_convert_ = convert; }
    const std::string& TextHint() const noexcept { return text_hint_; }
    void SetTextHint(std::string hint) { text_hint_ = std::move(hint); }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    void PeerDestroying() override;

private:
    class TMemoStrings;
    std::vector<std::string> CurrentLines() const;
    // Whether the memo, or a control or component that destroys it, is being destroyed.
    bool DestructionUnderWay() const noexcept;
    void SetLines(std::vector<std::string> lines);

    std::vector<std::string> stored_lines_;
    std::unique_ptr<TMemoStrings> lines_;
    std::string ime_name_;
    TScrollStyle scroll_bars_ = TScrollStyle::ssNone;
    bool word_wrap_ = true;
    bool read_only_ = false;
    bool want_returns_ = true;
    bool want_tabs_ = false;
    bool hide_selection_ = true;
    bool oem_convert_ = false;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    TEditBorderStyle border_style_ = TEditBorderStyle::bsSingle;
    TEditCharCase char_case_ = TEditCharCase::ecNormal;
    int max_length_ = 0;
    std::string text_hint_;
    TNotifyEvent on_change_;
};

}  // namespace vcl
