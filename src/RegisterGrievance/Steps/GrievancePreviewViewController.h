#pragma once

#include "UI/HeaderViewController.h"

#include <QString>

// The two roles of the screen: the wizard's last step, or the detail screen of a
// stored grievance opened from the grievance list.
enum class GrievancePreviewScreenType : int {
    preview = 0,
    detail = 1,
};

// The preview of a grievance being registered, and the detail screen of a
// stored one. For now only what its openers set: the role and the grievance id.
class GrievancePreviewViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit GrievancePreviewViewController(QWidget* parent = nullptr);

    // Set by the opener before the view loads.
    GrievancePreviewScreenType isFromType = GrievancePreviewScreenType::preview;
    QString id; // the grievance to show in detail mode

    void viewDidLoad() override;
};
