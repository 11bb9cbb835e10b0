// TSpinEdit: an editor of a whole number, with up and down arrows that step it.
#pragma once

#include "vcl/edit.h"

namespace vcl {

class TSpinEdit : public TCustomEdit {
    VCL_CLASS(TSpinEdit)

public:
    explicit TSpinEdit(TComponent* owner);

    int MinValue() const noexcept { return min_value_; }
    void SetMinValue(int value);
    int MaxValue() const noexcept { return max_value_; }
    void SetMaxValue(int value);
    // Held between MinValue and MaxValue, unless the two are equal: then nothing limits it.
    int Value() const noexcept { return value_; }
    void SetValue(int value);
    int Increment() const noexcept { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool EditorEnabled() const noexcept { return editor_enabled_; }
    void SetEditorEnabled(bool enabled) { editor_enabled_ = enabled; }
    bool Limited() const noexcept { return min_value_ != max_value_; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    int Checked(int value) const noexcept;

    int min_value_ = 0;
    int max_value_ = 0;
    int value_ = 0;
    int increment_ = 1;
    bool editor_enabled_ = true;
};

}  // namespace vcl
