// What every control stores beyond its bounds: anchors, size constraints, the mouse cursor,
// and the values of the platform's kinds that the layer keeps as they are (help, dragging,
// reading order).
#pragma once

#include <climits>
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


// The space an aligned control keeps around itself where AlignWithMargins holds (3 pixels a
// side unless stored), and the base of a windowed control's Padding.
class TMargins : public TPersistent {
    VCL_CLASS(TMargins)

public:
    explicit TMargins(int side = 3) noexcept : left_(side), top_(side), right_(side), bottom_(side) {}

    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Right() const noexcept { return right_; }
    int Bottom() const noexcept { return bottom_; }
    void SetLeft(int value) { Set(left_, value); }
    void SetTop(int value) { Set(top_, value); }
    void SetRight(int value) { Set(right_, value); }
    void SetBottom(int value) { Set(bottom_, value); }

    std::function<void()> OnChange;

private:
    void Set(int& side, int value);

    int left_;
    int top_;
    int right_;
    int bottom_;
};

// The space inside a windowed control that its aligned children keep off its edges; none
// unless stored.
class TPadding : public TMargins {
    VCL_CLASS(TPadding)

public:
    TPadding() noexcept : TMargins(0) {}
};

// The values of a control's Touch: gestures and tablet options, kept as stored.
class TTouchManager : public TPersistent {
    VCL_CLASS(TTouchManager)

public:
    void SetGestureManagerName(std::string name) { gesture_manager_ = std::move(name); }
    void SetInteractiveGestures(unsigned value) noexcept { interactive_gestures_ = value; }
    void SetInteractiveGestureOptions(unsigned value) noexcept { interactive_gesture_options_ = value; }
    void SetParentTabletOptions(bool value) noexcept { parent_tablet_options_ = value; }
    void SetTabletOptions(unsigned value) noexcept { tablet_options_ = value; }
    const std::string& GestureManagerName() const noexcept { return gesture_manager_; }
    unsigned InteractiveGestures() const noexcept { return interactive_gestures_; }
    unsigned TabletOptions() const noexcept { return tablet_options_; }

private:
    std::string gesture_manager_;
    unsigned interactive_gestures_ = 0;
    unsigned interactive_gesture_options_ = 0;
    bool parent_tablet_options_ = true;
    unsigned tablet_options_ = 0;
};

// Which parts of a control a desktop style may draw in its own colours.
enum TStyleElement : unsigned { seFont = 0, seClient = 1, seBorder = 2 };
using TStyleElements = unsigned;  // bits 1 << TStyleElement
inline constexpr TStyleElements AllStyleElements = (1u << seFont) | (1u << seClient) | (1u << seBorder);
inline constexpr TIdentEntry StyleElementIdents[] = {{"seFont", seFont}, {"seClient", seClient}, {"seBorder", seBorder}};

// A windowed control's frame as its class may publish it: the edges and cuts of a bevel
// around an edit, a memo or a list.
enum TBevelEdge : unsigned { beLeft = 0, beTop = 1, beRight = 2, beBottom = 3 };
using TBevelEdges = unsigned;  // bits 1 << TBevelEdge
inline constexpr TBevelEdges AllBevelEdges = (1u << beLeft) | (1u << beTop) | (1u << beRight) | (1u << beBottom);
inline constexpr TIdentEntry BevelEdgeIdents[] = {
    {"beLeft", beLeft}, {"beTop", beTop}, {"beRight", beRight}, {"beBottom", beBottom}};
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
inline constexpr TIdentEntry BevelCutIdents[] = {
    {"bvNone", static_cast<int>(TBevelCut::bvNone)},
    {"bvLowered", static_cast<int>(TBevelCut::bvLowered)},
    {"bvRaised", static_cast<int>(TBevelCut::bvRaised)},
    {"bvSpace", static_cast<int>(TBevelCut::bvSpace)},
};
enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
inline constexpr TIdentEntry BevelKindIdents[] = {
    {"bkNone", static_cast<int>(TBevelKind::bkNone)},
    {"bkTile", static_cast<int>(TBevelKind::bkTile)},
    {"bkSoft", static_cast<int>(TBevelKind::bkSoft)},
    {"bkFlat", static_cast<int>(TBevelKind::bkFlat)},
};

// What a control keeps as stored beyond TKeptControlValues, made only when one of them is
// read or set: most controls store none of them.
struct TKeptStyleValues {
    std::string CustomHint;  // the name of a custom hint component
    bool ParentCustomHint = true;
    TStyleElements StyleElements = AllStyleElements;
    std::string StyleName;
    std::string Action;  // the name of the action linked to the control
    // windowed controls
    int BorderWidth = 0;
    TBevelEdges BevelEdges = AllBevelEdges;
    TBevelCut BevelInner = TBevelCut::bvRaised;
    TBevelCut BevelOuter = TBevelCut::bvLowered;
    TBevelKind BevelKind = TBevelKind::bkNone;
    int BevelWidth = 1;
    bool ParentBackground = true;
};

}  // namespace vcl
