// TMemo: a multi-line plain-text editor. Its Lines read what the editor holds once it is on
// screen, and what the description or the code set before.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/strings.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
    VCL_CLASS(TMemo)

public:
    explicit TMemo(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }
    ~TMemo() override;
    // The arrow keys move the caret; Enter is a line break while the memo wants returns.
    bool WantsKey(TDialogKey key) const noexcept override;

    TStrings* Lines() const noexcept;
    // The whole text, lines joined by "\n"; as the editor holds it once there is one.
    std::string Text() const;
    void SetText(std::string_view text);
    // What the model last gave the editor: a peer shows this when told of a Text change.
    std::string StoredText() const;

    const std::string& ImeName() const noexcept { return ime_name_; }
    void SetImeName(std::string_view name) { ime_name_ = name; }
    bool WordWrap() const noexcept { return word_wrap_; }
    void SetWordWrap(bool word_wrap);
    TScrollStyle ScrollBars() const noexcept { return scroll_bars_; }
    void SetScrollBars(TScrollStyle scroll_bars);
    bool ReadOnly() const noexcept { return read_only_; }
    void SetReadOnly(bool read_only);
    bool WantReturns() const noexcept { return want_returns_; }
    // Without WantReturns, Enter goes to the form and Ctrl+Enter makes the line break.
    void SetWantReturns(bool want_returns);
    bool WantTabs() const noexcept { return want_tabs_; }
    // Without WantTabs, Tab moves the focus on.
    void SetWantTabs(bool want_tabs);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;
    void PeerDestroying() override;

private:
    class TMemoStrings;
    std::vector<std::string> CurrentLines() const;
    // Whether the memo, or a control or component that destroys it, is being destroyed.
    bool DestructionUnderWay() const noexcept;
    void SetLines(std::vector<std::string> lines);

    std::vector<std::string> stored_lines_;
    std::unique_ptr<TMemoStrings> lines_;
    std::string ime_name_;
    TScrollStyle scroll_bars_ = TScrollStyle::ssNone;
    bool word_wrap_ = true;
    bool read_only_ = false;
    bool want_returns_ = true;
    bool want_tabs_ = false;
};

}  // namespace vcl
