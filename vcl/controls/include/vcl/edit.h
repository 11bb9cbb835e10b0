// The one-line editors: TCustomEdit and the published classes over it, TEdit, TMaskEdit,
// TLabeledEdit (with the label it places beside itself), TButtonedEdit and, in dbctrls, TDBEdit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vcl/notify_event.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum class TEditBorderStyle { bsNone, bsSingle };

class TCustomEdit : public TWinControl {
    VCL_CLASS(TCustomEdit)

public:
    explicit TCustomEdit(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }
    // The arrow keys are its own (the caret, the selection); Enter goes to the form.
    bool WantsKey(TDialogKey key) const noexcept override { return key != TDialogKey::Enter; }

    const std::string& Text() const noexcept { return text_; }
    // Runs OnChange when the text changes, except while the description is read.
    void SetText(std::string_view text);
    // What the user typed: the text, as the editor shows it, without telling the editor again.
    void TextEdited(std::string_view text);

    int MaxLength() const noexcept { return max_length_; }  // 0: no limit
    void SetMaxLength(int max_length);
    bool ReadOnly() const noexcept { return read_only_; }
    void SetReadOnly(bool read_only);
    // The character shown for each one typed; '\0' shows the text itself.
    char PasswordChar() const noexcept { return password_char_; }
    void SetPasswordChar(std::string_view password_char);
    TEditCharCase CharCase() const noexcept { return char_case_; }
    void SetCharCase(TEditCharCase char_case);
    bool NumbersOnly() const noexcept { return numbers_only_; }
    void SetNumbersOnly(bool numbers_only);
    const std::string& TextHint() const noexcept { return text_hint_; }
    void SetTextHint(std::string_view text_hint);
    TTextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TTextAlignment alignment);
    TEditBorderStyle BorderStyle() const noexcept { return border_style_; }
    void SetBorderStyle(TEditBorderStyle border_style);
    bool AutoSelect() const noexcept { return auto_select_; }
    void SetAutoSelect(bool auto_select) { auto_select_ = auto_select; }
    bool AutoSize() const noexcept { return auto_size_; }
    void SetAutoSize(bool auto_size) { auto_size_ = auto_size; }
    bool HideSelection() const noexcept { return hide_selection_; }
    void SetHideSelection(bool hide_selection) { hide_selection_ = hide_selection; }
    bool OEMConvert() const noexcept { return oem_convert_; }
    void SetOEMConvert(bool oem_convert) { oem_convert_ = oem_convert; }
    const std::string& ImeName() const noexcept { return ime_name_; }
    void SetImeName(std::string_view name) { ime_name_ = name; }

    TNotifyEvent OnChange() const noexcept { return on_change_; }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    // The text changed: runs OnChange.
    virtual void Change();

private:
    std::string text_;
    std::string text_hint_;
    std::string ime_name_;
    int max_length_ = 0;
    char password_char_ = '\0';
    TEditCharCase char_case_ = TEditCharCase::ecNormal;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    TEditBorderStyle border_style_ = TEditBorderStyle::bsSingle;
    bool read_only_ = false;
    bool numbers_only_ = false;
    bool auto_select_ = true;
    bool auto_size_ = true;
    bool hide_selection_ = true;
    bool oem_convert_ = false;
    TNotifyEvent on_change_;
};

class TEdit : public TCustomEdit {
    VCL_CLASS(TEdit)

public:
    using TCustomEdit::TCustomEdit;
};

// An editor with an input mask. The mask is kept and written back; the text is shown and
// edited as it is, without the mask's literals and checks.
class TMaskEdit : public TCustomEdit {
    VCL_CLASS(TMaskEdit)

public:
    using TCustomEdit::TCustomEdit;
    const std::string& EditMask() const noexcept { return edit_mask_; }
    void SetEditMask(std::string_view mask) { edit_mask_ = mask; }

private:
    std::string edit_mask_;
};

class TLabeledEdit;

// The caption of a labelled editor: its own size, caption and font, placed by the editor.
class TBoundLabel final : public TControl {
    VCL_CLASS(TBoundLabel)

public:
    explicit TBoundLabel(TLabeledEdit& edit);
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

protected:
    void PeerChanged(TPeerChange change) override;

private:
    TLabeledEdit& edit_;
    bool transparent_ = true;
};

enum class TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

class TLabeledEdit : public TCustomEdit {
    VCL_CLASS(TLabeledEdit)

public:
    explicit TLabeledEdit(TComponent* owner);
    ~TLabeledEdit() override;

    TBoundLabel* EditLabel() const noexcept { return label_.get(); }
    TLabelPosition LabelPosition() const noexcept { return label_position_; }
    void SetLabelPosition(TLabelPosition position);
    int LabelSpacing() const noexcept { return label_spacing_; }
    void SetLabelSpacing(int spacing);
    // Where the label goes in the editor's parent: beside the editor, LabelSpacing away.
    TRect LabelBounds() const noexcept;

private:
    friend class TBoundLabel;
    void LabelChanged(TPeerChange change);

    std::unique_ptr<TBoundLabel> label_;
    TLabelPosition label_position_ = TLabelPosition::lpAbove;
    int label_spacing_ = 3;
};

// One of the two buttons inside a TButtonedEdit, which shows an image of the editor's image
// list. Image lists are left out, so the buttons are kept but show nothing.
class TEditButton final : public TPersistent {
    VCL_CLASS(TEditButton)

public:
    int ImageIndex() const noexcept { return image_index_; }
    void SetImageIndex(int index) { image_index_ = index; }
    void SetDisabledImageIndex(int index) { disabled_image_index_ = index; }
    void SetHotImageIndex(int index) { hot_image_index_ = index; }
    void SetPressedImageIndex(int index) { pressed_image_index_ = index; }
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    const std::string& Hint() const noexcept { return hint_; }
    void SetHint(std::string_view hint) { hint_ = hint; }
    const std::string& DropDownMenu() const noexcept { return drop_down_menu_; }
    void SetDropDownMenu(std::string_view menu) { drop_down_menu_ = menu; }

private:
    std::string hint_;
    std::string drop_down_menu_;
    int image_index_ = -1;
    int disabled_image_index_ = -1;
    int hot_image_index_ = -1;
    int pressed_image_index_ = -1;
    bool visible_ = false;
    bool enabled_ = true;
};

class TButtonedEdit : public TCustomEdit {
    VCL_CLASS(TButtonedEdit)

public:
    explicit TButtonedEdit(TComponent* owner);
    TEditButton* LeftButton() const noexcept { return left_.get(); }
    TEditButton* RightButton() const noexcept { return right_.get(); }
    const std::string& Images() const noexcept { return images_; }
    void SetImages(std::string_view images) { images_ = images; }
    void SetOnLeftButtonClick(TNotifyEvent event) { on_left_button_click_ = event; }
    void SetOnRightButtonClick(TNotifyEvent event) { on_right_button_click_ = event; }

private:
    std::unique_ptr<TEditButton> left_ = std::make_unique<TEditButton>();
    std::unique_ptr<TEditButton> right_ = std::make_unique<TEditButton>();
    std::string images_;
    TNotifyEvent on_left_button_click_;
    TNotifyEvent on_right_button_click_;
};

}  // namespace vcl
