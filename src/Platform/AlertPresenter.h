#pragma once

#include "Platform/AlertController.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Presents alerts and action sheets. Tests answer the next alerts ahead of time, so that no
// test waits on a dialog, and read back what was presented.
class AlertPresenter {
public:
    // Presents on `presenter`, or on whatever it (or the key window's root screen, when it is
    // null) already presents. Without any screen nothing shows and the alert is deleted.
    static void present(AlertController* alert, ViewController* presenter, bool animated = true,
                        std::function<void()> done = {});
    // Builds and presents in one call; the alert shown, or nullptr (answered or not shown).
    static AlertController* show(const QString& title, const QString& message, AlertStyle style,
                                 const QList<AlertAction>& actions, ViewController* presenter);

    // Test seam: the next alert presented is answered with the action of that title (its
    // handler runs at once, nothing shows). Answers queue up, first in first out.
    static void setNextAnswer(const QString& actionTitle);
    static void clearAnswers();

    struct Record {
        QString title;
        QString message;
        AlertStyle style = AlertStyle::alert;
        QStringList actionTitles;
        QList<AlertActionStyle> actionStyles;
        QString answeredWith; // empty when it was shown
        bool shown = false;
    };
    static const QList<Record>& presentedAlerts();
    static void clearRecords();

    // The alert on screen now, if any.
    static AlertController* currentAlert();
};
