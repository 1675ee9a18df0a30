/*
 * Runs a form of several steps inside one screen, from the first step to the final send. The
 * number from wizard.currentStep() ties everything together: it indexes the table of screens, the
 * strip's marks and the step screens alike. Next validates the visible step, stores its model in
 * wizard.grievance and moves on, while Back moves without storing. Moves between steps go through
 * moveTo(), which detaches the old step before the number changes. Submit and Save as Draft first
 * prepare steps that were never shown and wait for their lists, then check, store and send.
 */
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"

#include "Base/ColorPalette.h"
#include "Base/Converters.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/NotificationCenter.h"
#include "Base/StringHelpers.h"
#include "Platform/CollectionView.h"
#include "Platform/NavigationController.h"
#include "RegisterGrievance/Core/GrievanceCalls.h"
#include "RegisterGrievance/Core/MakeDocumentModel.h"
#include "RegisterGrievance/Core/ValidationProtocol.h"
#include "RegisterGrievance/RegisterGrievanceContainerColViewDelegateDataSource.h"
#include "RegisterGrievance/Steps/RegisterGrievanceViewController.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/FormStyle.h"
#include "UI/HeaderView.h"
#include "UI/LocalizedButton.h"
#include "UI/ServiceFeedback.h"
#include "UI/ShowAlert.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::registerGrievanceContainer, RegisterGrievanceContainerViewController)

namespace {

constexpr int kButtonHeight = 44;
// Equals the height itemSize() gives a mark off a tablet. adjustForPad() asks for 20 more, which
// matches the 80 of a mark on a tablet.
constexpr int kStripHeight = 60;

// The platform's light grey.
QColor lightGray()
{
    return QColor(0xAA, 0xAA, 0xAA);
}

void paintBackground(QWidget* view, const QColor& color)
{
    // A plain child widget does not paint its palette's window colour until this is on.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

void styleButton(LocalizedButton* button, const QColor& background)
{
    // The colour is kept on the button so that roundButtons() can style it again without knowing
    // which colour it was given.
    button->setProperty("backgroundColor", background);
    // The radius is half the current height, so the ends are half circles: a button 44 tall gets
    // 22px. A later change of height needs this function run again.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; "
                                         "border-radius: %3px; }")
                              .arg(background.name(), UIColor::customWhite().name())
                              .arg(button->height() / 2));
}

} // namespace

RegisterGrievanceContainerViewController::RegisterGrievanceContainerViewController(QWidget* parent)
    : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("RegisterGrievanceContainerViewController"));
}

// The body runs before QWidget deletes its children, so colView still exists when the data
// source's destructor detaches itself from it.
RegisterGrievanceContainerViewController::~RegisterGrievanceContainerViewController()
{
    // The strip's cells go with colView; the data source must not outlive the view it fills.
    delegateDataSource.reset();
}

// A step has a parent screen from addChild() until removeFromParent(), so a step that was taken
// off gets null here, as does a null step.
RegisterGrievanceContainerViewController* RegisterGrievanceContainerViewController::of(const ViewController* step)
{
    return step ? qobject_cast<RegisterGrievanceContainerViewController*>(step->parentViewController()) : nullptr;
}

// The row number is the step number: tabData, tabControllers and the wizard's current step all
// index by it. Reordering rows therefore changes the steps, and row 0 must stay the lodging
// screen, which fillStepsFromModels() looks for at tab 0.
const QList<RegisterGrievanceContainerViewController::TabEntry>& RegisterGrievanceContainerViewController::tabTable()
{
    static const QList<TabEntry> table = {
        {AppStoryboard::registerGrievance, "RegisterGrievanceViewController"},
        {AppStoryboard::informerDetails, "InformerDetailsViewController"},
        {AppStoryboard::victimDetails, "VictimDetailsViewController"},
        {AppStoryboard::victimIdentification, "VictimIdentificationViewController"},
        {AppStoryboard::victimResidentialAddress, "VictimResidentialAddressViewController"},
        {AppStoryboard::grievanceDetails, "GrievanceDetailsViewController"},
        {AppStoryboard::grievancePreview, "GrievancePreviewViewController"},
    };
    return table;
}

