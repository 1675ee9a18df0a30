#pragma once

#include "Platform/ViewController.h"
#include "RegisterGrievance/Core/RegistrationWizard.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/Core/VictimDetailsWebserviceModel.h"
#include "UI/RaisePlaceholderDelegate.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

#include <memory>

class DatePickerViewController;
class GradientView;
class LocalizedLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class RaisePlaceholder;

// Wizard step 3: the victim's names, the father's or husband's name, the date of birth with
// the age it gives, and the gender. When the victim lodges, the names and the gender are the
// stored profile's and locked.
class VictimDetailsViewController : public ViewController, public ValidationProtocol, public RaisePlaceholderDelegate {
    Q_OBJECT
public:
    explicit VictimDetailsViewController(QWidget* parent = nullptr);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The tag selectGender() reads as "no gender".
    static constexpr int kNoGenderTag = -225;

    // The step model; the container's grievance holds the same object once it is stored.
    std::shared_ptr<VictimDetailsWebserviceModel> victimDetailWebServicesModel;

    // ValidationProtocol
    bool validateStep() override;
    StepModelAndKind currentStepModel() override;
    bool isResetHidden() const override { return false; }
    void resetStep() override;
    void prepareForm() override;
    void fillStep(const StepModelList& models) override;

    virtual bool isFirstNameValid();
    virtual bool isLastNameValid();
    virtual bool isFatherNameValid();
    virtual bool isGenderSelected();
    virtual void styleCard();
    virtual void styleTextFields();
    virtual void styleLabels();
    virtual void resetMarkers();
    virtual void deselectGenders();
    virtual void applyLodgingState();
    virtual void showBirthDatePicker(QWidget* sender);
    // By tag: 0 male, 1 female, 2 transgender; any other clears the choice.
    virtual void selectGender(int tag);

    void copyFormToModel();
    // The date picker's Done: the age in whole years and the date as "dd-MM-yyyy".
    void birthDatePicked(const QDateTime& date);
    // The date sheet of the last showBirthDatePicker while it is up.
    DatePickerViewController* birthDatePicker() const { return m_birthDatePicker; }
    bool areGendersLocked() const { return m_gendersLocked; }

    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* textField, TextRange range,
                                            const QString& replacementString) override;

public slots:
    void btnDateofBirthClicked();
    void btnClickedGender();

private:
    // Outlets, named as the widgets' object names.
    QWidget* viewMain = nullptr;
    QScrollArea* scrlView = nullptr;
    QWidget* viewContentScrollView = nullptr;
    QWidget* viewShadow = nullptr;
    GradientView* viewMale = nullptr;
    GradientView* viewFemale = nullptr;
    GradientView* viewTransgender = nullptr;
    RaisePlaceholder* tfFirstName = nullptr;
    RaisePlaceholder* tfMiddleName = nullptr;
    RaisePlaceholder* tfLastName = nullptr;
    RaisePlaceholder* tfFather_HusbundName = nullptr;
    RaisePlaceholder* tfAge = nullptr;
    LocalizedLabel* lblVictimDetail = nullptr;
    LocalizedLabel* lblFirstNameStatic = nullptr;
    LocalizedLabel* lblMiddleNameStatic = nullptr;
    LocalizedLabel* lblLastNameStatic = nullptr;
    LocalizedLabel* lblFather_HusbandNameStatic = nullptr;
    LocalizedLabel* lblDateOfBirth = nullptr;
    LocalizedLabel* lblAge = nullptr;
    LocalizedLabel* lblGender = nullptr;
    QLabel* lblValueBirthDate = nullptr;
    QPushButton* btnBirthDate = nullptr;
    QLabel* imgCalender = nullptr;
    QPushButton* btnMale = nullptr;
    QPushButton* btnFemale = nullptr;
    QPushButton* btnOther = nullptr;
    QLabel* imgMale = nullptr;
    QLabel* imgFemale = nullptr;
    QLabel* imgTransgender = nullptr;
    QLabel* imgFirstName = nullptr;
    QLabel* imgLastName = nullptr;
    QLabel* imgFatherName = nullptr;
    QLabel* imgGender = nullptr;
    QList<LocalizedLabel*> lblTitles;
    QList<LocalizedLabel*> lblAsterisks;
    QList<RaisePlaceholder*> tfValues;
    QList<QLabel*> lblValues;
    QList<QLabel*> lblGenderType;

    void buildCard(GradientView* face, QVBoxLayout* form);
    QWidget* buildBirthDateAndAge(QWidget* parent);
    QWidget* buildGenderRow(QWidget* parent);
    GradientView* makeGenderOption(QWidget* parent, const QString& key, const QString& name, QPushButton*& button,
                                   QLabel*& image, int tag);

    void fillFromModel();
    void applyNameLocks(const RegistrationWizard::VictimNameRule& rule);
    void showGender(const QString& gender);
    void showProfileGender();
    void setGendersLocked(bool locked);
    bool isVictimLodging() const;
    bool checkName(RaisePlaceholder* field, const QString& emptyMessage, const QString& shortMessage);

    QPointer<DatePickerViewController> m_birthDatePicker;
    bool m_gendersLocked = false;
};
