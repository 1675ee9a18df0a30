#pragma once

#include "UI/HeaderViewController.h"

// The notification list, opened only by the header's (hidden) notification button. For now
// an empty screen under the header; it keeps every header handler of the base screen.
class NotificationViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit NotificationViewController(QWidget* parent = nullptr);

    void viewDidLoad() override;
};
