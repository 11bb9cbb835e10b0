// The standard events every control stores beside OnClick: the mouse, dragging and docking,
// resizing, the focus and the keyboard, and a form's own. Each is a published event property
// of the class that publishes it; the handlers live in one block a control makes only when a
// description or the program gives it one.
#pragma once

#include <array>
#include <cstddef>

#include "vcl/notify_event.h"

namespace vcl {

enum class TControlEvent : unsigned char {
    // every control
    OnDblClick,
    OnMouseDown,
    OnMouseUp,
    OnMouseMove,
    OnMouseEnter,
    OnMouseLeave,
    OnMouseActivate,
    OnMouseWheel,
    OnMouseWheelDown,
    OnMouseWheelUp,
    OnContextPopup,
    OnDragDrop,
    OnDragOver,
    OnStartDrag,
    OnEndDrag,
    OnStartDock,
    OnEndDock,
    OnResize,
    OnCanResize,
    OnConstrainedResize,
    OnGesture,
    // windowed controls
    OnEnter,
    OnExit,
    OnKeyDown,
    OnKeyPress,
    OnKeyUp,
    OnDockDrop,
    OnDockOver,
    OnUnDock,
    OnGetSiteInfo,
    OnAlignInsertBefore,
    OnAlignPosition,
    // forms
    OnShow,
    OnHide,
    OnActivate,
    OnDeactivate,
    OnClose,
    OnCloseQuery,
    OnPaint,
    OnShortCut,
    OnHelp,
    OnAfterMonitorDpiChanged,
    OnBeforeMonitorDpiChanged,
    Count
};

using TControlEventHandlers = std::array<TNotifyEvent, static_cast<std::size_t>(TControlEvent::Count)>;

}  // namespace vcl
