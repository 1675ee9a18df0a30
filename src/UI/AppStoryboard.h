#pragma once

#include "UI/ClassName.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class ViewController;

// The screen catalogue. Screens build their views in code and register a factory
// under (case, class name) in their own .cpp with REGISTER_SCREEN.
enum class AppStoryboard : std::uint8_t {
    main,
    login,
    dashboardTab,
    dashboard,
    notification,
    profile,
    sideMenu,
    contactUs,
    registerGrievanceContainer,
    registerGrievance,
    informerDetails,
    victimDetails,
    victimIdentification,
    victimResidentialAddress,
    grievanceDetails,
    grievancePreview,
    trackGrievanceList,
    tablePicker,
    webView,
    showDocument,
};

namespace AppStoryboardCatalogue {
using Factory = std::function<QWidget*()>;

constexpr int caseCount = 20;
QString storyboardName(AppStoryboard storyboard);

// Returns true so that it can initialise a static; a second registration of the
// same pair stops the app, since it is a programming error.
bool registerScreen(AppStoryboard storyboard, const QString& className, Factory factory);
bool contains(AppStoryboard storyboard, const QString& className);

// A new screen, or qFatal when the pair is unknown.
QWidget* instantiate(AppStoryboard storyboard, const QString& className);
[[noreturn]] void wrongType(AppStoryboard storyboard, const QString& className);
} // namespace AppStoryboardCatalogue

// A screen by its class name, for code that opens a screen whose header lies above its own
// (a shared header bar opening a feature's list); qFatal when it is no screen.
ViewController* instantiateViewController(AppStoryboard storyboard, const QString& className);

template <class T> T* instantiateFromStoryboard(AppStoryboard storyboard)
{
    const QString name = ClassName::of<T>();
    QWidget* made = AppStoryboardCatalogue::instantiate(storyboard, name);
    T* screen = dynamic_cast<T*>(made);
    if (!screen) {
        delete made;
        AppStoryboardCatalogue::wrongType(storyboard, name);
    }
    return screen;
}

#define GRIEVANCE_SCREEN_CONCAT_INNER(a, b) a##b
#define GRIEVANCE_SCREEN_CONCAT(a, b) GRIEVANCE_SCREEN_CONCAT_INNER(a, b)

// Place at namespace scope in the screen's .cpp.
#define REGISTER_SCREEN(storyboardCase, ScreenClass)                                                                   \
    namespace {                                                                                                        \
    const bool GRIEVANCE_SCREEN_CONCAT(registeredScreen_, __LINE__) = AppStoryboardCatalogue::registerScreen(          \
        storyboardCase, ClassName::of<ScreenClass>(), []() -> QWidget* { return new ScreenClass(); });                 \
    }
