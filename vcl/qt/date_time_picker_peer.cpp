// A date and time picker: Qt's date and time editor, with a calendar for dates. The model's
// value is days since 30 December 1899; an edit by the user goes back to it.
#include <QDateTimeEdit>
#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>

#include "dispatch.h"
#include "peers.h"
#include "qt_convert.h"
#include "vcl/date_time_picker.h"

namespace vcl::qt {

namespace {

// The day the model's value counts from, at midnight.
const QDateTime& Epoch() {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch;
}

// Whole days come from floor, so a negative value keeps a forward time of day. 1.5 is the day
// after the epoch at 12:00; -0.25 is floor -1 plus 0.75, the day before the epoch at 18:00.
QDateTime ToQDateTime(double days) {
    const double whole = std::floor(days);
    const auto milliseconds = static_cast<qint64>(std::llround((days - whole) * 86400000.0));
    return QDateTime(Epoch().date().addDays(static_cast<qint64>(whole)), QTime(0, 0).addMSecs(static_cast<int>(milliseconds)));
}

// The inverse of ToQDateTime: the difference in days plus the fraction of the day gone. The day
// before the epoch at 18:00 gives -1 + 0.75 = -0.25.
double ToDays(const QDateTime& value) {
    return static_cast<double>(Epoch().date().daysTo(value.date())) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

// The platform's picture letters as Qt's: they agree but for the AM/PM marker.
QString ToQtFormat(const std::string& format) {
    // Only the AM/PM marker changes: every "tt" becomes "AP".
    QString qt = ToQString(format);
    qt.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    return qt;
}

class DateTimePickerPeer final : public WidgetPeer {
public:
    explicit DateTimePickerPeer(TDateTimePicker& picker)
        : WidgetPeer(picker, std::make_unique<QDateTimeEdit>()), picker_(picker) {
        auto* edit = static_cast<QDateTimeEdit*>(Widget());
        edit->setFocusPolicy(Qt::StrongFocus);
        // The earliest value the editor offers, given as a day count and converted through
        // ToQDateTime.
        edit->setMinimumDateTime(ToQDateTime(-657434));
        QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
            // Changes made by Apply are not sent back to the model as the user's.
            if (updating_) return;
            Dispatch([this, value] { picker_.UserChanged(ToDays(value)); });
        });
    }

protected:
    void Apply(TPeerChange change) override {
        if (change != TPeerChange::Value) return;
        // Sets updating_ for this call only and restores it on return, including when a call
        // throws.
        const QScopedValueRollback updating(updating_, true);
        auto* edit = static_cast<QDateTimeEdit*>(Widget());
        const bool date = picker_.Kind() == TDateTimeKind::dtkDate;
        QString format = ToQtFormat(picker_.Format());
        // Without a format of the model's own, a date uses the locale's long or short date format
        // and a time uses the locale's short time format.
        if (format.isEmpty()) {
            const QLocale locale;
            format = date ? locale.dateFormat(picker_.DateFormat() == TDTDateFormat::dfLong ? QLocale::LongFormat
                                                                                            : QLocale::ShortFormat)
                          : locale.timeFormat(QLocale::ShortFormat);
        }
        edit->setDisplayFormat(format);
        // The calendar pops up only for a date in combo-box mode.
        edit->setCalendarPopup(date && picker_.DateMode() == TDTDateMode::dmComboBox);
        edit->setDateTime(ToQDateTime(picker_.DateTime()));
    }

private:
    TDateTimePicker& picker_;
    bool updating_ = false;
};

}  // namespace

std::unique_ptr<TControlPeer> CreateDateTimePickerPeer(TDateTimePicker& picker) {
    return MakePeer<DateTimePickerPeer>(picker);
}

}  // namespace vcl::qt
