#pragma once

#include "UI/HeaderViewController.h"

// The registration wizard. Until its steps are built it is an empty screen under
// the header, so the dashboard and the side menu can already open it.
class RegisterGrievanceContainerViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit RegisterGrievanceContainerViewController(QWidget* parent = nullptr);

    void viewDidLoad() override;
};
