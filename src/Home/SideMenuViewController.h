#pragma once

#include "Home/Core/SideMenuOptionsModel.h"
#include "Platform/ViewController.h"
#include "UI/TblViewDelegate.h"

#include <QList>

#include <memory>
#include <optional>

class DashboardTabViewController;
class GradientView;
class NavigationController;
class QLabel;
class QPushButton;
class SideMenuTblViewDelegateDataSource;
class TableView;

// The side menu: a header with the user's name and e-mail (or "Guest"), and the
// options of "SideMenuData", which act on the dashboard container. It follows
// the login state through "loginLogoutDone", "skipDone" and "profileUpdated".
class SideMenuViewController : public ViewController, public TblViewDelegate {
    Q_OBJECT
public:
    explicit SideMenuViewController(QWidget* parent = nullptr);
    ~SideMenuViewController() override;

    void loadView() override;
    void viewDidLoad() override;

    std::optional<IndexPath> selectedSection;
    std::unique_ptr<SideMenuTblViewDelegateDataSource> sideMenuTblViewDelegateDataSource;
    QList<SideMenuOptionsModel> menuDataSourceArr;

    virtual void styleHeaderLabels();
    virtual void observeLoginChanges();
    virtual void refreshSideMenuHeader();
    virtual void loadSideMenuData();

    void handleSideMenuSelection(const IndexPath& indexPath);
    void performLogout();
    void popToLoginScreen();

    // TblViewDelegate
    void didSelectWithTbl(QAbstractScrollArea* tbl, const IndexPath& indexPath) override;

public slots:
    void btnCloseClickHandler();
    void btnProfileTapped();
    void loginLogoutDone();
    void skipDone();
    void profileUpdated();

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* viewProfile = nullptr;
    QWidget* viewLbls = nullptr;
    GradientView* viewTop = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* btnProfile = nullptr;
    QPushButton* btnClose = nullptr;
    TableView* sideMenuTblView = nullptr;

    void refreshForLoginChange();
    void dismissMenu();
    void act(const QString& id);
    static DashboardTabViewController* firstDashboard(NavigationController* navigation);
};
