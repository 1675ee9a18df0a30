#pragma once

#include "App/AppDelegate.h"
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Base/BannerPresenter.h"
#include "Base/CredentialStore.h"
#include "Base/Reachability.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DropDownBanner.h"
#include "Platform/NavigationController.h"
#include "UI/Global.h"
#include "UI/RaisePlaceholder.h"
#include "UI/UICustomNavigationController.h"

#include <QString>
#include <QtTest>

#include <memory>

// The app as it starts, for screen tests: the real launch sequence on a fresh window,
// animations off, no launch pause, and the login state of a first start.
namespace LoginTestApp {

inline void prepare(const QString& credentialService)
{
    AnimationSettings::setAnimationsEnabled(false);
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(0);
    LaunchSequence::setLaunchPauseForTesting(0);
    CredentialStore::shared().setServiceName(credentialService);
    CredentialStore::shared().setTimeoutMs(1000);
}

inline void clearLoginState()
{
    UserDefaults::standard().removeObject(QStringLiteral("isUserLoggedIn"));
    UserDefaults::standard().removeObject(QStringLiteral("skippedLogin"));
    UserModel::removeUserDetail();
    Reachability::setOverride(std::nullopt);
    BannerPresenter::clearHistory();
}

inline std::unique_ptr<AppDelegate> launch()
{
    auto delegate = std::make_unique<AppDelegate>();
    delegate->didFinishLaunching();
    return delegate;
}

inline NavigationController* navigation()
{
    return Global::rootNavigationController();
}

// The subtitle of the last banner, or "<none>".
inline QString lastBanner()
{
    const auto& history = BannerPresenter::history();
    return history.isEmpty() ? QStringLiteral("<none>") : history.last().subtitle;
}

// The banner widget stays up for a while; tests that take pictures keep it, others drop it.
inline void dismissBanner()
{
    if (DropDownBanner* banner = DropDownBanner::current())
        banner->dismiss(false);
}

} // namespace LoginTestApp
