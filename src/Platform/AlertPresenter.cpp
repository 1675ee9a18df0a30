/*
 * Shows an alert on the topmost screen or, when an answer is queued, settles it without showing
 * anything. The queue, the records and the current alert are process-wide statics shared by all
 * callers, so they last until cleared. Each non-null alert passed to present leaves one record,
 * whichever way it goes.
 */
#include "Platform/AlertPresenter.h"

#include "Platform/WindowLookup.h"

#include <QPointer>
#include <QQueue>

namespace {
QQueue<QString>& answersRef()
{
    static QQueue<QString> answers;
    return answers;
}

QList<AlertPresenter::Record>& recordsRef()
{
    static QList<AlertPresenter::Record> records;
    return records;
}

// The guarded pointer turns null by itself when the alert is deleted.
QPointer<AlertController>& currentRef()
{
    static QPointer<AlertController> alert;
    return alert;
}

// Copies the texts and styles, since the record outlives the alert.
AlertPresenter::Record recordOf(const AlertController* alert)
{
    AlertPresenter::Record record;
    record.title = alert->alertTitle();
    record.message = alert->message();
    record.style = alert->preferredStyle();
    for (const AlertAction& action : alert->actions()) {
        record.actionTitles.append(action.title);
        record.actionStyles.append(action.style);
    }
    return record;
}

// Alerts go over whatever is already presented, as a second presentation would be refused.
ViewController* topOf(ViewController* presenter)
{
    // If A presents B and B presents C, the result is C; while C is being dismissed it is B.
    while (presenter && presenter->presentedViewController() &&
           !presenter->presentedViewController()->isBeingDismissed())
        presenter = presenter->presentedViewController();
    return presenter;
}
} // namespace

void AlertPresenter::present(AlertController* alert, ViewController* presenter, bool animated,
                             std::function<void()> done)
{
    if (!alert)
        return;
    Record record = recordOf(alert);
    if (!answersRef().isEmpty()) {
        const QString answer = answersRef().dequeue();
        record.answeredWith = answer;
        recordsRef().append(record);
        // Copied before the delete so that the handler can still run. The alert is already gone
        // when `done` and then the handler are called.
        const QList<AlertAction> actions = alert->actions();
        delete alert;
        if (done)
            done();
        for (const AlertAction& action : actions) {
            // With duplicate titles the first action is taken.
            if (action.title == answer) {
                if (action.handler)
                    action.handler(action);
                return;
            }
        }
        qWarning("AlertPresenter: the answer \"%s\" matches no action", qPrintable(answer));
        return;
    }
    ViewController* host = topOf(presenter ? presenter : WindowLookup::rootViewController());
    if (!host) {
        // The record keeps shown false and no answer, and `done` is not called.
        recordsRef().append(record);
        delete alert;
        return;
    }
    record.shown = true;
    recordsRef().append(record);
    currentRef() = alert;
    host->present(alert, animated, std::move(done));
}

AlertController* AlertPresenter::show(const QString& title, const QString& message, AlertStyle style,
                                      const QList<AlertAction>& actions, ViewController* presenter)
{
    auto* alert = new AlertController(title, message, style);
    for (const AlertAction& action : actions)
        alert->addAction(action);
    // present may delete the alert, so the raw pointer cannot be tested afterwards. An alert that
    // exists but was not taken by a presenter also gives nullptr.
    QPointer<AlertController> guard(alert);
    present(alert, presenter);
    return guard && guard->presentingViewController() ? guard.data() : nullptr;
}

void AlertPresenter::setNextAnswer(const QString& actionTitle)
{
    answersRef().enqueue(actionTitle);
}

void AlertPresenter::clearAnswers()
{
    answersRef().clear();
}

const QList<AlertPresenter::Record>& AlertPresenter::presentedAlerts()
{
    return recordsRef();
}

void AlertPresenter::clearRecords()
{
    recordsRef().clear();
}

AlertController* AlertPresenter::currentAlert()
{
    AlertController* alert = currentRef();
    // An alert counts until its dismissal starts, not until it is deleted.
    return alert && alert->presentingViewController() && !alert->isBeingDismissed() ? alert : nullptr;
}
