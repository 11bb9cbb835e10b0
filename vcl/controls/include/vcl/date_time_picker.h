// TDateTimePicker: a date or a time, edited in place. Dates are the platform's: days since
// 30 December 1899, the time of day as the fraction.
#pragma once

#include <memory>
#include <string>

#include "vcl/kept_events.h"
#include "vcl/persistent.h"
#include "vcl/win_control.h"

namespace vcl {

enum class TDateTimeKind { dtkDate, dtkTime };
enum class TDTDateFormat { dfShort, dfLong };
enum class TDTDateMode { dmComboBox, dmUpDown };
enum class TDTCalAlignment { dtaLeft, dtaRight };

// The drop-down calendar's colours: kept, as the calendar is drawn in the desktop's.
class TMonthCalColors : public TPersistent {
    VCL_CLASS(TMonthCalColors)

public:
    void SetBackColor(TColor color) { back_color_ = color; }
    void SetTextColor(TColor color) { text_color_ = color; }
    void SetTitleBackColor(TColor color) { title_back_color_ = color; }
    void SetTitleTextColor(TColor color) { title_text_color_ = color; }
    void SetMonthBackColor(TColor color) { month_back_color_ = color; }
    void SetTrailingTextColor(TColor color) { trailing_text_color_ = color; }

private:
    TColor back_color_ = clWindow;
    TColor text_color_ = clWindowText;
    TColor title_back_color_ = clActiveCaption;
    TColor title_text_color_ = clWhite;
    TColor month_back_color_ = clWhite;
    TColor trailing_text_color_ = clInactiveCaptionText;
};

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
    // The earliest and latest date the user may choose; 0 for no bound. Kept: the picker is
    // Qt's, which takes any date.
    double MinDate() const noexcept { return min_date_; }
    void SetMinDate(double date) { min_date_ = date; }
    double MaxDate() const noexcept { return max_date_; }
    void SetMaxDate(double date) { max_date_ = date; }
    TMonthCalColors* CalColors() const noexcept { return cal_colors_.get(); }

    TNotifyEvent OnChange() const noexcept { return on_change_; }
    void SetOnChange(TNotifyEvent event) { on_change_ = event; }
    // The user edited the value: it is kept, then OnChange runs.
    void UserChanged(double date_time);
    // The calendar's drop-down and typed input are Qt's own, which raise none of these: kept.
    TKeptEvents& KeptEvents() noexcept { return kept_events_; }
    TNotifyEvent KeptEvent(std::string_view name) const noexcept { return kept_events_.Find(name); }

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
    double min_date_ = 0;
    double max_date_ = 0;
    std::unique_ptr<TMonthCalColors> cal_colors_ = std::make_unique<TMonthCalColors>();
    TNotifyEvent on_change_;
    TKeptEvents kept_events_;
};

}  // namespace vcl
