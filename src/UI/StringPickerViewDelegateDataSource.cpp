/*
 * Serves a wheel its column count, row counts and titles from one list of columns, and passes each
 * turn on to the delegate as a row number and text.
 */
#include "UI/StringPickerViewDelegateDataSource.h"

#include "UI/StringPickerViewDelegate.h"

StringPickerViewDelegateDataSource::StringPickerViewDelegateDataSource(const QList<QVariantList>& arrSource,
                                                                       QObject* parent)
    : QObject(parent), m_arrSource(arrSource)
{
}

QString StringPickerViewDelegateDataSource::textOf(const QVariant& entry)
{
    if (entry.typeId() == QMetaType::QString)
        return entry.toString();
    // A number such as 5 is shown as "5"; a type with no conversion to text falls through to its
    // type name.
    if (entry.canConvert<QString>())
        return entry.toString();
    return QString::fromLatin1(entry.typeName() ? entry.typeName() : "");
}

int StringPickerViewDelegateDataSource::numberOfComponents(const PickerView* pickerView) const
{
    Q_UNUSED(pickerView)
    return int(m_arrSource.size());
}

int StringPickerViewDelegateDataSource::numberOfRows(const PickerView* pickerView, int component) const
{
    // value() gives an empty column for an index outside the list, so the row count is then 0 and
    // no bounds check is needed.
    Q_UNUSED(pickerView)
    return int(m_arrSource.value(component).size());
}

QString StringPickerViewDelegateDataSource::titleForRow(const PickerView* pickerView, int row, int component) const
{
    Q_UNUSED(pickerView)
    return textOf(m_arrSource.value(component).value(row));
}

void StringPickerViewDelegateDataSource::didSelectRow(PickerView* pickerView, int row, int component)
{
    Q_UNUSED(pickerView)
    // The column is not passed on: the last column turned decides.
    if (m_delegate)
        m_delegate->pickerViewDidSelect(row, textOf(m_arrSource.value(component).value(row)));
}
