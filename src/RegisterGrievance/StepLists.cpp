/*
 * Carries a step's master-data lists from the request to the picked value. A step calls started
 * before it fetches and take when the reply comes; take ends the request, fills the list and
 * records whether it loaded. showPickerOrReload reads that record to choose between the picker and
 * a new request, and pickInto writes the picked row into the step's model. The step owns the
 * counter, the failed set and the lists, and passes them in by reference.
 */
#include "RegisterGrievance/StepLists.h"

#include "Base/Localization.h"
#include "Platform/ViewController.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/ServiceFeedback.h"
#include "UI/StringPickerViewController.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace StepLists {

QString selectText()
{
    return localizedString(QStringLiteral("Select"));
}

DropDownModel selectRow()
{
    return DropDownModel(QVariantMap{{"value", selectText()}, {"id", QString()}});
}

QList<DropDownModel> withSelectRow(const MasterDataReply& reply)
{
    QList<DropDownModel> list{selectRow()};
    if (reply.response)
        list.append(reply.response->list);
    return list;
}

QStringList titles(const QList<DropDownModel>& list)
{
    QStringList out;
    for (const DropDownModel& entry : list)
        out.append(entry.title);
    return out;
}

// The first match wins. The pointer leads into the list's own storage, so it must not be used
// after the list changes.
const DropDownModel* entryWithId(const QList<DropDownModel>& list, const QString& id)
{
    const auto found =
        std::find_if(list.cbegin(), list.cend(), [&id](const DropDownModel& entry) { return entry.id == id; });
    return found == list.cend() ? nullptr : &*found;
}

void started(QWidget* step, int& count)
{
    ++count;
    CustomActivityIndicator::shared().show(step);
}

void ended(QWidget* step, int& count)
{
    // Clamped at zero, so a surplus call cannot make the count negative and keep a later request
    // from bringing it back to exactly 0.
    count = std::max(0, count - 1);
    if (count == 0)
        CustomActivityIndicator::shared().hide(step);
}

void report(const MasterDataReply& reply, bool tellsRefusal, const std::function<void()>& settle)
{
    if (reply.result.offline || (tellsRefusal && !reply.superseded))
        ServiceFeedback::report(reply.result, settle);
    else
        settle();
}

void take(QWidget* step, int& count, FailedLists& failed, QList<DropDownModel>& list, const MasterDataReply& reply,
          bool tellsRefusal, bool withSelect)
{
    report(reply, tellsRefusal, [&] {
        // Runs for a superseded reply too: its request was counted by started, and without this
        // the indicator would stay up.
        ended(step, count);
        if (reply.superseded)
            return;
        if (withSelect)
            list = withSelectRow(reply);
        else if (reply.response)
            list = reply.response->list;
        // The set holds the list's address, so callers must pass the same list object each time; a
        // copy would never be found in it.
        if (reply.response)
            failed.remove(&list);
        else
            failed.insert(&list);
    });
}

void showPicker(QWidget* step, QWidget* sender, const QList<DropDownModel>& list, const QLabel* valueLabel,
                PickerCompletion completion)
{
    if (list.isEmpty())
        return;
    QVariantList column;
    for (const DropDownModel& entry : list)
        column.append(entry.title);
    const QString shown = valueLabel->text();
    QPointer<QWidget> guard(step);
    StringPickerViewController::showPicker(
        PickerType::single, shown.isEmpty() ? QVariant() : QVariant(shown), {column},
        [guard, completion](const QList<int>& rows, const QVariant& value) {
            if (guard)
                completion(rows, value);
        },
        true, sender);
}

void showPickerOrReload(QWidget* step, QWidget* sender, const QList<DropDownModel>& list, const FailedLists& failed,
                        const QLabel* valueLabel, const std::function<void()>& reload, PickerCompletion completion)
{
    if (failed.contains(&list)) {
        reload();
        return;
    }
    showPicker(step, sender, list, valueLabel, std::move(completion));
}

// Expects "Select" at row 0. With {Select, A, B}, row 2 stores B's title and id and shows the
// mark; row 0 empties both and hides it. A row outside the list gets an empty id.
void pickInto(const QList<DropDownModel>& list, int row, const QString& value, QString& title, QString& id,
              QLabel* mark)
{
    title = row == 0 ? QString() : value;
    id = list.value(row, selectRow()).id;
    showMark(mark, row != 0);
}

void showMark(QLabel* mark, bool shown)
{
    if (!mark)
        return;
    mark->setHidden(!shown);
    toggleCheckImageConstraints(mark, shown);
}

} // namespace StepLists
