/*
 * Holds the gradient's colours and locations and hands both to the navigation bar at construction,
 * after a change to either and after each resize, while the bar's fixed styling is applied once on
 * load.
 */
#include "UI/UICustomNavigationController.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Platform/NavigationBar.h"

// The gradient members are set before the body runs, so updateBarGradient can read them. Two equal
// colours at 0.0 and 1.0 give a solid bar.
UICustomNavigationController::UICustomNavigationController(ViewController* rootViewController, QWidget* parent)
    : NavigationController(rootViewController, parent), m_gradientColors{UIColor::darkBlue(), UIColor::darkBlue()},
      m_gradientLocation{0.0, 1.0}
{
    setObjectName(QStringLiteral("rootNavigationController"));
    updateBarGradient();
}

// Colours and locations are set separately, so between two calls the bar gets the new colours with
// the old locations.
void UICustomNavigationController::setGradientColors(const QList<QColor>& colors)
{
    m_gradientColors = colors;
    updateBarGradient();
}

void UICustomNavigationController::setGradientLocation(const QList<qreal>& locations)
{
    m_gradientLocation = locations;
    updateBarGradient();
}

void UICustomNavigationController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    styleNavigationBar();
}

void UICustomNavigationController::styleNavigationBar()
{
    NavigationBar* bar = navigationBar();
    bar->setShadowHidden(true);
    bar->setTintColor(Qt::white);
    bar->setTitleTextColor(Qt::white);
    // The bar's title keeps 20 points on every device.
    bar->setTitleFont(UIFont::systemFont(20, QFont::DemiBold));
}

void UICustomNavigationController::updateBarGradient()
{
    navigationBar()->setBackgroundGradient(m_gradientColors, m_gradientLocation);
}

void UICustomNavigationController::resizeEvent(QResizeEvent* event)
{
    NavigationController::resizeEvent(event);
    updateBarGradient();
}
