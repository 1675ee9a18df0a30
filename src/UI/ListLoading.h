#pragma once

#include <functional>

class QAbstractScrollArea;
class QObject;
class QWidget;
class RefreshControl;

// What the list screens show while they load: the activity indicator on the
// screen, or, after a pull, only the refresh control.
namespace ListLoading {
// A new refresh control titled "Pull to Refresh" on the list; `pulled` runs on each pull.
RefreshControl* addPullToRefresh(QAbstractScrollArea* list, QObject* context, std::function<void()> pulled);
// A load starts: the indicator shows unless a pull started it.
void begin(QWidget* screen, bool isPullToRefresh);
// A load ended: a pull's refresh control stops (and the pull is over), or the indicator goes.
void end(QWidget* screen, bool& isPullToRefresh, RefreshControl* refreshControl);
} // namespace ListLoading
