#pragma once

#include <QVariant>

// Told the row and value the user turned the string picker's wheel to.
class StringPickerViewDelegate {
public:
    virtual ~StringPickerViewDelegate() = default;
    virtual void pickerViewDidSelect(int row, const QVariant& value) = 0;
};
