#pragma once

#include "Home/TabBarCustomParam.h"

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QVariantMap>

class ImageView;
class QLabel;
class QPushButton;
class QWidget;
class ViewController;

// The app's own tab bar, built in code on a host view: a horizontally scrolling
// row of tabs at the bottom (or top) of the host, and the selected tab's screen
// embedded as a child of the host screen in the rest of the host. Other screens
// switch tabs with removeSelectedController, a new
// customParam.selectedControllerIndex, addSelectedController and
// refreshTabSelection, in this order. The bar keeps its own copy of the record.
class CustomTabBarController : public QObject {
    Q_OBJECT
public:
    // Keys of the "updateBadgeCount" notification's dictionary.
    static constexpr const char* keyIndex = "index";
    static constexpr const char* keyBadgeValue = "badgeValue";
    static constexpr const char* updateBadgeCountNotification = "updateBadgeCount";

    static constexpr int viewSelectionTag = 1000;
    static constexpr int viewMainTag = 10000;
    static constexpr int viewCenterTag = 20000;
    static constexpr int lblTag = 30000;
    static constexpr int imgViewTag = 40000;
    static constexpr int btnTag = 50000;
    static constexpr int lblBadgeTag = 60000;

    // Builds the bar at once and shows the screen at selectedControllerIndex; absent
    // means the defaults. The indicator moves onto the selected tab a moment later.
    CustomTabBarController(const std::optional<TabBarCustomParam>& customParam, ViewController* parentVC,
                           QWidget* addTabToView);
    ~CustomTabBarController() override;

    TabBarCustomParam customParam;

    virtual void removeSelectedController();
    virtual void addSelectedController();
    virtual void refreshTabSelection();
    // What a tap on a tab does.
    virtual void selectTab(int index);
    // Sets one badge from the notification's dictionary ("index", "badgeValue").
    virtual void applyBadgeCount(const QVariantMap& userInfo);

    // Where the bar, the filler and the shown screen sit in the host; done on every resize.
    void layoutHost();

protected:
    virtual void buildTabBar();
    virtual void setupScrollView();
    virtual void buildTabs();
    virtual void setupSelectionView();
    virtual void setupBottomSafeAreaView();
    virtual void setupScrollContent();
    virtual QLabel* makeTitleLabel(QWidget* centerView, int index);
    virtual QLabel* makeBadgeLabel(QWidget* centerView, int index);
    virtual void addTabButton(QWidget* mainView, int index);
    virtual void pinChildView(ViewController* vc);
    virtual void stretchTabsToScreenWidth();
    virtual void applyShadowAndMask();
    QWidget* makeMainView(int index);
    QWidget* makeCenterView(QWidget* mainView);
    ImageView* makeImageView(int index);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tab view of tab i (tag 10000 + i), or null.
    QWidget* tabView(int index) const;
    void moveSelectionView(bool animated);
    void placeBadge(QWidget* centerView);
    void layoutTabArea();
    void styleImage(ImageView* image, int index, bool selected) const;
    qreal equalTabWidth() const;
    ViewController* controllerAt(int index) const;

    QPointer<ViewController> m_parentVC;
    QPointer<QWidget> m_addTabToView;
    QPointer<QScrollArea> m_scrlView;
    QPointer<QWidget> m_viewDummyScrlView;
    QPointer<QWidget> m_viewSelection;
    QPointer<QWidget> m_viewBottomSafeArea;
    QPointer<ViewController> m_shown;
    int m_tabCount = 0;
};
