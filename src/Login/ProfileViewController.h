#pragma once

#include "Base/DropDownModel.h"
#include "Login/Core/LoginWebserviceModel.h"
#include "Login/Core/ProfileWebServicesModel.h"
#include "Platform/ViewController.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class DropDownResponseModel;
class GradientView;
class LocalizedButton;
class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class RaisePlaceholder;

// The Profile tab: the stored user's personal data in a form, saved with
// edit-profile; the user is then fetched again, stored, and the tab bar goes Home.
class ProfileViewController : public ViewController, public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    // Creates only the two request models. Methods that touch outlets, such as fillFromStoredUser
    // or the checks, need loadView to have run.
    explicit ProfileViewController(QWidget* parent = nullptr);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The three genders as {"value": display name, "id": wire text}.
    static QVariantList genderList();

    // Index 0 is the "Select" entry with an empty id; picker rows are indexes into this list.
    QList<DropDownModel> genderModelData;
    ProfileWebServicesModel* profileWebServicesModel() const { return m_profileWebServicesModel; }
    LoginWebserviceModel* loginWebserviceModel() const { return m_loginWebserviceModel; }

    // Not silent queries: on failure these checks show a banner, and those for text fields also
    // move the focus to the field.
    bool isFirstNameValid();
    bool isLastNameValid();
    bool isMobileValid();
    bool isEmailValid();
    bool isGenderSelected();
    void fillFromStoredUser();
    void showGenderPicker();
    // The picker's confirmation: the row and the value picked.
    void genderPicked(int row, const QString& value);

    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

signals:
    // Asks the screen hosting the profile as a tab to go back to its home tab.
    void homeTabRequested();

public slots:
    void btnGenderTapped();
    void btnSaveTapped();

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QWidget* viewMain = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QScrollArea* scrlView = nullptr;
    QWidget* viewShadow = nullptr;
    GradientView* viewSave = nullptr;
    QWidget* viewDetail = nullptr;
    RaisePlaceholder* tfFirstName = nullptr;
    RaisePlaceholder* tfMiddleName = nullptr;
    RaisePlaceholder* tfLastName = nullptr;
    RaisePlaceholder* tfMobile = nullptr;
    RaisePlaceholder* tfEmail = nullptr;
    LocalizedButton* btnSave = nullptr;
    QPushButton* btnGender = nullptr;
    LocalizedLabel* lblPersonalInfromation = nullptr;
    LocalizedLabel* lblFirstNameStatic = nullptr;
    LocalizedLabel* lblMiddleNameStatic = nullptr;
    LocalizedLabel* lblLastNameStatic = nullptr;
    LocalizedLabel* lblMobileStatic = nullptr;
    LocalizedLabel* lblEmailStatic = nullptr;
    LocalizedLabel* lblGenderStatic = nullptr;
    // Shows the localized gender name. isGenderSelected reads this text, so keep it in step with
    // genderModelData.
    QLabel* lblValueGender = nullptr;
    QLabel* imgViewDropdown = nullptr;
    QList<LocalizedLabel*> lblTitles;
    // Filled in creation order; makeRow takes the last element right after makeCaption has
    // appended it.
    QList<LocalizedLabel*> lblAsterisks;
    QList<QLabel*> lblValues;
    QList<RaisePlaceholder*> tfValues;

    QWidget* buildCard();
    // The caption parameter is an output: the new label is written into the outlet passed in.
    // addTextRow does the same with its field parameter.
    QWidget* makeRow(QWidget* parent, LocalizedLabel*& caption, const QString& key, const QString& captionName,
                     bool required);
    QWidget* addTextRow(QWidget* parent, LocalizedLabel*& caption, const QString& key, RaisePlaceholder*& field,
                        const QString& fieldName, bool required);
    QWidget* addGenderRow(QWidget* parent);
    LocalizedLabel* makeCaption(QWidget* parent, const QString& key, const QString& name, bool required);

    void setupViews();
    void setupTextFields();
    void setupLabels();
    void genderListReceived(const std::optional<DropDownResponseModel>& list);

    bool checkName(RaisePlaceholder* field, const QString& emptyMessage, const QString& shortMessage);
    bool fail(const QString& keyPhrase, QWidget* focus);
    // Has to run before saveProfile, which sends the model without looking at the form.
    void copyFormToModel();
    void saveProfile();
    void fetchUserDetail();
    void showHomeTab();

    // Both models are created with this screen as their parent and reused for every request.
    ProfileWebServicesModel* m_profileWebServicesModel;
    LoginWebserviceModel* m_loginWebserviceModel;
};
