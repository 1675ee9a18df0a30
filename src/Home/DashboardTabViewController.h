#pragma once

#include "Home/CustomTabBarController.h"
#include "UI/HeaderViewController.h"

// The home after login: the header titled "Grievance Cell" with the menu icon,
// and the custom tab bar with Home (the dashboard) and Profile. Both tab screens
// live as long as the container. Other screens switch its tab through tabVC.
class DashboardTabViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit DashboardTabViewController(QWidget* parent = nullptr);
    ~DashboardTabViewController() override;

    void viewDidLoad() override;
    // The menu button opens the side menu (again, when it already shows).
    void btnBackTapped() override;

    virtual void setupTabBar();
    // The four tab-switch steps on tabVC: 0 Home, 1 Profile.
    void switchToTab(int index);

    // Made with the tab bar as the view loads; owned by the container.
    CustomTabBarController* tabVC = nullptr;

    static constexpr int homeTab = 0;
    static constexpr int profileTab = 1;
};
