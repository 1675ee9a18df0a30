#pragma once

#include "Platform/ViewController.h"

// The side menu's screen (its options come with the home screens).
class SideMenuViewController : public ViewController {
    Q_OBJECT
public:
    explicit SideMenuViewController(QWidget* parent = nullptr);

    void loadView() override;
};
