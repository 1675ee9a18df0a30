#pragma once

#include "UI/PickerViewDataSource.h"

#include <QList>
#include <QObject>
#include <QVariant>

class StringPickerViewDelegate;

// Fills the string picker's wheel from its columns and reports the user's turns.
class StringPickerViewDelegateDataSource : public QObject, public PickerViewDataSource {
    Q_OBJECT
public:
    explicit StringPickerViewDelegateDataSource(const QList<QVariantList>& arrSource, QObject* parent = nullptr);

    QList<QVariantList> arrSource() const { return m_arrSource; }
    StringPickerViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(StringPickerViewDelegate* delegate) { m_delegate = delegate; }

    // An entry's title: the entry itself when it is text, otherwise its text form.
    static QString textOf(const QVariant& entry);

    int numberOfComponents(const PickerView* pickerView) const override;
    int numberOfRows(const PickerView* pickerView, int component) const override;
    QString titleForRow(const PickerView* pickerView, int row, int component) const override;
    void didSelectRow(PickerView* pickerView, int row, int component) override;

private:
    QList<QVariantList> m_arrSource;
    StringPickerViewDelegate* m_delegate = nullptr;
};
