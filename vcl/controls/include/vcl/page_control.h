// TPageControl and its pages, TTabSheet: a row of tabs over a set of pages, one shown at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcl/kept_events.h"
#include "vcl/win_control.h"

namespace vcl {

class TPageControl;

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum class TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TTabSheet : public TWinControl {
    VCL_CLASS(TTabSheet)

public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    // The page control it is a page of: its parent, when that is one.
    TPageControl* PageControl() const noexcept { return page_control_; }
    void SetPageControl(TPageControl* page_control);
    void SetParent(TWinControl* parent) override;
    // The place among the page control's pages (-1 without one).
    int PageIndex() const noexcept;
    void SetPageIndex(int index);
    // Whether the page has a tab; a page without one can still be shown by the program.
    bool TabVisible() const noexcept { return tab_visible_; }
    void SetTabVisible(bool tab_visible);
    int ImageIndex() const noexcept { return image_index_; }
    void SetImageIndex(int image_index) { image_index_ = image_index; }
    TNotifyEvent OnShow() const noexcept { return on_show_; }
    void SetOnShow(TNotifyEvent event) { on_show_ = event; }
    TNotifyEvent OnHide() const noexcept { return on_hide_; }
    void SetOnHide(TNotifyEvent event) { on_hide_ = event; }
    // Kept: the tab is drawn as every other.
    void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }

protected:
    void Loaded() override;

private:
    friend class TPageControl;
    TPageControl* page_control_ = nullptr;
    bool tab_visible_ = true;
    int image_index_ = 0;
    int stored_page_index_ = -1;  // as read, applied when loading completes
    TNotifyEvent on_show_;
    TNotifyEvent on_hide_;
    bool highlighted_ = false;
};

class TPageControl : public TWinControl {
    VCL_CLASS(TPageControl)

public:
    explicit TPageControl(TComponent* owner);
    // The pages go with the rest of the children; none of them finds this half-destroyed.
    ~TPageControl() override;

    int PageCount() const noexcept { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;
    // The page shown; the others are hidden. nullptr while there are no pages.
    TTabSheet* ActivePage() const noexcept { return active_page_; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const noexcept;
    void SetActivePageIndex(int index);
    // As stored: the page is found by name once the description is read.
    void SetActivePageName(std::string name) { active_page_name_ = std::move(name); }

    TTabPosition TabPosition() const noexcept { return tab_position_; }
    void SetTabPosition(TTabPosition position);
    // How far the row of tabs reaches into the control: the display's tab height, which the
    // binding hands back once it knows its font.
    int TabExtent() const noexcept { return tab_extent_; }
    void SetTabExtent(int extent);
    bool MultiLine() const noexcept { return multi_line_; }
    void SetMultiLine(bool multi_line) { multi_line_ = multi_line; }
    // Drawn as the desktop draws tabs, whatever is stored; kept.
    void SetStyle(TTabStyle style) { style_ = style; }
    void SetHotTrack(bool hot_track) { hot_track_ = hot_track; }
    void SetTabHeight(short height) { tab_height_ = height; }
    void SetTabWidth(short width) { tab_width_ = width; }
    void SetImagesName(std::string name) { images_name_ = std::move(name); }
    // The designer's record of ActivePage's place, which ActivePage itself decides.
    void SetTabIndex(int index) { stored_tab_index_ = index; }
    TNotifyEvent OnChanging() const noexcept { return on_changing_; }
    void SetOnChanging(TNotifyEvent event) { on_changing_ = event; }
    // Kept: the tabs are Qt's, drawn and laid out by the desktop's style.
    void SetOwnerDraw(bool owner_draw) { owner_draw_ = owner_draw; }
    void SetRaggedRight(bool ragged) { ragged_right_ = ragged; }
    void SetScrollOpposite(bool opposite) { scroll_opposite_ = opposite; }
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

    TNotifyEvent OnChange() const noexcept { return on_change_; }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    // The user chose the page of a tab: it is shown, then OnChange runs.
    void SelectPage(TTabSheet* page);

    void ShowControl(TControl* control) override;

protected:
    void Loaded() override;
    // Inside the frame around the pages, and beside the row of tabs.
    void AdjustClientRect(TRect& rect) const override;
    void AlignControls(TRect rect) override;
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void ShowActivePageOnly();

    std::vector<TTabSheet*> pages_;
    TTabSheet* active_page_ = nullptr;
    std::string active_page_name_;
    TTabPosition tab_position_ = TTabPosition::tpTop;
    int tab_extent_ = 20;
    bool multi_line_ = false;
    bool hot_track_ = false;
    TTabStyle style_ = TTabStyle::tsTabs;
    short tab_height_ = 0;
    short tab_width_ = 0;
    int stored_tab_index_ = -1;
    std::string images_name_;
    TNotifyEvent on_change_;
    TNotifyEvent on_changing_;
    TKeptEvents kept_events_;
    bool owner_draw_ = false;
    bool ragged_right_ = false;
    bool scroll_opposite_ = false;
};

}  // namespace vcl
