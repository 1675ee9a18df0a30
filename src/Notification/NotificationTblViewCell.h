#pragma once

#include <QWidget>

class CardShadowView;
class NotificationModel;
class QLabel;

// The card of one notification: its title, its description as plain text and
// the day it was made beside a calendar icon.
class NotificationTblViewCell : public QWidget {
    Q_OBJECT
public:
    explicit NotificationTblViewCell(QWidget* parent = nullptr);

    void setupShadow();
    void setupFonts();
    void configureNotification(const NotificationModel& model);

    static constexpr const char* dateFormat = "dd MMM, yyyy";

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    CardShadowView* viewShadow = nullptr; // its first child is the card's face
    QLabel* lblTitle = nullptr;
    QLabel* lblDesc = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* imgViewCalender = nullptr;

    void buildViews();
};
