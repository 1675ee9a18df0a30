#pragma once

#include "Home/Core/DashboardOptionsModel.h"

#include <QWidget>

class GradientView;
class ImageView;
class QBoxLayout;
class QLabel;

// One tile of the dashboard grid: a white icon on a round gradient, the caption
// below, and the grid lines on its right and bottom edges.
class HomeOptionsCollectionViewCell : public QWidget {
    Q_OBJECT
public:
    explicit HomeOptionsCollectionViewCell(QWidget* parent = nullptr);

    void configureOption(const DashboardOptionsModel& model);

    QWidget* viewMain = nullptr;
    QWidget* viewCenter = nullptr;
    GradientView* viewCenterGradient = nullptr;
    QWidget* viewSeparatorRight = nullptr;
    QWidget* viewSeparatorBottom = nullptr;
    ImageView* imgViewOptions = nullptr;
    QLabel* lblOptions = nullptr;
    // The icon's leading and top space inside its round backdrop.
    QBoxLayout* imgOptionsLeadingTop = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSeparators();
};
