#pragma once

#include "Platform/NavigationController.h"
#include "Platform/SideMenuSettings.h"

// The side menu's own navigation stack. Presented over a screen, it slides in from its side;
// a push from inside the presented menu goes onto the presenting screen's navigation stack,
// with the menu's push style, and closes the menu.
class SideMenuNavigationController : public NavigationController {
    Q_OBJECT
public:
    enum class Side { left, right };

    explicit SideMenuNavigationController(ViewController* rootViewController = nullptr,
                                          const SideMenuSettings& settings = {}, QWidget* parent = nullptr);

    Side side() const { return m_side; }
    void setSide(Side side) { m_side = side; }
    bool leftSide() const { return m_side == Side::left; }
    void setLeftSide(bool left) { m_side = left ? Side::left : Side::right; }

    const SideMenuSettings& settings() const { return m_settings; }
    void setSettings(const SideMenuSettings& settings) { m_settings = settings; }
    double menuWidth() const { return m_settings.menuWidth; }

    void push(ViewController* screen, bool animated) override;

private:
    Side m_side = Side::left;
    SideMenuSettings m_settings;
};
