#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// The core's way to reach the drop-down banner. The UI installs the handler that
// shows it; without one (core tests) banners are only recorded.
struct BannerMessage {
    QString title;
    QString subtitle;
    QString imageName;
    QColor background;
};

namespace BannerPresenter {
using Handler = std::function<void(const BannerMessage&)>;
void setHandler(Handler handler);
void show(const BannerMessage& message);

// Test seam: every banner shown since the last clear, oldest first.
const QList<BannerMessage>& history();
void clearHistory();
} // namespace BannerPresenter