void RegisterGrievanceContainerViewController::loadView()
{
    HeaderViewController::loadView();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    root->addWidget(viewMain);

    auto* main = new QVBoxLayout(viewMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // The strip sits on a band of the bar's colour, so the header and the strip read as one.
    viewDummyForColor = new QWidget(viewMain);
    viewDummyForColor->setObjectName(QStringLiteral("viewDummyForColor"));
    auto* band = new QVBoxLayout(viewDummyForColor);
    band->setContentsMargins(0, 0, 0, 0);
    colView = new CollectionView(viewDummyForColor);
    colView->setObjectName(QStringLiteral("colView"));
    colView->setFixedHeight(kStripHeight);
    colView->setFrameShape(QFrame::NoFrame);
    // The view, its viewport and the style sheet all leave the background unpainted, so the band's
    // colour shows behind the marks.
    colView->viewport()->setAutoFillBackground(false);
    colView->setAutoFillBackground(false);
    colView->setStyleSheet(QStringLiteral("QAbstractScrollArea { background: transparent; }"));
    band->addWidget(colView);
    main->addWidget(viewDummyForColor);

    viewContainer = new QWidget(viewMain);
    viewContainer->setObjectName(QStringLiteral("viewContainer"));
    auto* steps = new QVBoxLayout(viewContainer);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    // On a tablet the steps keep clear of the sides; the strip and the bottom bar span the width.
    auto* stepArea = new QHBoxLayout;
    stepArea->setObjectName(QStringLiteral("changeConstraint"));
    stepArea->setContentsMargins(0, 0, 0, 0);
    stepArea->addWidget(viewContainer);
    // The stretch of 1 gives the steps all spare height; the strip's band and the bottom bar keep
    // their own.
    main->addLayout(stepArea, 1);

    main->addWidget(buildBottomBar());
}

// Needs viewMain to exist, and leaves it to the caller to place the returned bar in the layout.
QWidget* RegisterGrievanceContainerViewController::buildBottomBar()
{
    viewBottomBtnsShadow = new QWidget(viewMain);
    viewBottomBtnsShadow->setObjectName(QStringLiteral("viewBottomBtnsShadow"));
    auto* bar = new QHBoxLayout(viewBottomBtnsShadow);
    // The buttons narrow with the steps on a tablet.
    bar->setObjectName(QStringLiteral("changeConstraint"));
    bar->setContentsMargins(16, 12, 16, 12);
    bar->setSpacing(14);

    // Each button sits in a holder of its own; Save as Draft is shown and hidden through its holder.
    auto* draftHolder = new QWidget(viewBottomBtnsShadow);
    draftHolder->setObjectName(QStringLiteral("viewSaveAsDraft"));
    auto* draftLayout = new QHBoxLayout(draftHolder);
    draftLayout->setContentsMargins(0, 0, 0, 0);
    // setupButtons() and showSelectedStep() reach the holder through this button's parentWidget(),
    // so the button has to stay the holder's direct child.
    btnSaveAsDraft = new LocalizedButton(QString(), draftHolder);
    btnSaveAsDraft->setObjectName(QStringLiteral("btnSaveAsDraft"));
    btnSaveAsDraft->setFixedHeight(kButtonHeight);
    btnSaveAsDraft->setCursor(Qt::PointingHandCursor);
    draftLayout->addWidget(btnSaveAsDraft);
    // Both holders stretch equally and share the width by halves. A hidden holder takes no room in
    // the layout, so Next then fills the whole bar.
    bar->addWidget(draftHolder, 1);
    connect(btnSaveAsDraft, &QPushButton::clicked, this,
            &RegisterGrievanceContainerViewController::btnSaveAsDraftClickHandler);

    auto* nextHolder = new QWidget(viewBottomBtnsShadow);
    nextHolder->setObjectName(QStringLiteral("viewNextOrSubmit"));
    auto* nextLayout = new QHBoxLayout(nextHolder);
    nextLayout->setContentsMargins(0, 0, 0, 0);
    btnNextOrSubmit = new LocalizedButton(QString(), nextHolder);
    btnNextOrSubmit->setObjectName(QStringLiteral("btnNextOrSubmit"));
    btnNextOrSubmit->setFixedHeight(kButtonHeight);
    btnNextOrSubmit->setCursor(Qt::PointingHandCursor);
    nextLayout->addWidget(btnNextOrSubmit);
    bar->addWidget(nextHolder, 1);
    connect(btnNextOrSubmit, &QPushButton::clicked, this,
            &RegisterGrievanceContainerViewController::btnNextOrSubmitClickHandler);
    return viewBottomBtnsShadow;
}

// The order matters. Heights are settled in adjustForPad() before setupButtons() derives the
// corner radius from them, and setupTabs() builds the marks and screens that the strip, the
// embedding and the prefill use.
void RegisterGrievanceContainerViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    setupHeader();
    adjustForPad();
    applyColors();
    setupButtons();
    setupTabs();
    reloadTabStrip();
    embedSelectedStep();
    if (grievanceDetailsModel)
        prefillFromGrievanceDetails(*grievanceDetailsModel);
    // Asked again after the prefill, so Reset matches the state in which the prefill leaves the
    // wizard and the step.
    updateResetVisibility();
}

