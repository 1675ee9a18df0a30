/*
 * Turns a date, or a countdown length in seconds, into rows of a multi-column picker and reads the
 * rows back. The mode decides the columns, and that one list drives row counts, titles, selection
 * and reading, so a column index means the same thing throughout. A date set by code is clamped,
 * then the ranges are rebuilt, the picker reloaded and the rows selected. A turn by the user runs
 * the other way: the rows are composed into a date, which is clamped, shown again and announced by
 * valueChanged.
 */
#include "UI/DatePickerWheel.h"

#include "Base/Clock.h"
#include "UI/PickerView.h"

#include <QLocale>
#include <QVBoxLayout>

namespace {
// Without limits the day column reaches this far either side of the date.
constexpr int openRangeYears = 100;

QLocale wheelLocale()
{
    // Fixed rather than taken from the system, so month names and AM/PM match the English words
    // written out in titleForRow.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
} // namespace

DatePickerWheel::DatePickerWheel(QWidget* parent) : QWidget(parent), m_pickerView(new PickerView(this))
{
    m_pickerView->setObjectName(QStringLiteral("datePickerWheel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pickerView);
    m_date = Clock::now();
    // Drops seconds and milliseconds, which no column shows; composedDate would otherwise carry
    // the seconds into the chosen date.
    m_date.setTime(QTime(m_date.time().hour(), m_date.time().minute()));
    // Must come before the picker gets its data source: m_dayCount is still 0 here, and the day
    // column takes its row count from it.
    rebuildRanges();
    m_pickerView->setDataSource(this);
    showDate(false);
}

void DatePickerWheel::setDatePickerMode(DatePickerMode mode)
{
    m_mode = mode;
    // A new mode changes the number and kind of columns, so they are reloaded before showDate
    // selects rows by column index. The date itself stays as it was.
    m_pickerView->reloadAllComponents();
    showDate(false);
}

void DatePickerWheel::setDate(const QDateTime& date, bool animated)
{
    if (!date.isValid())
        return;
    m_date = clamped(date);
    // The ranges follow the new date when a limit is absent, so they are rebuilt before the reload
    // asks for row counts and before showDate turns the date into row offsets.
    rebuildRanges();
    m_pickerView->reloadAllComponents();
    showDate(animated);
}

void DatePickerWheel::setMinimumDate(const std::optional<QDateTime>& date)
{
    // An invalid date clears the limit. Setting the held date again then clamps it to the new
    // limit and refreshes the rows, without emitting valueChanged.
    m_minimumDate = date && date->isValid() ? date : std::nullopt;
    setDate(m_date, false);
}

void DatePickerWheel::setMaximumDate(const std::optional<QDateTime>& date)
{
    m_maximumDate = date && date->isValid() ? date : std::nullopt;
    setDate(m_date, false);
}

QDateTime DatePickerWheel::clamped(const QDateTime& date) const
{
    QDateTime result = date;
    // Limits compare time as well as day: with a maximum of 10 May 14:30, a choice of 10 May 16:00
    // becomes 14:30. The minimum is checked last, so it wins if the two limits cross.
    if (m_maximumDate && result > *m_maximumDate)
        result = *m_maximumDate;
    if (m_minimumDate && result < *m_minimumDate)
        result = *m_minimumDate;
    return result;
}

int DatePickerWheel::firstYear() const
{
    // Without a minimum the years start at 1900, or at the held date's year if that is earlier, so
    // showDate gets no negative row: for 1850 the first year is 1850 and the row is 0.
    return m_minimumDate ? m_minimumDate->date().year() : std::min(1900, m_date.date().year());
}

int DatePickerWheel::lastYear() const
{
    return m_maximumDate ? m_maximumDate->date().year() : std::max(2100, m_date.date().year());
}

void DatePickerWheel::rebuildRanges()
{
    const QDate day = m_date.date();
    m_firstDay = m_minimumDate ? m_minimumDate->date() : day.addYears(-openRangeYears);
    const QDate lastDay = m_maximumDate ? m_maximumDate->date() : day.addYears(openRangeYears);
    // Both end days count, hence the + 1: 1 March to 3 March is 2 days apart but 3 rows. Crossed
    // limits still leave one row.
    m_dayCount = int(std::max<qint64>(1, m_firstDay.daysTo(lastDay) + 1));
}

QList<DatePickerWheel::ColumnKind> DatePickerWheel::columns() const
{
    switch (m_mode) {
    case DatePickerMode::time:
        return {ColumnKind::hour, ColumnKind::minute, ColumnKind::meridiem};
    case DatePickerMode::date:
        return {ColumnKind::month, ColumnKind::day, ColumnKind::year};
    case DatePickerMode::dateAndTime:
        return {ColumnKind::dayOfRange, ColumnKind::hour, ColumnKind::minute, ColumnKind::meridiem};
    case DatePickerMode::countDownTimer:
        break;
    }
    return {ColumnKind::countHours, ColumnKind::countMinutes};
}

int DatePickerWheel::numberOfComponents(const PickerView* pickerView) const
{
    Q_UNUSED(pickerView)
    return int(columns().size());
}

int DatePickerWheel::numberOfRows(const PickerView* pickerView, int component) const
{
    Q_UNUSED(pickerView)
    switch (columns().value(component)) {
    case ColumnKind::month:
    case ColumnKind::hour:
        return 12;
    case ColumnKind::day:
        // The same for each month; composedDate brings a day that is too high back to the month's
        // end.
        return 31;
    case ColumnKind::year:
        return lastYear() - firstYear() + 1;
    case ColumnKind::dayOfRange:
        return m_dayCount;
    case ColumnKind::minute:
    case ColumnKind::countMinutes:
        return 60;
    case ColumnKind::meridiem:
        return 2;
    case ColumnKind::countHours:
        return 24;
    }
    return 0;
}

QString DatePickerWheel::titleForRow(const PickerView* pickerView, int row, int component) const
{
    Q_UNUSED(pickerView)
    const QLocale locale = wheelLocale();
    switch (columns().value(component)) {
    case ColumnKind::month:
        return locale.monthName(row + 1);
    case ColumnKind::day:
    case ColumnKind::hour:
        return QString::number(row + 1);
    case ColumnKind::year:
        return QString::number(firstYear() + row);
    case ColumnKind::dayOfRange: {
        const QDate day = m_firstDay.addDays(row);
        // Compared with the clock each time a title is asked for, so the word follows the current
        // day, not the selected one.
        return day == Clock::now().date() ? QStringLiteral("Today") : locale.toString(day, QStringLiteral("ddd MMM d"));
    }
    case ColumnKind::minute:
        return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    case ColumnKind::meridiem:
        return row == 0 ? locale.amText() : locale.pmText();
    case ColumnKind::countHours:
        return row == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(row);
    case ColumnKind::countMinutes:
        return QStringLiteral("%1 min").arg(row);
    }
    return {};
}

qreal DatePickerWheel::widthWeightForComponent(const PickerView* pickerView, int component) const
{
    Q_UNUSED(pickerView)
    switch (columns().value(component)) {
    case ColumnKind::month:
        return 1.6;
    case ColumnKind::dayOfRange:
        return 2.0;
    case ColumnKind::year:
        return 1.1;
    default:
        return 0.8;
    }
}

void DatePickerWheel::showDate(bool animated)
{
    const QDate day = m_date.date();
    const QTime time = m_date.time();
    const QList<ColumnKind> kinds = columns();
    for (int c = 0; c < kinds.size(); ++c) {
        int row = 0;
        switch (kinds[c]) {
        case ColumnKind::month:
            row = day.month() - 1;
            break;
        case ColumnKind::day:
            row = day.day() - 1;
            break;
        case ColumnKind::year:
            row = day.year() - firstYear();
            break;
        case ColumnKind::dayOfRange:
            row = int(m_firstDay.daysTo(day));
            break;
        case ColumnKind::hour: {
            // Rows 0 to 11 read 1 to 12, so 12 sits on the last row: 00:15 and 12:15 both give 0,
            // then 12, then row 11, while 13:15 gives row 0. The AM/PM column tells the halves
            // apart.
            const int hour12 = time.hour() % 12;
            row = (hour12 == 0 ? 12 : hour12) - 1;
            break;
        }
        case ColumnKind::minute:
            row = time.minute();
            break;
        case ColumnKind::meridiem:
            row = time.hour() >= 12 ? 1 : 0;
            break;
        case ColumnKind::countHours:
            row = m_countDownDuration / 3600;
            break;
        case ColumnKind::countMinutes:
            // Whole minutes left after the hours: 5400 seconds is 90 minutes, shown as 1 hour and
            // 30 min.
            row = (m_countDownDuration / 60) % 60;
            break;
        }
        m_pickerView->selectRow(row, c, animated);
    }
}

QDateTime DatePickerWheel::composedDate() const
{
    QDate day = m_date.date();
    // Stays -1 when the mode has no hour column. The other parts start from the held date for the
    // same reason: a column that is absent leaves its part unchanged.
    int hour12 = -1;
    int minute = m_date.time().minute();
    bool pm = m_date.time().hour() >= 12;
    int year = day.year();
    int month = day.month();
    int dayOfMonth = day.day();
    const QList<ColumnKind> kinds = columns();
    for (int c = 0; c < kinds.size(); ++c) {
        const int row = m_pickerView->selectedRow(c);
        switch (kinds[c]) {
        case ColumnKind::month:
            month = row + 1;
            break;
        case ColumnKind::day:
            dayOfMonth = row + 1;
            break;
        case ColumnKind::year:
            year = firstYear() + row;
            break;
        case ColumnKind::dayOfRange:
            day = m_firstDay.addDays(row);
            year = day.year();
            month = day.month();
            dayOfMonth = day.day();
            break;
        case ColumnKind::hour:
            // Undoes the shift in showDate: row 11, titled 12, becomes 0, so 12 AM is hour 0 and
            // 12 PM is 0 + 12 = 12.
            hour12 = (row + 1) % 12;
            break;
        case ColumnKind::minute:
            minute = row;
            break;
        case ColumnKind::meridiem:
            pm = row == 1;
            break;
        case ColumnKind::countHours:
        case ColumnKind::countMinutes:
            break;
        }
    }
    // A day the month does not have (31 April) becomes its last day.
    dayOfMonth = std::min(dayOfMonth, QDate(year, month, 1).daysInMonth());
    const int hour = hour12 < 0 ? m_date.time().hour() : hour12 + (pm ? 12 : 0);
    // Starting from a copy keeps the time zone of the held date; only its day and time are
    // replaced.
    QDateTime result = m_date;
    result.setDate(QDate(year, month, dayOfMonth));
    result.setTime(QTime(hour, minute, m_date.time().second()));
    return result;
}

void DatePickerWheel::didSelectRow(PickerView* pickerView, int row, int component)
{
    Q_UNUSED(pickerView)
    Q_UNUSED(row)
    Q_UNUSED(component)
    if (m_mode == DatePickerMode::countDownTimer) {
        // Countdown mode has just the hour and minute columns, at 0 and 1. The length is kept
        // apart from m_date, which is neither changed nor clamped here.
        m_countDownDuration = m_pickerView->selectedRow(0) * 3600 + m_pickerView->selectedRow(1) * 60;
        emit valueChanged();
        return;
    }
    // The ranges are not rebuilt on a turn, so the day column keeps its first day while the user
    // scrolls; setDate is what centres an open range again.
    m_date = clamped(composedDate());
    // Spring back from a day the month lacks or a date past a limit.
    showDate(true);
    emit valueChanged();
}
