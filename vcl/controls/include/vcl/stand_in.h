// TStandIn: what a viewer shows for a control of a class the layer does not have.
#pragma once

#include <string>
#include <string_view>

#include "vcl/win_control.h"

namespace vcl {

// A control of a class the layer does not have: a windowed control at its stored bounds, with
// its stored Align, Visible and Tab order, holding its children; drawn as a labelled box. Of
// what its object stores it takes only that and its Caption or Text; the rest belongs to a class
// that is not here.
class TStandIn : public TWinControl {
    VCL_CLASS(TStandIn)

public:
    TStandIn(TComponent* owner, std::string_view stored_class_name);

    const std::string& StoredClassName() const noexcept { return stored_class_name_; }
    // Its Caption, else its Text, else "".
    const std::string& StoredCaption() const noexcept { return Caption().empty() ? text_ : Caption(); }
    const std::string& Text() const noexcept { return text_; }
    void SetText(std::string_view text);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    std::string stored_class_name_;
    std::string text_;
};

}  // namespace vcl