void RegisterGrievanceContainerViewController::setupHeader()
{
    // The title is chosen once, here, so grievanceDetailsModel has to be set before the view
    // loads.
    viewHeader->lblHeaderTitle->setText(localizedString(grievanceDetailsModel ? QStringLiteral("Edit Grievance")
                                                                              : QStringLiteral("Register Grievance")));
    showBackIcon();
}

void RegisterGrievanceContainerViewController::adjustForPad()
{
    applyChangeConstraintOffset(viewMain);
    applyChangeConstraintOffset(viewBottomBtnsShadow);
    increaseHeightConstraintsOnPad(colView, 20);
    increaseHeightConstraintsOnPad(btnSaveAsDraft, 20);
    // Both buttons share one height, as in the layout.
    btnNextOrSubmit->setFixedHeight(btnSaveAsDraft->height());
}

void RegisterGrievanceContainerViewController::applyColors()
{
    paintBackground(this, UIColor::customLightBackground());
    paintBackground(viewDummyForColor, UIColor::darkBlue());
    paintBackground(viewBottomBtnsShadow, UIColor::customWhite());
    applyCardShadow(viewBottomBtnsShadow, UIColor::customShadow(), QPointF(0, -1), 0.3, 4);
}

void RegisterGrievanceContainerViewController::setupButtons()
{
    btnSaveAsDraft->setFont(UIFont::boldValueFont());
    btnSaveAsDraft->setText(localizedString(QStringLiteral("Save as Draft")));
    styleButton(btnSaveAsDraft, lightGray());
    // Hides the holder and not just the button, or an empty half would stay in the bar.
    // showSelectedStep() brings it back on steps that offer a draft.
    btnSaveAsDraft->parentWidget()->hide();
    btnNextOrSubmit->setFont(UIFont::boldValueFont());
    btnNextOrSubmit->setText(localizedString(QStringLiteral("Next")));
    styleButton(btnNextOrSubmit, UIColor::customBlue());
    QPointer<RegisterGrievanceContainerViewController> self(this);
    // A zero timer fires once control is back in the event loop, when the pending layout work can
    // have changed the heights. The corners are then computed again.
    QTimer::singleShot(0, this, [self]() {
        if (self)
            self->roundButtons();
    });
}

void RegisterGrievanceContainerViewController::roundButtons()
{
    styleButton(btnSaveAsDraft, btnSaveAsDraft->property("backgroundColor").value<QColor>());
    styleButton(btnNextOrSubmit, btnNextOrSubmit->property("backgroundColor").value<QColor>());
}

