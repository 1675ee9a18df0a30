#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// A view's user interaction, switched off and on: while off, the view and everything in it
// ignore clicks, keys, wheel and touch, without being greyed out as setEnabled(false) would.
// Switching a view off twice and on once turns it on again, as the platform's flag does.
class UserInteraction : public QObject {
    Q_OBJECT
public:
    static void setEnabled(QWidget* view, bool enabled);
    // False when the widget or one of its ancestors has interaction switched off.
    static bool isEnabled(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserInteraction();
    static UserInteraction& shared();

    QList<QPointer<QWidget>> m_disabled;
};
