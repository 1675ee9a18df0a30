#pragma once

#include "Home/Core/DashboardBannerListModel.h"

#include <QWidget>

class GradientView;
class ImageView;

// One banner of the carousel: the banner image on a rounded card, darkened
// toward the bottom edge.
class DashboardColBannerCell : public QWidget {
    Q_OBJECT
public:
    explicit DashboardColBannerCell(QWidget* parent = nullptr);

    void configureBanner(const DashboardBannerListModel& model);

    static constexpr qreal cornerRadius = 10;
    static constexpr const char* placeholderImage = "banner_placeholder";

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* viewMain = nullptr;
    GradientView* viewGradient = nullptr;
    ImageView* imgViewBanner = nullptr;
};
