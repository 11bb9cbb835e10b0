// TDateTimePicker: a date or a time, edited in place. Dates are the platform's: days since
// 30 December 1899, the time of day as the fraction.
#pragma once

#include <string>

#include "vcl/win_control.h"

namespace vcl {

enum class TDateTimeKind { dtkDate, dtkTime };
enum class TDTDateFormat { dfShort, dfLong };
enum class TDTDateMode { dmComboBox, dmUpDown };
enum class TDTCalAlignment { dtaLeft, dtaRight };

class TDateTimePicker : public TWinControl {
    VCL_CLASS(TDateTimePicker)

public:
    explicit TDateTimePicker(TComponent* owner);
    bool AcceptsControls() const noexcept override { return false; }

    // The date and the time together.
    double DateTime() const noexcept { return date_time_; }
    void SetDateTime(double date_time);
    // The whole days, keeping the time of day.
    void SetDate(double date);
    // The time of day, keeping the day.
    void SetTime(double time);
    TDateTimeKind Kind() const noexcept { return kind_; }
    void SetKind(TDateTimeKind kind);
    TDTDateFormat DateFormat() const noexcept { return date_format_; }
    void SetDateFormat(TDTDateFormat format);
    TDTDateMode DateMode() const noexcept { return date_mode_; }
    void SetDateMode(TDTDateMode mode) { date_mode_ = mode; }
    // A picture of the date in the platform's letters ("dd.MM.yyyy"); empty for the desktop's.
    const std::string& Format() const noexcept { return format_; }
    void SetFormat(std::string format);
    bool ShowCheckbox() const noexcept { return show_checkbox_; }
    void SetShowCheckbox(bool show) { show_checkbox_ = show; }
    bool Checked() const noexcept { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    void SetCalAlignment(TDTCalAlignment alignment) { cal_alignment_ = alignment; }
    void SetParseInput(bool parse) { parse_input_ = parse; }

    TNotifyEvent OnChange() const noexcept { return on_change_; }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    // The user edited the value: it is kept, then OnChange runs.
    void UserChanged(double date_time);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory) override;

private:
    double date_time_;
    TDateTimeKind kind_ = TDateTimeKind::dtkDate;
    TDTDateFormat date_format_ = TDTDateFormat::dfShort;
    TDTDateMode date_mode_ = TDTDateMode::dmComboBox;
    TDTCalAlignment cal_alignment_ = TDTCalAlignment::dtaLeft;
    std::string format_;
    bool show_checkbox_ = false;
    bool checked_ = true;
    bool parse_input_ = false;
    TNotifyEvent on_change_;
};

}  // namespace vcl
