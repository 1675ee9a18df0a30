#pragma once

#include "Platform/NavigationController.h"

#include <QColor>
#include <QList>

// The navigation controller at the root of the window: its bar is a horizontal gradient
// (solid darkBlue by default) with white titles and no hairline.
class UICustomNavigationController : public NavigationController {
    Q_OBJECT
public:
    explicit UICustomNavigationController(ViewController* rootViewController = nullptr, QWidget* parent = nullptr);

    QList<QColor> gradientColors() const { return m_gradientColors; }
    void setGradientColors(const QList<QColor>& colors);
    QList<qreal> gradientLocation() const { return m_gradientLocation; }
    void setGradientLocation(const QList<qreal>& locations);

    void viewDidLoad() override;
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::lightContent; }

    // Paints the gradient; runs after every layout pass.
    void updateBarGradient();
    // Styles the bar once, after the view has loaded.
    void styleNavigationBar();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QColor> m_gradientColors;
    QList<qreal> m_gradientLocation;
};
