// TUpDown: a pair of arrow buttons that step a position, shown in the control it is
// associated with.
#pragma once

#include <string>

#include "vcl/win_control.h"

namespace vcl {

enum class TUDOrientation { udHorizontal, udVertical };
enum class TUDAlignButton { udLeft, udRight };
enum class TUDBtnType { btNext, btPrev };

class TUpDown : public TWinControl {
    VCL_CLASS(TUpDown)
    using TLinkNotified = TUpDown;  // its Notification looks after its links only

public:
    explicit TUpDown(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    int Min() const noexcept { return min_; }
    void SetMin(int min) { min_ = min; }
    int Max() const noexcept { return max_; }
    void SetMax(int max) { max_ = max; }
    int Position() const noexcept { return position_; }
    // Held within Min..Max; shown in the associate.
    void SetPosition(int position);
    int Increment() const noexcept { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const noexcept { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool Thousands() const noexcept { return thousands_; }
    void SetThousands(bool thousands);
    bool ArrowKeys() const noexcept { return arrow_keys_; }
    void SetArrowKeys(bool arrow_keys) { arrow_keys_ = arrow_keys; }
    TUDOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(TUDOrientation orientation);
    void SetAlignButton(TUDAlignButton align) { align_button_ = align; }

    // The control whose caption shows the position.
    TWinControl* Associate() const noexcept { return associate_; }
    void SetAssociate(TWinControl* control);
    void SetAssociateName(std::string name) { associate_name_ = std::move(name); }
    // The position as the associate shows it: with thousands separators unless told not to.
    std::string PositionText() const;

    // A press of one of the arrows: steps by Increment, wrapping at the ends when Wrap says so,
    // then OnClick runs.
    void Step(TUDBtnType button);
    TNotifyEvent OnChanging() const noexcept { return on_changing_; }
    void SetOnChanging(TNotifyEvent event) { on_changing_ = event; }
    void SetOnChangingEx(TNotifyEvent event) { on_changing_ex_ = event; }

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    void ShowInAssociate();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    bool thousands_ = true;
    bool arrow_keys_ = true;
    TUDOrientation orientation_ = TUDOrientation::udVertical;
    TUDAlignButton align_button_ = TUDAlignButton::udRight;
    TWinControl* associate_ = nullptr;
    std::string associate_name_;
    TNotifyEvent on_changing_;
    TNotifyEvent on_changing_ex_;
};

}  // namespace vcl
