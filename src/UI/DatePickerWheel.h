#pragma once

#include "UI/PickerViewDataSource.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class PickerView;

// The date picker's modes, numbered as the callers pass them.
enum class DatePickerMode { time = 0, date = 1, dateAndTime = 2, countDownTimer = 3 };
enum class DatePickerStyle { automatic, wheels, compact, inlineStyle };

// A date and time wheel: month, day and year; hour, minute and AM/PM; or a day column with
// the time. It never shows a date outside its minimum and maximum: a turn past either
// springs back to it.
class DatePickerWheel : public QWidget, private PickerViewDataSource {
    Q_OBJECT
public:
    explicit DatePickerWheel(QWidget* parent = nullptr);

    DatePickerMode datePickerMode() const { return m_mode; }
    void setDatePickerMode(DatePickerMode mode);
    DatePickerStyle preferredDatePickerStyle() const { return m_style; }
    void setPreferredDatePickerStyle(DatePickerStyle style) { m_style = style; }

    QDateTime date() const { return m_date; }
    // Kept within the minimum and maximum.
    void setDate(const QDateTime& date, bool animated = false);
    std::optional<QDateTime> minimumDate() const { return m_minimumDate; }
    void setMinimumDate(const std::optional<QDateTime>& date);
    std::optional<QDateTime> maximumDate() const { return m_maximumDate; }
    void setMaximumDate(const std::optional<QDateTime>& date);
    // Seconds, in countdown mode.
    int countDownDuration() const { return m_countDownDuration; }

    PickerView* pickerView() const { return m_pickerView; }

signals:
    // The user turned a column (never for setDate).
    void valueChanged();

private:
    enum class ColumnKind { month, day, year, dayOfRange, hour, minute, meridiem, countHours, countMinutes };

    int numberOfComponents(const PickerView* pickerView) const override;
    int numberOfRows(const PickerView* pickerView, int component) const override;
    QString titleForRow(const PickerView* pickerView, int row, int component) const override;
    void didSelectRow(PickerView* pickerView, int row, int component) override;
    qreal widthWeightForComponent(const PickerView* pickerView, int component) const override;

    QList<ColumnKind> columns() const;
    QDateTime clamped(const QDateTime& date) const;
    void rebuildRanges();
    void showDate(bool animated);
    QDateTime composedDate() const;
    int firstYear() const;
    int lastYear() const;

    PickerView* m_pickerView;
    DatePickerMode m_mode = DatePickerMode::dateAndTime;
    DatePickerStyle m_style = DatePickerStyle::automatic;
    QDateTime m_date;
    std::optional<QDateTime> m_minimumDate;
    std::optional<QDateTime> m_maximumDate;
    QDate m_firstDay;
    int m_dayCount = 0;
    int m_countDownDuration = 0;
};
