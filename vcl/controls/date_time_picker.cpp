/*
 * Registers the date-time picker and its calendar colours for descriptions. The picker keeps its
 * value as one double that counts the platform's days, with the time of day as the fraction. Every
 * write of that value goes through SetDateTime, which clamps it to the platform's range and tells
 * the peer. SetDate and SetTime each replace one part of the value and keep the other. Only
 * UserChanged, used for edits made in the control, also fires OnChange.
 */
#include "vcl/date_time_picker.h"

#include <cmath>
#include <ctime>

#include "vcl/class_table_builders.h"

namespace vcl {

namespace {

constexpr TIdentEntry Kinds[] = {
    {"dtkDate", static_cast<int>(TDateTimeKind::dtkDate)},
    {"dtkTime", static_cast<int>(TDateTimeKind::dtkTime)},
};
constexpr TIdentEntry DateFormats[] = {
    {"dfShort", static_cast<int>(TDTDateFormat::dfShort)},
    {"dfLong", static_cast<int>(TDTDateFormat::dfLong)},
};
constexpr TIdentEntry DateModes[] = {
    {"dmComboBox", static_cast<int>(TDTDateMode::dmComboBox)},
    {"dmUpDown", static_cast<int>(TDTDateMode::dmUpDown)},
};
constexpr TIdentEntry CalAlignments[] = {
    {"dtaLeft", static_cast<int>(TDTCalAlignment::dtaLeft)},
    {"dtaRight", static_cast<int>(TDTCalAlignment::dtaRight)},
};

// Each colour is read either as a number or as a name from ColorIdents.
constexpr TPropertyInfo MonthCalColorsProperties[] = {
    IntegerProperty<&TMonthCalColors::SetBackColor>("BackColor", ColorIdents),
    IntegerProperty<&TMonthCalColors::SetTextColor>("TextColor", ColorIdents),
    IntegerProperty<&TMonthCalColors::SetTitleBackColor>("TitleBackColor", ColorIdents),
    IntegerProperty<&TMonthCalColors::SetTitleTextColor>("TitleTextColor", ColorIdents),
    IntegerProperty<&TMonthCalColors::SetMonthBackColor>("MonthBackColor", ColorIdents),
    IntegerProperty<&TMonthCalColors::SetTrailingTextColor>("TrailingTextColor", ColorIdents),
};

// The three kept events all go to the one KeptEvents member rather than to setters of their own.
constexpr TPropertyInfo DateTimePickerProperties[] = {
    FloatProperty<&TDateTimePicker::SetDate>("Date"),
    FloatProperty<&TDateTimePicker::SetTime>("Time"),
    EnumProperty<&TDateTimePicker::SetKind>("Kind", Kinds),
    EnumProperty<&TDateTimePicker::SetDateFormat>("DateFormat", DateFormats),
    EnumProperty<&TDateTimePicker::SetDateMode>("DateMode", DateModes),
    EnumProperty<&TDateTimePicker::SetCalAlignment>("CalAlignment", CalAlignments),
    StringProperty<&TDateTimePicker::SetFormat>("Format"),
    BooleanProperty<&TDateTimePicker::SetShowCheckbox>("ShowCheckbox"),
    BooleanProperty<&TDateTimePicker::SetChecked>("Checked"),
    BooleanProperty<&TDateTimePicker::SetParseInput>("ParseInput"),
    EventProperty<&TDateTimePicker::SetOnChange>("OnChange"),
    KeptEventProperty<&TDateTimePicker::KeptEvents>("OnCloseUp"),
    KeptEventProperty<&TDateTimePicker::KeptEvents>("OnDropDown"),
    KeptEventProperty<&TDateTimePicker::KeptEvents>("OnUserInput"),
    FloatProperty<&TDateTimePicker::SetMinDate>("MinDate"),
    FloatProperty<&TDateTimePicker::SetMaxDate>("MaxDate"),
    ObjectProperty<&TDateTimePicker::CalColors>("CalColors"),
};

// The platform's dates run from 1 January 100 to 31 December 9999.
constexpr double FirstDay = -657434;
// Held adds 0.99999999 to LastDay so that any time of day on the last day still fits.
constexpr double LastDay = 2958465;

// Returns 0 for NaN and infinities and otherwise clamps into FirstDay up to the end of LastDay;
// for example -700000 becomes -657434.
double Held(double date_time) {
    if (!std::isfinite(date_time)) return 0;
    return std::fmax(FirstDay, std::fmin(date_time, LastDay + 0.99999999));
}

// Now, in local time, as the platform's Now gives it.
double Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the local time cannot be found, it falls back to midnight of the epoch day used below.
    if (!localtime_r(&now, &local)) return 25569;
    // tm_gmtoff shifts the UTC seconds to local wall-clock seconds before they are turned into
    // days.
    const double seconds = static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
    return seconds / 86400 + 25569;  // 1970-01-01 in the platform's days
}

}  // namespace

constinit const TClassInfo TMonthCalColors::ClassInfo{
    .Name = "TMonthCalColors", .Parent = &TPersistent::ClassInfo, .Properties = MonthCalColorsProperties};
constinit const TClassInfo TDateTimePicker::ClassInfo{.Name = "TDateTimePicker",
                                                      .Parent = &TWinControl::ClassInfo,
                                                      .Create = CreateInstance<TDateTimePicker>,
                                                      .Properties = DateTimePickerProperties};

// The picker starts at the current local date and time rather than at zero.
TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner), date_time_(Now()) {
    SetBounds(0, 0, 186, 21);
    SetTabStop(true);
}

// This is the one place date_time_ changes, so every path gets the clamp and the peer update. It
// does not fire OnChange.
void TDateTimePicker::SetDateTime(double date_time) {
    date_time_ = Held(date_time);
    PeerChanged(TPeerChange::Value);
}

void TDateTimePicker::SetDate(double date) {
    // The fraction is always in [0, 1). For example, date_time_ 45000.75 and date 45100.2 give
    // 45100 + 0.75 = 45100.75.
    const double time = date_time_ - std::floor(date_time_);
    SetDateTime(std::floor(Held(date)) + time);
}

void TDateTimePicker::SetTime(double time) {
    time = Held(time);
    // Only the fraction of the argument counts: SetTime(1.25) on a value of 45000.75 gives
    // 45000.25.
    SetDateTime(std::floor(date_time_) + (time - std::floor(time)));
}

// Kind, date format and Format only change how the value is shown, so each setter records the
// setting and reports a Value change to the peer.
void TDateTimePicker::SetKind(TDateTimeKind kind) {
    kind_ = kind;
    PeerChanged(TPeerChange::Value);
}

void TDateTimePicker::SetDateFormat(TDTDateFormat format) {
    date_format_ = format;
    PeerChanged(TPeerChange::Value);
}

void TDateTimePicker::SetFormat(std::string format) {
    format_ = std::move(format);
    PeerChanged(TPeerChange::Value);
}

// Called for changes made in the control. SetDateTime runs first, so the handler sees the clamped
// value.
void TDateTimePicker::UserChanged(double date_time) {
    SetDateTime(date_time);
    if (on_change_) on_change_(this);
}

std::unique_ptr<TControlPeer> TDateTimePicker::CreatePeer(TPeerFactory& factory) {
    return factory.CreatePeer(*this, TControlKind::DateTimePicker);
}

}  // namespace vcl
