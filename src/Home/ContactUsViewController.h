#pragma once

#include "UI/HeaderViewController.h"

class LocalizedLabel;
class QLabel;
class QScrollArea;

// A contact card: the ministry, the officer to be contacted, an address, a phone
// number that dials and an e-mail address that opens the mail program. No
// screen of the app opens it; the Contact Us entries show the web page.
class ContactUsViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit ContactUsViewController(QWidget* parent = nullptr);

    void loadView() override;
    void viewDidLoad() override;

    virtual void setupScreen();
    virtual void setupShadow();
    virtual void setupLabels();

    // The contact address behind the e-mail label: setting "contact/email".
    static QString contactEmail();

public slots:
    void phoneNoClickHandler();
    void emailClickHandler();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QScrollArea* scrlViewMain = nullptr;
    QWidget* viewScrlViewMain = nullptr;
    QWidget* viewShadow = nullptr;
    QWidget* viewSeparator = nullptr;
    LocalizedLabel* lblContactMinistry = nullptr;
    LocalizedLabel* lblOfficerToBeContacted = nullptr;
    LocalizedLabel* lblOfficerName = nullptr;
    LocalizedLabel* lblAddress = nullptr;
    LocalizedLabel* lblPhoneNo = nullptr;
    LocalizedLabel* lblEmail = nullptr;
    QLabel* imgViewMapPin = nullptr;
    QLabel* imgViewPhone = nullptr;
    QLabel* imgViewEmail = nullptr;

    QWidget* makeRow(QWidget* parent, QLabel*& icon, const QString& iconName, const QString& iconObject,
                     LocalizedLabel* label);
};