void RegisterGrievanceContainerViewController::setupTabs()
{
    tabData.clear();
    for (int tab = 0; tab < tabTable().size(); ++tab) {
        // Marks are numbered from 1 while tabs count from 0: tab 0 looks up the text for "1", tab
        // 6 the text for "7".
        tabData.append(RegisterGrievanceContainerTabModel::fromDictionary(
            {{QStringLiteral("title"), localizedString(QString::number(tab + 1))}}));
    }
    const int selectedTab = wizard.currentStep();
    if (selectedTab >= 0 && selectedTab < tabData.size())
        tabData[selectedTab].isSelected = true;

    tabControllers.clear();
    for (const TabEntry& entry : tabTable()) {
        QWidget* made = AppStoryboardCatalogue::instantiate(entry.storyboard, QString::fromLatin1(entry.className));
        auto* step = qobject_cast<ViewController*>(made);
        if (!step) {
            // The cast gives null both for no object and for one that is not a ViewController.
            // Deleting null does nothing, so both cases can share this path.
            delete made;
            AppStoryboardCatalogue::wrongType(entry.storyboard, QString::fromLatin1(entry.className));
        }
        // Owned here; shown only while it is the selected step.
        step->hide();
        // The Qt parent deletes the step together with viewContainer, which is why tabControllers
        // can hold plain pointers.
        step->setParent(viewContainer);
        tabControllers.append(step);
    }
    // Comes after the loop because formStep() looks the current step up in tabControllers.
    updateResetVisibility();
}

void RegisterGrievanceContainerViewController::reloadTabStrip()
{
    // The first call only creates the data source, whose constructor already registers it and
    // loads the view. Reloading here as well would build the cells twice.
    if (!delegateDataSource) {
        delegateDataSource =
            std::make_unique<RegisterGrievanceContainerColViewDelegateDataSource>(tabData, this, colView);
        return;
    }
    // The data source reads a list of its own, so flags changed in tabData reach the strip only
    // through this assignment and the reload after it.
    delegateDataSource->arrSource = tabData;
    colView->reloadData();
}

// A step joins the layout each time it is shown, and removeCurrentStep() takes it out again, so
// the layout holds one step at a time.
void RegisterGrievanceContainerViewController::pinStepView(ViewController* step)
{
    if (step->parentWidget() != viewContainer)
        step->setParent(viewContainer);
    viewContainer->layout()->addWidget(step);
}

// Expects the previous step to be detached already. A step number outside the list yields null and
// leaves the area as it is.
void RegisterGrievanceContainerViewController::embedSelectedStep()
{
    ViewController* step = tabControllers.value(wizard.currentStep());
    if (!step)
        return;
    addChild(step); // tells it that it moves to the container
    pinStepView(step);
    // Comes after pinStepView(), because QWidget::setParent() hides the widget it moves.
    step->show();
    step->didMoveToParent(this);
}

// Finds the step through wizard.currentStep(), so it must run before the wizard's number changes;
// afterwards it would detach the wrong screen. The step is hidden and not deleted, which keeps
// what was entered in it.
void RegisterGrievanceContainerViewController::removeCurrentStep()
{
    ViewController* step = tabControllers.value(wizard.currentStep());
    if (!step)
        return;
    step->willMoveToParent(nullptr);
    step->removeFromParent(); // tells it that it moved to no parent
    viewContainer->layout()->removeWidget(step);
    step->hide();
}

ValidationProtocol* RegisterGrievanceContainerViewController::formStep(int index) const
{
    // A cross-cast from the screen to the form interface, which needs dynamic_cast. It gives null
    // for a screen without a form and for an index outside the list.
    return dynamic_cast<ValidationProtocol*>(tabControllers.value(index));
}

void RegisterGrievanceContainerViewController::updateResetVisibility()
{
    QWidget* reset = HeaderView::containerOf(viewHeader->btnReset);
    ValidationProtocol* step = formStep(wizard.currentStep());
    // Reset shows only when three things hold: the step has a form, the wizard is not in edit
    // mode, and the step itself does not hide it.
    reset->setHidden(!step || wizard.isEditMode() || step->isResetHidden());
}

