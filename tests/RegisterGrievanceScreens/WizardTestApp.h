#pragma once

#include "App/AppDelegate.h"
#include "Base/BannerPresenter.h"
#include "Base/Reachability.h"
#include "Base/UserDefaults.h"
#include "Base/UserModel.h"
#include "Base/UserPreferences.h"
#include "Platform/AlertPresenter.h"
#include "Platform/DropDownBanner.h"
#include "Platform/NavigationController.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "RegisterGrievance/Steps/InformerDetailsViewController.h"
#include "RegisterGrievance/Steps/RegisterGrievanceViewController.h"
#include "RegisterGrievanceScreens/WizardWidgets.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/Global.h"
#include "UI/HeaderView.h"
#include "UI/LocalizedButton.h"
#include "UI/UICustomNavigationController.h"
#include "UI/UserInteraction.h"
#include "support/DevServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>

using ScreenTest::child;
using namespace WizardTest;

// The app as it starts, with the registration wizard pushed on the navigation stack: the real
// launch sequence on a fresh window. The seams are the test's TestEnvironment's.
class WizardTestApp {
public:
    // A fresh address each time, so no test sees another's grievances.
    static QVariantMap completeProfile()
    {
        static int users = 0;
        return {{"first_name", "Asha"},
                {"last_name", "Patil"},
                {"email", QStringLiteral("asha.wizard%1@example.in").arg(++users)},
                {"mobile", "9876543210"},
                {"gender", "female"}};
    }

    // A user known to the service, stored as a login leaves it; returns the user's id.
    static QString signIn(DevServiceFixture& service, const QVariantMap& fields = completeProfile())
    {
        return ScreenTest::signIn(service, fields);
    }

    // Launches the app and pushes a new wizard (or one reopening `record`); waits until it shows.
    void open(std::optional<GrievanceDetailsModel> record = std::nullopt)
    {
        app = ScreenTest::launch();
        QCoreApplication::processEvents();
        auto* wizard = instantiateFromStoryboard<RegisterGrievanceContainerViewController>(
            AppStoryboard::registerGrievanceContainer);
        wizard->grievanceDetailsModel = std::move(record);
        container = wizard;
        ScreenTest::navigation()->push(wizard, false);
        QTRY_VERIFY(wizard->isVisible());
        QTRY_VERIFY(lodging()->isVisible());
    }

    ~WizardTestApp() { close(); }

    void close()
    {
        ScreenTest::dismissBanner();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RegisterGrievanceViewController* lodging() const
    {
        return stepOfTab<RegisterGrievanceViewController>(container, 0);
    }
    InformerDetailsViewController* informer() const { return stepOfTab<InformerDetailsViewController>(container, 1); }
    ViewController* step(int tab) const { return stepOfTab(container, tab); }

    // True once no request holds the wizard's or a step's input.
    bool idle() const
    {
        const auto& indicator = CustomActivityIndicator::shared();
        return container && !indicator.isUserInteractionBlocked(container) &&
               !indicator.isUserInteractionBlocked(child<RaisePlaceholder>(lodging(), "tfMobileNo")) &&
               UserInteraction::isEnabled(container);
    }

    void tapNext() const { QTest::mouseClick(child<LocalizedButton>(container, "btnNextOrSubmit"), Qt::LeftButton); }
    void tapDraft() const { QTest::mouseClick(child<LocalizedButton>(container, "btnSaveAsDraft"), Qt::LeftButton); }
    void tapBack() const { child<QToolButton>(container->viewHeader, "btnBack")->click(); }
    void tapReset() const { child<QToolButton>(container->viewHeader, "btnReset")->click(); }
    bool isResetShown() const
    {
        return child<QToolButton>(container->viewHeader, "btnReset")->isVisibleTo(container->viewHeader);
    }
    bool isDraftShown() const
    {
        return child<LocalizedButton>(container, "btnSaveAsDraft")->parentWidget()->isVisibleTo(container);
    }

    // Jumps to a tab as the preview's edit buttons do, and waits for the step's lists.
    void jumpTo(int tab) const
    {
        container->removeCurrentStep();
        container->wizard.setCurrentStep(tab);
        container->showSelectedStep();
        QTRY_VERIFY(idle());
    }

    // Step 1's tile of the lodging row for that choice.
    void chooseLodging(LodgingGrievanceFor choice) const
    {
        QPushButton* tiles[] = {child<QPushButton>(lodging(), "btnInformer"),
                                child<QPushButton>(lodging(), "btnVictim"), child<QPushButton>(lodging(), "btnNGO")};
        QTest::mouseClick(tiles[int(choice)], Qt::LeftButton);
    }

    std::unique_ptr<AppDelegate> app;
    QPointer<RegisterGrievanceContainerViewController> container;
};
