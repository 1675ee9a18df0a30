#pragma once

#include "UI/PickerView.h"

#include <QCoreApplication>
#include <QtTest>

namespace PickerTestSupport {
// Runs the queued calls, then the deletions they ask for.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Turns a column to a row as a user would: clicks on rows next to the band until it is there.
inline void turnWheel(PickerView* wheel, int component, int row)
{
    for (int guard = 0; guard < 40 && wheel->selectedRow(component) != row; ++guard) {
        const int step = std::clamp(row - wheel->selectedRow(component), -2, 2);
        const QRect target = wheel->rectForRow(wheel->selectedRow(component) + step, component);
        QTest::mouseClick(wheel, Qt::LeftButton, {}, target.center());
    }
}
} // namespace PickerTestSupport