void RegisterGrievanceContainerViewController::showSelectedStep()
{
    // The wizard must already stand on the new step, as buttons, marks and screen are all derived
    // from this number.
    const int selectedTab = wizard.currentStep();
    btnNextOrSubmit->setText(localizedString(RegistrationWizard::nextTitle(selectedTab)));
    btnSaveAsDraft->parentWidget()->setHidden(!RegistrationWizard::offersDraft(selectedTab));

    for (int tab = 0; tab < tabData.size(); ++tab) {
        if (tab == selectedTab) {
            tabData[tab].isSelected = true;
        } else if (tab < selectedTab) {
            tabData[tab].isCompleted = true;
        } else {
            // Clears the marks ahead, which matters when going back: from tab 4 to tab 2, tabs 3
            // and 4 lose both flags.
            tabData[tab].isSelected = false;
            tabData[tab].isCompleted = false;
        }
    }
    updateResetVisibility();
    reloadTabStrip();
    embedSelectedStep();
}

// Moving from 2 to 3 detaches screen 2 while the wizard still says 2, then sets 3 and shows screen
// 3. Nothing is checked or stored here; callers do that first where they need it.
void RegisterGrievanceContainerViewController::moveTo(int step)
{
    removeCurrentStep();
    wizard.setCurrentStep(step);
    showSelectedStep();
}

bool RegisterGrievanceContainerViewController::storeStep(ValidationProtocol* step)
{
    // The step loads its view before it is asked: outlets of a step never shown are not there.
    if (auto* screen = dynamic_cast<ViewController*>(step))
        screen->loadViewIfNeeded();
    // Validation comes before storing, so a step that fails leaves the model stored earlier
    // untouched.
    if (!step->validateStep())
        return false;
    wizard.grievance.storeStepModel(step->currentStepModel());
    return true;
}

void RegisterGrievanceContainerViewController::btnNextOrSubmitClickHandler()
{
    nextOrSubmit();
}

void RegisterGrievanceContainerViewController::nextOrSubmit()
{
    const int selectedTab = wizard.currentStep();
    // The last step stores nothing of its own here. Submit goes through all the steps to store
    // instead, since some may never have been shown.
    if (wizard.isLastStep(selectedTab)) {
        submitOnceStepsAreReady();
        return;
    }
    ValidationProtocol* step = formStep(selectedTab);
    if (!step)
        return;
    if (!storeStep(step))
        return;
    // After the first step is stored: its lodging choice decides where Next goes.
    moveTo(wizard.stepAfter(selectedTab));
}

bool RegisterGrievanceContainerViewController::checkEveryStep()
{
    // A submitted grievance can no longer be edited: a gap found after sending would stay.
    for (int tab : wizard.stepsToStore(int(tabControllers.size()) - 1)) {
        if (checkStoredStep(tab))
            continue;
        // Stops at the first step that fails and shows it. Steps before it have been stored by
        // now; later ones are not looked at until the next Submit.
        moveTo(tab);
        return false;
    }
    return true;
}

bool RegisterGrievanceContainerViewController::checkStoredStep(int tab)
{
    ValidationProtocol* step = formStep(tab);
    if (!step)
        return true;
    // Has to come before storeStep(), which loads the view itself. With the view loaded, the step
    // would count as prepared and its form would stay unfilled.
    prepareNeverShownStep(tab);
    return storeStep(step);
}

void RegisterGrievanceContainerViewController::prepareNeverShownStep(int tab)
{
    ViewController* screen = tabControllers.value(tab);
    ValidationProtocol* step = formStep(tab);
    // A loaded view means the step was shown or prepared before. The early return makes a second
    // call harmless: onceStepsAreReady() prepares a step, checkStoredStep() asks again, and the
    // form is not refilled over what was entered.
    if (!step || screen->isViewLoaded())
        return;
    // A step never shown (a reopened grievance jumped past it) is filled from its model as its
    // showing would fill it; it reads the wizard as its parent, as a shown step does.
    if (!screen->parentViewController())
        addChild(screen);
    screen->loadViewIfNeeded();
    step->prepareForm();
}

