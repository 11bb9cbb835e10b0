// What a form stores of its window that the desktop decides here: the glass frame, the title
// bar drawn by the program, blending, snapping. Read and kept (docs/properties.md), so that a
// form keeps them on its way through the layer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vcl/graphics.h"
#include "vcl/persistent.h"

namespace vcl {

// A sub-object whose stored values are kept by their place in its class table.
template <std::size_t Count>
class TKeptValues : public TPersistent {
public:
    int Value(std::size_t index) const { return values_.at(index); }
    template <std::size_t Index>
    void SetValue(int value) {
        static_assert(Index < Count);
        values_[Index] = value;
    }
    template <std::size_t Index>
    void SetFlag(bool value) {
        SetValue<Index>(value ? 1 : 0);
    }

private:
    std::array<int, Count> values_{};
};

// GlassFrame: Enabled, Left, Top, Right, Bottom, SheetOfGlass.
class TGlassFrame : public TKeptValues<6> {
    VCL_CLASS(TGlassFrame)
};

// CustomTitleBar: its switches, its height and its colours, and the control drawn in it.
class TTitleBar : public TKeptValues<19> {
    VCL_CLASS(TTitleBar)

public:
    const std::string& ControlName() const noexcept { return control_name_; }
    void SetControlName(std::string name) { control_name_ = std::move(name); }

private:
    std::string control_name_;
};

enum class TPopupMode { pmNone, pmAuto, pmExplicit };
enum class TPrintScale { poNone, poProportional, poPrintToFit };

struct TFormKeptValues {
    int WindowState = 0;  // a TWindowState
    std::string ActiveControlName;
    bool AutoSize = false;
    bool AlphaBlend = false;
    int AlphaBlendValue = 255;
    bool TransparentColor = false;
    TColor TransparentColorValue = clBlack;
    bool ScreenSnap = false;
    int SnapBuffer = 10;
    TPopupMode PopupMode = TPopupMode::pmNone;
    TPrintScale PrintScale = TPrintScale::poProportional;
};

}  // namespace vcl
