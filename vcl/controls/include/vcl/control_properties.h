// What every control stores beyond its bounds: anchors, size constraints, the mouse cursor,
// and the values of the platform's kinds that the layer keeps as they are (help, dragging,
// reading order).
#pragma once

#include <functional>
#include <string>

#include "vcl/class_info.h"
#include "vcl/persistent.h"

namespace vcl {

// The edges of its parent a control keeps its distance to when the parent is resized.
enum TAnchorKind : unsigned { akLeft = 0, akTop = 1, akRight = 2, akBottom = 3 };
using TAnchors = unsigned;  // bits 1 << TAnchorKind
inline constexpr TAnchors DefaultAnchors = (1u << akLeft) | (1u << akTop);

inline constexpr TIdentEntry AnchorIdents[] = {
    {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};

// The smallest and largest size a control takes; 0 leaves a side free.
class TSizeConstraints : public TPersistent {
    VCL_CLASS(TSizeConstraints)

public:
    int MinWidth() const noexcept { return min_width_; }
    int MinHeight() const noexcept { return min_height_; }
    int MaxWidth() const noexcept { return max_width_; }
    int MaxHeight() const noexcept { return max_height_; }
    void SetMinWidth(int value);
    void SetMinHeight(int value);
    void SetMaxWidth(int value);
    void SetMaxHeight(int value);
    // `width` and `height` held to the constraints.
    int ConstrainWidth(int width) const noexcept;
    int ConstrainHeight(int height) const noexcept;

    std::function<void()> OnChange;

private:
    void Changed();

    int min_width_ = 0;
    int min_height_ = 0;
    int max_width_ = 0;
    int max_height_ = 0;
};

// The mouse cursor over a control: the platform's numbers, 0 the default, the standard
// shapes negative.
using TCursor = int;
inline constexpr TCursor crDefault = 0;

inline constexpr TIdentEntry CursorIdents[] = {
    {"crDefault", 0},    {"crNone", -1},       {"crArrow", -2},      {"crCross", -3},
    {"crIBeam", -4},     {"crSize", -22},      {"crSizeNESW", -6},   {"crSizeNS", -7},
    {"crSizeNWSE", -8},  {"crSizeWE", -9},     {"crUpArrow", -10},   {"crHourGlass", -11},
    {"crDrag", -12},     {"crNoDrop", -13},    {"crHSplit", -14},    {"crVSplit", -15},
    {"crMultiDrag", -16}, {"crSQLWait", -17},  {"crNo", -18},        {"crAppStart", -19},
    {"crHelp", -20},     {"crHandPoint", -21}, {"crSizeAll", -22},
};

enum class THelpType { htKeyword, htContext };
enum class TDragMode { dmManual, dmAutomatic };
enum class TDragKind { dkDrag, dkDock };
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

inline constexpr TIdentEntry HelpTypeIdents[] = {
    {"htKeyword", static_cast<int>(THelpType::htKeyword)}, {"htContext", static_cast<int>(THelpType::htContext)}};
inline constexpr TIdentEntry DragModeIdents[] = {
    {"dmManual", static_cast<int>(TDragMode::dmManual)}, {"dmAutomatic", static_cast<int>(TDragMode::dmAutomatic)}};
inline constexpr TIdentEntry DragKindIdents[] = {
    {"dkDrag", static_cast<int>(TDragKind::dkDrag)}, {"dkDock", static_cast<int>(TDragKind::dkDock)}};
inline constexpr TIdentEntry BiDiModeIdents[] = {
    {"bdLeftToRight", static_cast<int>(TBiDiMode::bdLeftToRight)},
    {"bdRightToLeft", static_cast<int>(TBiDiMode::bdRightToLeft)},
    {"bdRightToLeftNoAlign", static_cast<int>(TBiDiMode::bdRightToLeftNoAlign)},
    {"bdRightToLeftReadingOnly", static_cast<int>(TBiDiMode::bdRightToLeftReadingOnly)},
};

// What a control keeps as stored because it changes nothing here (docs/properties.md).
struct TKeptControlValues {
    int HelpContext = 0;
    std::string HelpKeyword;
    THelpType HelpType = THelpType::htContext;
    TDragMode DragMode = TDragMode::dmManual;
    TDragKind DragKind = TDragKind::dkDrag;
    TCursor DragCursor = -12;
    TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
    bool ParentBiDiMode = true;
    // Where the designer last had the control before it was aligned or anchored.
    int ExplicitLeft = 0;
    int ExplicitTop = 0;
    int ExplicitWidth = 0;
    int ExplicitHeight = 0;
};

}  // namespace vcl