// Looks at every tab, not only those about to be checked, so a list still loading on a later step
// also holds up the check.
bool RegisterGrievanceContainerViewController::anyStepLoadingLists() const
{
    for (int tab = 0; tab < tabControllers.size(); ++tab) {
        if (const ValidationProtocol* step = formStep(tab); step && step->isLoadingLists())
            return true;
    }
    return false;
}

void RegisterGrievanceContainerViewController::submitOnceStepsAreReady()
{
    onceStepsAreReady(int(tabControllers.size()) - 1, [this] {
        if (checkEveryStep())
            startSend(false);
    });
}

void RegisterGrievanceContainerViewController::onceStepsAreReady(int lastTab, std::function<void()> then)
{
    // A second press of either button during a wait is dropped, so two waits and two sends cannot
    // start side by side.
    if (m_waitingForSteps)
        return;
    for (int tab : wizard.stepsToStore(lastTab))
        prepareNeverShownStep(tab);
    if (!anyStepLoadingLists()) {
        // With nothing loading, `then` runs at once, before this function returns, and no
        // indicator appears.
        then();
        return;
    }
    // Their lists give the forms the titles that are checked; the check waits for them.
    m_waitingForSteps = true;
    CustomActivityIndicator::shared().show(this);
    // As a child of this screen the timer is deleted with it, so `then`, which holds a plain
    // `this`, cannot run after the screen is gone.
    auto* poll = new QTimer(this);
    poll->setInterval(50);
    connect(poll, &QTimer::timeout, this, [this, poll, then = std::move(then)] {
        if (anyStepLoadingLists())
            return;
        poll->stop();
        // deleteLater() and not delete, because the timer is still emitting timeout while this
        // lambda runs.
        poll->deleteLater();
        // Cleared before `then` runs, so that a new wait started from `then` would not be turned
        // away.
        m_waitingForSteps = false;
        CustomActivityIndicator::shared().hide(this);
        then();
    });
    poll->start();
}

void RegisterGrievanceContainerViewController::btnSaveAsDraftClickHandler()
{
    saveAsDraft();
}

void RegisterGrievanceContainerViewController::saveAsDraft()
{
    // A step never shown (a reopened grievance entered at a later step) is checked once its
    // lists are in, as for Submit: before, its picks read "Select".
    onceStepsAreReady(wizard.currentStep(), [this] { askToSaveAsDraft(); });
}

void RegisterGrievanceContainerViewController::askToSaveAsDraft()
{
    // A draft needs only the steps up to the current one, while Submit covers the whole list. A
    // failing step ends the attempt without moving to it. The steps are stored before the question
    // is asked, so Cancel stops the send but keeps the stored models.
    for (int tab : wizard.stepsToStore(wizard.currentStep())) {
        if (!checkStoredStep(tab))
            return;
    }
    QPointer<RegisterGrievanceContainerViewController> self(this);
    showAlert(localizedString(QStringLiteral("Are you sure want to save as draft?")), QString(), AlertStyle::alert,
              this, {localizedString(QStringLiteral("Cancel")), localizedString(QStringLiteral("Ok"))},
              {AlertActionStyle::destructive, AlertActionStyle::defaultStyle},
              {AlertActionHandler(), [self](const AlertAction&) {
                   if (self)
                       self->confirmSaveAsDraft();
               }});
}

void RegisterGrievanceContainerViewController::confirmSaveAsDraft()
{
    startSend(true);
}

void RegisterGrievanceContainerViewController::startSend(bool isDraft)
{
    CustomActivityIndicator::shared().show(this);
    // Set on each send, so a Submit after a failed draft does not carry over the draft's true.
    wizard.grievance.isdraft = isDraft;
    RegistrationCall::send(wizard.grievance, this,
                           [this](const ServiceResult& result, const std::optional<QVariantMap>& reply) {
                               ServiceFeedback::report(result, [&] { handleSubmitResponse(reply); });
                           });
}

