#pragma once

#include "Base/DropDownModel.h"
#include "RegisterGrievance/Core/MasterDataListCall.h"

#include <QList>
#include <QSet>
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

// Tells a list reply's failure around `settle` (the step taking the reply in): offline
// always, after the step settles; a refusal before it, unless the reply is superseded or
// `tellsRefusal` is false.
void report(const MasterDataReply& reply, bool tellsRefusal, const std::function<void()>& settle);

// The lists whose load failed: each loads again when its picker opens.
using FailedLists = QSet<const QList<DropDownModel>*>;
// Takes a list reply in and tells its failure: the request ends; unless superseded, the
// list becomes "Select" and the reply's entries (only the entries without `withSelect`;
// a failure keeps what it had then) and is marked loaded or failed.
void take(QWidget* step, int& count, FailedLists& failed, QList<DropDownModel>& list, const MasterDataReply& reply,
          bool tellsRefusal = true, bool withSelect = true);

using PickerCompletion = std::function<void(const QList<int>& selectedRows, const QVariant& selectedValue)>;
// The string picker over the list's titles, starting at the label's text; an empty list
// opens nothing. The completion never runs once `step` is gone.
void showPicker(QWidget* step, QWidget* sender, const QList<DropDownModel>& list, const QLabel* valueLabel,
                PickerCompletion completion);

// Opens the list's picker as showPicker does; a list whose load failed is asked for again
// (`reload`) in its place.
void showPickerOrReload(QWidget* step, QWidget* sender, const QList<DropDownModel>& list, const FailedLists& failed,
                        const QLabel* valueLabel, const std::function<void()>& reload, PickerCompletion completion);
// A picked row into the step's model: `title` the picked text and `id` the entry's, both
// empty for the "Select" row, which also hides the mark.
void pickInto(const QList<DropDownModel>& list, int row, const QString& value, QString& title, QString& id,
              QLabel* mark);

// Shows or hides a field's mark with its constraint priorities.
void showMark(QLabel* mark, bool shown);

} // namespace StepLists
