// Group boxes: TGroupBox, a frame with a caption around the controls it holds, and
// TRadioGroup, whose Items are radio buttons laid out in Columns, one of them ItemIndex.
#pragma once

#include <memory>

#include "vcl/item_strings.h"
#include "vcl/win_control.h"

namespace vcl {

class TCustomGroupBox : public TWinControl {
    VCL_CLASS(TCustomGroupBox)

public:
    explicit TCustomGroupBox(TComponent* owner);

    // The height of the caption band along the top, which aligned controls keep clear of.
    static constexpr int CaptionBand = 15;
    // The frame's width at the sides and the bottom.
    static constexpr int FrameWidth = 2;

    // Whether the desktop's themed background shows through: every windowed control keeps
    // it, and a group box here is filled with its Color.
    bool ParentBackground() const { return KeptStyle().ParentBackground; }

protected:
    void AdjustClientRect(TRect& rect) const override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
};

class TGroupBox : public TCustomGroupBox {
    VCL_CLASS(TGroupBox)

public:
    using TCustomGroupBox::TCustomGroupBox;
};

class TRadioGroup : public TCustomGroupBox {
    VCL_CLASS(TRadioGroup)

public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;
    // Its buttons are its items; a description nests no controls in it.
    bool AcceptsControls() const noexcept override { return false; }

    TStrings* Items() const noexcept { return items_.get(); }
    // -1 for none; an index the items do not have selects none.
    int ItemIndex() const noexcept { return item_index_; }
    void SetItemIndex(int index);
    // 1 to 16.
    int Columns() const noexcept { return columns_; }
    void SetColumns(int columns);
    bool WordWrap() const noexcept { return word_wrap_; }
    void SetWordWrap(bool word_wrap);
    // Where the button of item `index` goes, in the group's own coordinates: the items fill
    // the client area column by column, each column as wide as the others.
    TRect ButtonBounds(int index) const;

    // The user checked the button of item `index`: it becomes ItemIndex, and OnClick runs.
    void ItemPicked(int index);

protected:
    void Loaded() override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void ItemsChanged();

    std::unique_ptr<TItemStrings> items_;
    int item_index_ = -1;
    int stored_item_index_ = -1;  // as read: the items come after it
    int columns_ = 1;
    bool word_wrap_ = false;
};

}  // namespace vcl
