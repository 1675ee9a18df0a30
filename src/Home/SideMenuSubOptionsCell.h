#pragma once

#include "Home/Core/SideMenuOptionsModel.h"
#include "Platform/IndexPath.h"

#include <QWidget>

class QLabel;

// One sub-option under an expanded side-menu option.
class SideMenuSubOptionsCell : public QWidget {
    Q_OBJECT
public:
    explicit SideMenuSubOptionsCell(QWidget* parent = nullptr);

    // Shows sub-option (row - 1) of the option.
    void configureSubOption(const SideMenuOptionsModel& option, const IndexPath& indexPath);

    QLabel* lblTitle = nullptr;
};
