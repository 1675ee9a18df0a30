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
    if (historyRef().size() > 200)
        historyRef().removeFirst();
    if (handlerRef())
        handlerRef()(message);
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
