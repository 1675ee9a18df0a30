/*
 * Turns service results into banners and brackets a request with the activity indicator. Failure
 * banners go through showFailure, which checks ok itself, so successful results may be passed too.
 */
#include "UI/ServiceFeedback.h"

#include "Base/ColorPalette.h"
#include "Network/ServiceCall.h"
#include "UI/Global.h"
#include "UI/RequestGate.h"

namespace ServiceFeedback {

void showText(const QString& text)
{
    Global::showBanner(QString(), text, QString(), UIColor::customSignUpDarkPurpleGradient());
}

void showFailure(const ServiceResult& result)
{
    if (!result.ok)
        showText(result.failureText);
}

void report(const ServiceResult& result, const std::function<void()>& settle)
{
    // The two offline checks exclude each other, giving one banner; result is read again after
    // settle, so it must outlive it unchanged.
    if (!result.offline)
        showFailure(result);
    settle();
    if (result.offline)
        showFailure(result);
}

void begin(QWidget* view)
{
    RequestGate::show(view);
}

void end(QWidget* view, const ServiceResult& result)
{
    RequestGate::end(view);
    showFailure(result);
}

} // namespace ServiceFeedback
