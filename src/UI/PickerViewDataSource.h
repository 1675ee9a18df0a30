#pragma once

#include <QString>

class PickerView;

// What a PickerView shows and whom it tells when the user turns a column.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;

    virtual int numberOfComponents(const PickerView* pickerView) const = 0;
    virtual int numberOfRows(const PickerView* pickerView, int component) const = 0;
    virtual QString titleForRow(const PickerView* pickerView, int row, int component) const = 0;
    // Only the user's turns are reported, never PickerView::selectRow.
    virtual void didSelectRow(PickerView* pickerView, int row, int component)
    {
        Q_UNUSED(pickerView);
        Q_UNUSED(row);
        Q_UNUSED(component);
    }
    // Share of the width a column takes, relative to the others.
    virtual qreal widthWeightForComponent(const PickerView* pickerView, int component) const
    {
        Q_UNUSED(pickerView);
        Q_UNUSED(component);
        return 1;
    }
};
