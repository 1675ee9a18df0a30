/*
 * Computes where the open menu sits and builds the slide and dimming animations that take it there
 * or back. presentationWillBegin() has to run before transition(), since it makes the dimming view
 * that transition() fades; without that view the menu still slides. Width, side and settings are
 * read from the menu when needed, and a menu that has been destroyed yields the full container
 * frame and no animation.
 */
#include "Platform/SideMenuPresentation.h"

#include "Platform/AnimationSettings.h"
#include "Platform/DimmingView.h"
#include "Platform/PresentationContainer.h"
#include "Platform/SideMenuNavigationController.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QtMath>

SideMenuPresentation::SideMenuPresentation(SideMenuNavigationController* menu) : m_menu(menu) {}

QRect SideMenuPresentation::frameOfPresentedView(const QRect& containerBounds) const
{
    if (!m_menu)
        return containerBounds;
    const int width = qMin(containerBounds.width(), qRound(m_menu->menuWidth()));
    const int x = m_menu->leftSide() ? 0 : containerBounds.width() - width;
    return QRect(x, 0, width, containerBounds.height());
}

void SideMenuPresentation::presentationWillBegin(PresentationContainer* container)
{
    const QColor colour = m_menu ? m_menu->settings().presentationStyle.backgroundColor : QColor(Qt::black);
    m_dimming = new DimmingView(container, colour);
    m_dimming->setGeometry(container->rect());
    m_dimming->setDimAlpha(0.0);
    m_dimming->show();
    m_dimming->lower();
    QObject::connect(m_dimming, &DimmingView::tapped, container, [container]() {
        if (ViewController* menu = container->presentedViewController())
            menu->dismiss(true);
    });
}

QAbstractAnimation* SideMenuPresentation::transition(PresentationContainer* container, bool presenting)
{
    ViewController* screen = container->presentedViewController();
    if (!screen || !m_menu)
        return nullptr;
    const SideMenuSettings& settings = m_menu->settings();
    const QRect frame = frameOfPresentedView(container->rect());
    // The factor is negative for a start outside, so offset turns positive: 270 wide with -1 gives
    // 270. A left menu then starts at x -270, a right one in a 400 wide container at 130 + 270 =
    // 400.
    const int offset = qRound(frame.width() * -settings.presentationStyle.menuTranslateFactor);
    const QPoint outside(m_menu->leftSide() ? frame.x() - offset : frame.x() + offset, frame.y());
    // Dimming is the complement of the remaining brightness: an end alpha of 0.6 gives a dim alpha
    // of 0.4.
    const double endDim = 1.0 - settings.presentationStyle.presentingEndAlpha;
    const int duration = AnimationSettings::duration(presenting ? settings.presentDuration : settings.dismissDuration);

    auto* group = new QParallelAnimationGroup;
    auto* slide = new QPropertyAnimation(screen, "pos", group);
    slide->setDuration(duration);
    slide->setEasingCurve(presenting ? QEasingCurve::OutCubic : QEasingCurve::InOutCubic);
    slide->setStartValue(presenting ? outside : frame.topLeft());
    slide->setEndValue(presenting ? frame.topLeft() : outside);
    if (m_dimming) {
        m_dimming->setGeometry(container->rect());
        auto* dim = new QPropertyAnimation(m_dimming, "dimAlpha", group);
        dim->setDuration(duration);
        dim->setStartValue(presenting ? 0.0 : endDim);
        dim->setEndValue(presenting ? endDim : 0.0);
        m_dimming->setDimAlpha(presenting ? 0.0 : endDim);
    }
    // The screen already stands on its final frame here; without this move it could flash there
    // before the first animation step.
    if (presenting)
        screen->move(outside);
    return group;
}
