#pragma once

#include "Platform/ViewController.h"
#include "UI/HeaderView.h"
#include "UI/WeakDelegate.h"

#include <QPointer>

class HeaderViewTextFieldDelegate;
class QToolButton;

// The base of the screens that carry the app's header bar. The header is the navigation
// item's title view, so it fills the bar. viewDidLoad styles it and wires every button to an
// overridable handler; a screen then sets viewHeader->lblHeaderTitle and calls showBackIcon()
// (pushed screens) or showMenuIcon(). Search, notification, Reset and the badge start hidden.
class HeaderViewController : public ViewController {
    Q_OBJECT
public:
    explicit HeaderViewController(QWidget* parent = nullptr);
    ~HeaderViewController() override;

    // Owned by the screen; made with it.
    HeaderView* viewHeader = nullptr;

    // Weak: a delegate that is a QObject and is destroyed counts as absent.
    HeaderViewTextFieldDelegate* tfDelegate() const;
    void setTfDelegate(HeaderViewTextFieldDelegate* delegate);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    virtual void setupHeaderView();
    virtual void setupHeaderButtons();
    virtual void setupHeaderLabels();
    virtual void setupSearchField();

    void showMenuIcon();
    void showBackIcon();
    void setBackButtonImage(const QString& imageName, int insets);
    // The image edge insets a header button was given (the icon is the button less them).
    static int imageInsets(const QToolButton* button);

    // Button handlers; subclasses may replace any of them.
    virtual void btnBackTapped();
    virtual void btnNotificationTapped();
    virtual void btnViewGuidelinesTapped();
    virtual void btnResetTapped();
    virtual void btnEditTapped();
    virtual void btnSearchTapped();
    virtual void btnDeleteTapped();

    // The search field's Return: always true.
    bool textFieldShouldReturn();
    bool isSearchMode() const;

private:
    void setButtonImage(QToolButton* button, const QString& imageName, int insets);

    WeakDelegate<HeaderViewTextFieldDelegate> m_tfDelegate;
};
