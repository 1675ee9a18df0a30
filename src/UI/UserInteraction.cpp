/*
 * Blocks input to chosen widgets and everything inside them, without Qt's disabled state and its
 * greyed look, by filtering the application's events against a list of blocked widgets.
 */
#include "UI/UserInteraction.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

UserInteraction::UserInteraction()
{
    qApp->installEventFilter(this);
}

UserInteraction& UserInteraction::shared()
{
    // Lives as long as the application; the list holds guarded pointers only.
    static auto* instance = new UserInteraction();
    return *instance;
}

void UserInteraction::setEnabled(QWidget* view, bool enabled)
{
    if (!view)
        return;
    QList<QPointer<QWidget>>& disabled = shared().m_disabled;
    // Drops destroyed widgets and any earlier entry for this view, so disabling twice leaves one
    // entry and a single enable lifts it.
    disabled.removeIf([view](const QPointer<QWidget>& entry) { return !entry || entry == view; });
    if (!enabled)
        disabled.append(view);
}

// Walks up through the parents, so one blocked ancestor is enough.
bool UserInteraction::isEnabled(const QWidget* widget)
{
    const QList<QPointer<QWidget>>& disabled = shared().m_disabled;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (std::any_of(disabled.cbegin(), disabled.cend(), [w](const QPointer<QWidget>& entry) { return entry == w; }))
            return false;
    }
    return true;
}

bool UserInteraction::eventFilter(QObject* watched, QEvent* event)
{
    if (m_disabled.isEmpty() || !event->isInputEvent() || !watched->isWidgetType())
        return false;
    if (isEnabled(static_cast<QWidget*>(watched)))
        return false;
    // Returning true stops delivery to the widget.
    event->accept();
    return true;
}
