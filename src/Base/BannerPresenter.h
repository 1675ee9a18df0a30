#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

// What a banner tells: the UI picks its look from this.
enum class BannerKind : std::uint8_t {
    failure,    // a request failed or could not be sent
    validation, // something the user has to enter or fix first
};

// The core's way to reach the drop-down banner. The UI installs the handler that
// shows it; without one (core tests) banners are only recorded.
struct BannerMessage {
    QString title;
    QString subtitle;
    QString imageName;
    BannerKind kind = BannerKind::failure;
    // Left invalid by the core; the UI may name a colour of its own.
    QColor background;
};

namespace BannerPresenter {
using Handler = std::function<void(const BannerMessage&)>;
void setHandler(Handler handler);
void show(const BannerMessage& message);
// A banner with a message alone, no title and no image, as the core raises them.
void show(BannerKind kind, const QString& message);

// Test seam: every banner shown since the last clear, oldest first.
const QList<BannerMessage>& history();
void clearHistory();
} // namespace BannerPresenter
