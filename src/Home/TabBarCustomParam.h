#pragma once

#include "Home/TabBarModel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QSizeF>

#include <optional>

class ViewController;

enum class TabBarPlace { top = 0, bottom = 1 };
// What a tab shows: the title alone, an image above it, or an image before it.
enum class TabBarType { title, titleWithImgInTop, titleWithImgInSide };
enum class TabBarSelectionType { bottom = 0, full = 1 };
enum class TabBarBadgePosition { aboveImage = 0, aboveTitle = 1 };
// How a tab's image is drawn: as it is, or as a template in the tint colour.
enum class ImageRenderingMode { automatic, alwaysOriginal, alwaysTemplate };

std::optional<TabBarPlace> tabBarPlaceFromRawValue(int raw);
std::optional<TabBarType> tabBarTypeFromRawValue(const QString& raw);
std::optional<TabBarSelectionType> tabBarSelectionTypeFromRawValue(int raw);
std::optional<TabBarBadgePosition> tabBarBadgePositionFromRawValue(int raw);
QString rawValue(TabBarType type);

// Corners of the tab area's rounded mask.
enum TabBarCorner { cornerTopLeft = 1, cornerTopRight = 2, cornerBottomLeft = 4, cornerBottomRight = 8 };

// The custom tab bar's configuration. A fresh record takes a few defaults from
// the device: the tablet flag, the screen width and the bottom safe-area inset.
// The window draws no status bar, so the top spacing starts at 0.
struct TabBarCustomParam {
    TabBarCustomParam();

    bool equalWidth = true;
    QFont titleFont;
    QColor titleColor = Qt::red;
    QColor selectedViewColor = Qt::blue;
    QColor selectedTitleColor = Qt::white;
    ImageRenderingMode imgRenderingMode = ImageRenderingMode::alwaysTemplate;
    QColor imgTintColor = Qt::red;
    QColor selectedImgTintColor = Qt::white;
    bool showSelectionView = true;
    bool showSelectionCorner = true;
    qreal viewSelectionCornerRadius = 12;
    qreal tabHeight = 60;
    TabBarPlace place = TabBarPlace::bottom;
    TabBarType type = TabBarType::titleWithImgInTop;
    TabBarSelectionType selectionType = TabBarSelectionType::full;
    qreal titleLeadingTrailingSpacing = 5;
    qreal imgTopSpacing = 5;
    qreal imgTitleSpacing = 5;
    qreal imgLeadingSpacing = 5;
    qreal titleTopSpacing = 5;
    qreal titleBottomSpacing = 5;
    // Fixed when the record is made.
    qreal screenWidth() const { return m_screenWidth; }
    QList<ViewController*> viewControllers;
    QList<TabBarModel> tabData;
    int selectedControllerIndex = 0;
    qreal viewCenterLeadingTrailing() const { return 0; }
    qreal viewCenterTopBottom() const { return 0; }
    qreal imgHeight = 20;
    qreal viewMainSpacing = 8;
    qreal viewSelectionHeight = 2;
    bool addShadow = false;
    QColor shadowColor = Qt::lightGray;
    QSizeF shadowOffset{0, 0};
    float shadowOpacity = 0.3f;
    qreal cornerRadius = 0;
    int cornerTo = 0; // TabBarCorner flags
    QMarginsF edgeInsets;
    qreal topSafeAreaSpacing = 0;
    qreal bottomSafeAreaSpacing = 0;
    QColor tabColor = Qt::yellow;
    qreal selectionViewTopBottomSpacing = 4;
    qreal badgeHeight = 15;
    QColor badgeTextColor = Qt::white;
    QColor badgeBgColor = Qt::red;
    QFont badgeTextFont;
    bool hideBadgeOnSelection = false;
    TabBarBadgePosition badgePosition = TabBarBadgePosition::aboveImage;

private:
    qreal m_screenWidth = 0;
};
