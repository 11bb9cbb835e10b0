// TRichEdit: a memo whose stored lines are shown as plain text; formatting is not kept.
// OnChange and OnSelectionChange are kept and written back; the memo's editor raises neither.
#pragma once

#include "vcl/memo.h"

namespace vcl {

class TRichEdit : public TMemo {
    VCL_CLASS(TRichEdit)

public:
    explicit TRichEdit(TComponent* owner);

    bool PlainText() const noexcept { return plain_text_; }
    void SetPlainText(bool plain_text) { plain_text_ = plain_text; }
    void SetHideScrollBars(bool hide) { hide_scroll_bars_ = hide; }
    void SetHideSelection(bool hide) { hide_selection_ = hide; }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    void SetOnSelectionChange(TNotifyEvent event) { on_selection_change_ = event; }

private:
    bool plain_text_ = false;
    bool hide_scroll_bars_ = true;
    bool hide_selection_ = true;
    TNotifyEvent on_change_;
    TNotifyEvent on_selection_change_;
};

}  // namespace vcl
