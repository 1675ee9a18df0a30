#pragma once

#include "Base/DropDownModel.h"
#include "RegisterGrievance/Core/MasterDataCalls.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QLabel;
class QWidget;

// What the steps with master-data lists share: the "Select" row, the count of requests
// still outstanding with the activity indicator over the step meanwhile, and the picker.
namespace StepLists {

QString selectText();
// A list's first row: the localized "Select" with an empty id.
DropDownModel selectRow();
// "Select" followed by the reply's entries (only "Select" without a reply).
QList<DropDownModel> withSelectRow(const MasterDataReply& reply);
QStringList titles(const QList<DropDownModel>& list);
const DropDownModel* entryWithId(const QList<DropDownModel>& list, const QString& id);

// One more request outstanding: the indicator covers the step.
void started(QWidget* step, int& count);
// One fewer; the indicator goes when none is left.
void ended(QWidget* step, int& count);

using PickerCompletion = std::function<void(const QList<int>& selectedRows, const QVariant& selectedValue)>;
// The string picker over the list's titles, starting at the label's text; an empty list
// opens nothing. The completion never runs once `step` is gone.
void showPicker(QWidget* step, QWidget* sender, const QList<DropDownModel>& list, const QLabel* valueLabel,
                PickerCompletion completion);

// Shows or hides a field's mark with its constraint priorities.
void showMark(QLabel* mark, bool shown);

} // namespace StepLists
