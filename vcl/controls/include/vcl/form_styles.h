// What a form stores about its window beyond its bounds: the border, the title bar's buttons,
// where it first appears, and its kind of window. The layer keeps them; what each means here
// is in docs/properties.md.
#pragma once

#include "vcl/class_info.h"

namespace vcl {

// The order of the enumerators fixes the integers that the ident tables below store. Inserting or
// reordering one shifts every later value; FormBorderStyleIdents maps bsNone to 0 and
// bsSizeToolWin to 5.
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Each enumerator is a bit number, not a mask: a TBorderIcons set holds 1u << value, so biHelp (3)
// becomes 8 inside the set. BorderIconIdents maps names to these bit numbers, not to the masks.
enum TBorderIcon : unsigned { biSystemMenu = 0, biMinimize = 1, biMaximize = 2, biHelp = 3 };
using TBorderIcons = unsigned;  // bits 1 << TBorderIcon
enum class TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
    poMainFormCenter, poOwnerFormCenter
};
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class TDefaultMonitor { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };

// Pairs each identifier a description may store with its enumerator's integer value. This table
// and the others below list their enum in declaration order, so their values run from 0 upward
// without gaps.
inline constexpr TIdentEntry FormBorderStyleIdents[] = {
    {"bsNone", static_cast<int>(TFormBorderStyle::bsNone)},
    {"bsSingle", static_cast<int>(TFormBorderStyle::bsSingle)},
    {"bsSizeable", static_cast<int>(TFormBorderStyle::bsSizeable)},
    {"bsDialog", static_cast<int>(TFormBorderStyle::bsDialog)},
    {"bsToolWindow", static_cast<int>(TFormBorderStyle::bsToolWindow)},
    {"bsSizeToolWin", static_cast<int>(TFormBorderStyle::bsSizeToolWin)},
};
// Unlike the other tables, its values are bit numbers for a set, taken straight from the plain
// enum without a cast.
inline constexpr TIdentEntry BorderIconIdents[] = {
    {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp}};
inline constexpr TIdentEntry PositionIdents[] = {
    {"poDesigned", static_cast<int>(TPosition::poDesigned)},
    {"poDefault", static_cast<int>(TPosition::poDefault)},
    {"poDefaultPosOnly", static_cast<int>(TPosition::poDefaultPosOnly)},
    {"poDefaultSizeOnly", static_cast<int>(TPosition::poDefaultSizeOnly)},
    {"poScreenCenter", static_cast<int>(TPosition::poScreenCenter)},
    {"poDesktopCenter", static_cast<int>(TPosition::poDesktopCenter)},
    {"poMainFormCenter", static_cast<int>(TPosition::poMainFormCenter)},
    {"poOwnerFormCenter", static_cast<int>(TPosition::poOwnerFormCenter)},
};
inline constexpr TIdentEntry FormStyleIdents[] = {
    {"fsNormal", static_cast<int>(TFormStyle::fsNormal)},
    {"fsMDIChild", static_cast<int>(TFormStyle::fsMDIChild)},
    {"fsMDIForm", static_cast<int>(TFormStyle::fsMDIForm)},
    {"fsStayOnTop", static_cast<int>(TFormStyle::fsStayOnTop)},
};
inline constexpr TIdentEntry DefaultMonitorIdents[] = {
    {"dmDesktop", static_cast<int>(TDefaultMonitor::dmDesktop)},
    {"dmPrimary", static_cast<int>(TDefaultMonitor::dmPrimary)},
    {"dmMainForm", static_cast<int>(TDefaultMonitor::dmMainForm)},
    {"dmActiveForm", static_cast<int>(TDefaultMonitor::dmActiveForm)},
};

// The stored window facts of a form.
struct TFormWindowStyle {
    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
    // Bits 0, 1 and 2 are set, so the default set is 1 | 2 | 4 = 7: system menu, minimise and
    // maximise, with biHelp (bit 3) left out.
    TBorderIcons BorderIcons = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
    TPosition Position = TPosition::poDefaultPosOnly;
    TFormStyle FormStyle = TFormStyle::fsNormal;
    TDefaultMonitor DefaultMonitor = TDefaultMonitor::dmActiveForm;
    bool KeyPreview = false;
    bool Scaled = true;
};

}  // namespace vcl
