/*
 * Records each banner in a static history and then passes it to the one installed handler, if
 * there is one. Nothing here locks, so callers on several threads would have to take turns.
 */
#include "Base/BannerPresenter.h"

namespace {
BannerPresenter::Handler& handlerRef()
{
    static BannerPresenter::Handler handler;
    return handler;
}
QList<BannerMessage>& historyRef()
{
    static QList<BannerMessage> list;
    return list;
}
} // namespace

namespace BannerPresenter {

void setHandler(Handler handler)
{
    handlerRef() = std::move(handler);
}

void show(const BannerMessage& message)
{
    historyRef().append(message);
    // At most 200 banners are kept: the 201st pushes out the oldest.
    if (historyRef().size() > 200)
        historyRef().removeFirst();
    // Calling an empty std::function throws, so the handler is tested first.
    if (handlerRef())
        handlerRef()(message);
}

void show(BannerKind kind, const QString& message)
{
    BannerMessage banner;
    banner.subtitle = message;
    banner.kind = kind;
    show(banner);
}

const QList<BannerMessage>& history()
{
    return historyRef();
}
void clearHistory()
{
    historyRef().clear();
}

} // namespace BannerPresenter
