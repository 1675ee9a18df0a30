#pragma once

#include "Base/Enums.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/RegistrationWizard.h"
#include "RegisterGrievance/RegisterGrievanceContainerTabModel.h"
#include "UI/AppStoryboard.h"
#include "UI/ColViewDelegate.h"
#include "UI/HeaderViewController.h"

#include <QList>
#include <QVariantMap>

#include <functional>

#include <memory>
#include <optional>

class CollectionView;
class LocalizedButton;
class RegisterGrievanceContainerColViewDelegateDataSource;
class ValidationProtocol;

// The registration wizard: the step strip, the current step's screen and the Save as Draft
// and Next (Preview, Submit) buttons. It owns the seven step screens, stores their models in
// the grievance being entered and sends it, as a draft or for good.
class RegisterGrievanceContainerViewController : public HeaderViewController, public ColViewDelegate {
    Q_OBJECT
public:
    explicit RegisterGrievanceContainerViewController(QWidget* parent = nullptr);
    ~RegisterGrievanceContainerViewController() override;

    // The wizard a step screen is shown in (its parent screen), or null.
    static RegisterGrievanceContainerViewController* of(const ViewController* step);

    struct TabEntry {
        AppStoryboard storyboard;
        const char* className;
    };
    // The seven tabs: the catalogue case and class name of each step screen.
    static const QList<TabEntry>& tabTable();

    void loadView() override;
    void viewDidLoad() override;

    std::unique_ptr<RegisterGrievanceContainerColViewDelegateDataSource> delegateDataSource;
    QList<RegisterGrievanceContainerTabModel> tabData;
    // The grievance being reopened; set before the view loads, absent for a new one.
    std::optional<GrievanceDetailsModel> grievanceDetailsModel;
    // The step shown, the grievance and the rules between the steps.
    RegistrationWizard wizard;
    // The step screen of tab `index` as a form step, or null.
    ValidationProtocol* formStep(int index) const;

    // Operations, in the order the screen runs them.
    virtual void setupHeader();
    virtual void adjustForPad();
    virtual void applyColors();
    virtual void setupTabs();
    virtual void setupButtons();
    virtual void reloadTabStrip();
    virtual void pinStepView(ViewController* step);
    virtual void embedSelectedStep();
    virtual void updateResetVisibility();
    virtual void fillStepsFromModels();
    // Detaches the step shown; callers then move the wizard and call showSelectedStep().
    virtual void removeCurrentStep();
    // Shows the wizard's current step: buttons, strip, Reset and the step's screen.
    virtual void showSelectedStep();
    // Moves from the step shown to `step`.
    void moveTo(int step);

    void nextOrSubmit();
    // Before the final send: every form step passes, or the first that fails is shown.
    bool checkEveryStep();
    void saveAsDraft();
    void confirmSaveAsDraft();
    void goBack();
    void resetCurrentStep();
    void popWizard();
    // The end of a send: the reply of a success, or nothing after a failure (already shown).
    void handleSubmitResponse(const std::optional<QVariantMap>& reply);

    void prefillFromGrievanceDetails(const GrievanceDetailsModel& record);
    static DocumentModel makeDocumentModel(const QString& fileName, const QString& baseAddress);

    // HeaderViewController
    void btnBackTapped() override;
    void btnResetTapped() override;

    // ColViewDelegate: the strip only shows progress.
    void didSelectWithColView(CollectionView* colView, const IndexPath& indexPath) override;

public slots:
    void btnSaveAsDraftClickHandler();
    void btnNextOrSubmitClickHandler();

private:
    // The step screens, one per tab, owned for the container's whole life; one not shown is only hidden.
    QList<ViewController*> tabControllers;

    // Outlets, named as the widgets' object names.
    QWidget* viewMain = nullptr;
    QWidget* viewDummyForColor = nullptr;
    QWidget* viewContainer = nullptr;
    QWidget* viewBottomBtnsShadow = nullptr;
    CollectionView* colView = nullptr;
    LocalizedButton* btnSaveAsDraft = nullptr;
    LocalizedButton* btnNextOrSubmit = nullptr;

    QWidget* buildBottomBar();
    bool storeStep(ValidationProtocol* step);
    // Checks and stores the step of `tab`; true for a tab without a form.
    bool checkStoredStep(int tab);
    void prepareNeverShownStep(int tab);
    bool anyStepLoadingLists() const;
    // Submit: steps never shown are filled and their lists awaited, then every step is checked.
    void submitOnceStepsAreReady();
    // Fills the steps up to `lastTab` never shown, then runs `then` once no step loads lists.
    void onceStepsAreReady(int lastTab, std::function<void()> then);
    void askToSaveAsDraft();
    bool m_waitingForSteps = false;
    void startSend(bool isDraft);
    void roundButtons();
};
