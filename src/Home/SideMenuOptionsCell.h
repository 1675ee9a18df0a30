#pragma once

#include "Home/Core/SideMenuOptionsModel.h"

#include <QWidget>

class ImageView;
class QLabel;

// One option of the side menu: icon, title and, for an option with
// sub-options, the arrow that points down while it is expanded.
class SideMenuOptionsCell : public QWidget {
    Q_OBJECT
public:
    explicit SideMenuOptionsCell(QWidget* parent = nullptr);

    void configureMenuOption(const SideMenuOptionsModel& option, bool isSelected);

    // The arrow's turn in degrees: 0 pointing down, -90 pointing right.
    qreal arrowRotation() const { return m_arrowRotation; }

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    ImageView* menuImgView = nullptr;
    ImageView* arrowImgView = nullptr;
    QLabel* lblMenuTitle = nullptr;

    void styleCell();

    qreal m_arrowRotation = 0;
};
