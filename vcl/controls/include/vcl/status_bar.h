// TStatusBar: a row of panels along the bottom of a window, or one simple text across it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/kept_events.h"
#include "vcl/persistent.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum class TStatusPanelStyle { psText, psOwnerDraw };

// One panel: its text and width; the last panel reaches to the bar's right end.
class TStatusPanel : public TPersistent {
    VCL_CLASS(TStatusPanel)

public:
    const std::string& Text() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int Width() const noexcept { return width_; }
    void SetWidth(int width) { width_ = width; }
    TTextAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TTextAlignment alignment) { alignment_ = alignment; }
    TStatusPanelBevel Bevel() const noexcept { return bevel_; }
    void SetBevel(TStatusPanelBevel bevel) { bevel_ = bevel; }
    TStatusPanelStyle Style() const noexcept { return style_; }
    void SetStyle(TStatusPanelStyle style) { style_ = style; }

private:
    std::string text_;
    int width_ = 50;
    TTextAlignment alignment_ = TTextAlignment::taLeftJustify;
    TStatusPanelBevel bevel_ = TStatusPanelBevel::pbLowered;
    TStatusPanelStyle style_ = TStatusPanelStyle::psText;
};

class TStatusBar : public TWinControl {
    VCL_CLASS(TStatusBar)

public:
    explicit TStatusBar(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    using TPanels = std::vector<std::unique_ptr<TStatusPanel>>;
    const TPanels& Panels() const noexcept { return panels_; }
    void SetPanels(TPanels panels);
    // Where each panel lies across the bar, left and right, in the bar's coordinates: each
    // as wide as it says, the last one to the end (none is narrower than nothing).
    std::vector<std::pair<int, int>> PanelSpans() const;

    // One text across the whole bar instead of the panels.
    bool SimplePanel() const noexcept { return simple_panel_; }
    void SetSimplePanel(bool simple_panel);
    const std::string& SimpleText() const noexcept { return simple_text_; }
    void SetSimpleText(std::string text);
    bool SizeGrip() const noexcept { return size_grip_; }
    void SetSizeGrip(bool size_grip) { size_grip_ = size_grip; }
    // The bar's font is the desktop's unless this is turned off; on Linux Qt's, so kept only.
    void SetUseSystemFont(bool use_system_font) { use_system_font_ = use_system_font; }
    // Hints are not shown in the bar; kept as stored.
    void SetAutoHint(bool auto_hint) { auto_hint_ = auto_hint; }
    void SetOnDrawPanel(TNotifyEvent event) { on_draw_panel_ = event; }
    void SetOnHint(TNotifyEvent event) { on_hint_ = event; }
    // OnCreatePanelClass: the panels are the layer's own class; kept by name.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    TPanels panels_;
    std::string simple_text_;
    bool simple_panel_ = false;
    bool size_grip_ = true;
    bool use_system_font_ = true;
    bool auto_hint_ = false;
    TNotifyEvent on_draw_panel_;
    TNotifyEvent on_hint_;
    TKeptEvents kept_events_;
};

}  // namespace vcl