void RegisterGrievanceContainerViewController::handleSubmitResponse(const std::optional<QVariantMap>& reply)
{
    // Comes before the check of the reply, so the indicator goes away after a failure too.
    CustomActivityIndicator::shared().hide(this);
    // After a failure the wizard stays open with its models and attachment copies, and the user
    // can send again.
    if (!reply)
        return;
    // The copies of the attached files have gone to the service.
    if (const auto& details = wizard.grievance.grievanceDetailsModel; details && details->attachmentCopies)
        details->attachmentCopies->clear();
    // Posted before the alert opens, so listeners need not wait for the user to press OK.
    notificationCenter().post(QStringLiteral("refreshTrackGrievanceList"));
    QPointer<RegisterGrievanceContainerViewController> self(this);
    showAlert(anyToString(reply->value(QStringLiteral("message"))), QString(), AlertStyle::alert, nullptr,
              {localizedString(QStringLiteral("OK"))}, {AlertActionStyle::defaultStyle}, {[self](const AlertAction&) {
                  if (self)
                      self->popWizard();
              }});
}

void RegisterGrievanceContainerViewController::popWizard()
{
    NavigationController* navigation = navigationController();
    // Pops only while this screen is on top. If it has already been popped, or another screen lies
    // above it, a late call would otherwise remove the wrong screen.
    if (navigation && navigation->topViewController() == this)
        navigation->pop(true);
}

void RegisterGrievanceContainerViewController::btnBackTapped()
{
    goBack();
}

// On the first step a new grievance closes at once, while an edited one asks before it closes. On
// later steps Back neither validates nor stores; the entries remain in the hidden step's screen.
void RegisterGrievanceContainerViewController::goBack()
{
    const int selectedTab = wizard.currentStep();
    if (selectedTab == RegistrationWizard::lodgingStep) {
        if (!wizard.isEditMode()) {
            popWizard();
            return;
        }
        QPointer<RegisterGrievanceContainerViewController> self(this);
        showAlert(localizedString(QStringLiteral("Are you sure you want to quit?")), QString(), AlertStyle::alert, this,
                  {localizedString(QStringLiteral("Yes")), localizedString(QStringLiteral("No"))},
                  {AlertActionStyle::destructive, AlertActionStyle::defaultStyle}, {[self](const AlertAction&) {
                      if (self)
                          self->popWizard();
                  }});
        return;
    }
    // The wizard picks the step, not a plain minus one, as stepAfter() does for Next.
    moveTo(wizard.stepBefore(selectedTab));
}

void RegisterGrievanceContainerViewController::btnResetTapped()
{
    resetCurrentStep();
}

void RegisterGrievanceContainerViewController::resetCurrentStep()
{
    if (ValidationProtocol* step = formStep(wizard.currentStep()))
        step->resetStep();
}

// Needs setupTabs() to have run. The models are fetched once and the same list is handed to each
// form step.
void RegisterGrievanceContainerViewController::fillStepsFromModels()
{
    const StepModelList models = wizard.grievance.stepModels();
    for (int tab = 0; tab < tabControllers.size(); ++tab) {
        if (ValidationProtocol* step = formStep(tab))
            step->fillStep(models);
    }
    // Runs after fillStep(), so the lodging screen refreshes its selection from the values just
    // filled in. The cast gives null, and nothing happens, if tab 0 is missing or of another type.
    if (auto* lodging = qobject_cast<RegisterGrievanceViewController*>(tabControllers.value(0)))
        lodging->refreshSelection();
}

void RegisterGrievanceContainerViewController::prefillFromGrievanceDetails(const GrievanceDetailsModel& record)
{
    // Must come first: fillStepsFromModels() reads the step models back out of this grievance.
    wizard.grievance.prefillFromGrievanceDetails(record);
    fillStepsFromModels();
}

DocumentModel RegisterGrievanceContainerViewController::makeDocumentModel(const QString& fileName,
                                                                          const QString& baseAddress)
{
    // The leading :: picks the free function. Without it the name would resolve to this member,
    // which would call itself without end.
    return ::makeDocumentModel(fileName, baseAddress);
}

// The data source passes taps on a mark to this method, which ignores them, so a tap cannot skip
// the checks that Next makes.
void RegisterGrievanceContainerViewController::didSelectWithColView(CollectionView*, const IndexPath&) {}
