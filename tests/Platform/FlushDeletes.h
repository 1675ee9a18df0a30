#pragma once

#include <QCoreApplication>
#include <QEvent>

// Runs the queued ownership checks of screens that left their container, then the
// deletions they ask for.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
