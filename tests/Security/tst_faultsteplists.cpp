#include "RegisterGrievanceScreens/WizardTestApp.h"

#include "Base/Localization.h"
#include "Network/WShandler.h"
#include "UI/StringPickerViewController.h"
#include "UI/TablePickerViewController.h"

#include "FaultTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>

using namespace FaultTable;

// The wizard's master-data lists as they load into the pickers of steps 4 to 6, under every way
// the service can fail: the banner says what happened, what was typed and picked stays, and the
// list's button asks for the list again at once.
class TestFaultStepLists : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<WizardTestApp> wizard;

    // One list of one step: how the wizard gets to the request, and the picker it fills.
    struct ListCase {
        const char* endpoint;
        int tab;
        // With the service sound: the wizard brought to just before the request.
        std::function<void(TestFaultStepLists&)> before;
        // What sends the request: showing the step, or a pick on it.
        std::function<void(TestFaultStepLists&)> send;
        const char* field; // a field of the step the user types into
        const char* button;
        const char* value; // the label that shows what was picked
        // The label of a pick made before the request, which must stay; may be null.
        const char* kept = nullptr;
        // Run before the list's button is tapped again; may be empty.
        std::function<void(TestFaultStepLists&)> beforeRetry = {};
    };

    ViewController* step(int tab) const { return wizard->step(tab); }
    template <class Widget> Widget* child(int tab, const char* name) const
    {
        return step(tab)->findChild<Widget*>(QString::fromLatin1(name));
    }
    bool idle(int tab) const
    {
        return wizard->idle() && !CustomActivityIndicator::shared().isUserInteractionBlocked(step(tab));
    }
    void waitIdle(int tab) const
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(idle(tab), 10000); }();
    }
    void pick(int tab, const char* button, int row = 1)
    {
        waitIdle(tab);
        QVERIFY2(ScreenTest::pickRow(child<QPushButton>(tab, button), row), button);
        waitIdle(tab);
    }
    void show(int tab) { wizard->jumpTo(tab); }
    // Step 5 filled and stored, as Next leaves it; the next Next shows step 6.
    void storedAddress()
    {
        show(4);
        waitIdle(4);
        auto* address = child<QPlainTextEdit>(4, "tvTextAddress");
        address->setFocus();
        QTest::keyClicks(address, "12 MG Road, Shivajinagar");
        for (const char* list : {"btnState", "btnDistrict", "btnTaluka", "btnPincode"})
            pick(4, list);
    }

    static QList<ListCase> cases()
    {
        const auto showing = [](int tab) { return [tab](TestFaultStepLists& t) { t.show(tab); }; };
        const auto nothing = [](TestFaultStepLists&) {};
        const auto picking = [](int tab, const char* button) {
            return [tab, button](TestFaultStepLists& t) { t.pick(tab, button); };
        };
        const auto stateOfAddress = [](TestFaultStepLists& t) {
            t.show(4);
            t.pick(4, "btnState");
        };
        const auto address = [](TestFaultStepLists& t) { t.storedAddress(); };
        const auto next = [](TestFaultStepLists& t) { t.wizard->tapNext(); };
        return {
            {"get-victim-category", 3, nothing, showing(3), "tfEmailId", "btnCategory", "lblCategoryValue"},
            {"get-nationality", 3, nothing, showing(3), "tfEmailId", "btnNationality", "lblNationalityValue"},
            {"get-document-list", 3, nothing, showing(3), "tfEmailId", "btnOtherId", "lblOtherIdValue"},
            {"get-states", 3, nothing, showing(3), "tfEmailId", "btnPlaceOfIssue", "lblPlaceOfIssueValue", nullptr,
             [](TestFaultStepLists& t) { t.pick(3, "btnOtherId"); }},
            {"get-states", 4, nothing, showing(4), "tvTextAddress", "btnState", "lblValueState"},
            {"get-districts", 4, [](TestFaultStepLists& t) { t.show(4); }, picking(4, "btnState"), "tvTextAddress",
             "btnDistrict", "lblValueDistrict", "lblValueState"},
            {"get-talukas", 4, stateOfAddress, picking(4, "btnDistrict"), "tvTextAddress", "btnTaluka",
             "lblValueTaluka", "lblValueDistrict"},
            {"get-pincode", 4, stateOfAddress, picking(4, "btnDistrict"), "tvTextAddress", "btnPincode",
             "lblValuePincode", "lblValueDistrict"},
            // Step 6 takes its police stations from step 5's address.
            {"get-natureof-grivience", 5, address, next, "tfFIRNo", "btnNatureOfGrievance", "lblNatureOfGrievanceValue",
             "lblValueState"},
            {"get-nearest-police-station", 5, address, next, "tfFIRNo", "btnNearestPoliceStation",
             "lblNearestPoliceStation"},
        };
    }

    QWidget* field(const ListCase& list) const { return child<QWidget>(list.tab, list.field); }
    QString typed(const ListCase& list) const
    {
        QWidget* widget = field(list);
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text();
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
            return text->toPlainText();
        return QStringLiteral("<no field>");
    }
    // What the user types into the step: something its field takes.
    static QString typing(const ListCase& list)
    {
        return list.tab == 3 ? QStringLiteral("meera@example.org") : QStringLiteral("Near 12 MG Road");
    }
    void type(const ListCase& list)
    {
        field(list)->setFocus();
        QTest::keyClicks(field(list), typing(list));
    }

    // The list's button after a failed load: it asks for the list again, then its picker
    // takes a pick (the nature of grievance has a picker of its own).
    void pickAgain(const ListCase& list)
    {
        auto* button = child<QPushButton>(list.tab, list.button);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        waitIdle(list.tab);
        if (list.tab == 5 && QByteArray(list.button) == "btnNatureOfGrievance") {
            auto* picker = step(5)->window()->findChild<TablePickerViewController*>();
            if (!picker) {
                QTest::mouseClick(button, Qt::LeftButton);
                QTRY_VERIFY((picker = step(5)->window()->findChild<TablePickerViewController*>()) != nullptr);
            }
            QTRY_VERIFY(picker->doneBtn && picker->doneBtn->isVisible());
            picker->togglePickerSelection("2");
            QTest::mouseClick(picker->doneBtn, Qt::LeftButton);
            return;
        }
        StringPickerViewController& strings = StringPickerViewController::shared();
        if (!strings.vc()) {
            // This step only asks again; the next tap opens the picker.
            pick(list.tab, list.button);
            return;
        }
        QTRY_VERIFY(strings.btnDone() && strings.btnDone()->isVisible());
        const QVariantList column = strings.arrSource().value(0);
        QVERIFY(column.size() > 1);
        strings.pickerView()->selectRow(1, 0, false);
        strings.pickerViewDidSelect(1, column.value(1));
        QTest::mouseClick(strings.btnDone(), Qt::LeftButton);
        QTRY_VERIFY(!strings.vc());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_faultsteplists"));
        QVERIFY(LocalizationParam::shared().loadLocalization());
        service = std::make_unique<DevServiceFixture>();
        WShandler::shared().setTimeoutsForTesting(kTimeoutMs, kTimeoutMs);
    }
    void init()
    {
        service->reset();
        ScreenTest::clearState();
        WizardTestApp::signIn(*service);
        wizard = std::make_unique<WizardTestApp>();
        wizard->open();
    }
    void cleanup()
    {
        service->clearFailures();
        wizard.reset();
    }
    void cleanupTestCase()
    {
        WShandler::shared().setTimeoutsForTesting(0, 0);
        service.reset();
        env.reset();
    }

    void everyListUnderEveryFault_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("fault");
        const QList<ListCase> lists = cases();
        const QList<Fault> all = faults();
        for (int l = 0; l < lists.size(); ++l) {
            for (int f = 0; f < all.size(); ++f)
                QTest::addRow("step %d, %s, %s", lists.at(l).tab + 1, lists.at(l).endpoint, all.at(f).name) << l << f;
        }
    }
    void everyListUnderEveryFault()
    {
        QFETCH(int, list);
        QFETCH(int, fault);
        const ListCase which = cases().at(list);
        const Fault how = faults().at(fault);
        which.before(*this);
        const bool shownBefore = step(which.tab)->isVisible();
        if (shownBefore) {
            waitIdle(which.tab);
            type(which);
        }
        service->setFailure(QString::fromLatin1(which.endpoint), how.failure);
        BannerPresenter::clearHistory();
        which.send(*this);

        QTRY_COMPARE_WITH_TIMEOUT(ScreenTest::lastBanner(), how.banner, 10000);
        QCOMPARE(wizard->container->wizard.currentStep(), which.tab);
        waitIdle(which.tab);
        if (!shownBefore)
            type(which);
        const QString text = typed(which);
        QVERIFY2(text.endsWith(typing(which)), qPrintable(text));
        // The pick that sent the request stays.
        const QString select = localizedString(QStringLiteral("Select"));
        QLabel* kept = which.kept ? step(4)->findChild<QLabel*>(QString::fromLatin1(which.kept)) : nullptr;
        const QString keptText = kept ? kept->text() : QString();
        if (kept)
            QVERIFY2(!keptText.isEmpty() && keptText != select, qPrintable(keptText));
        const int failed = service->requestCount(QString::fromLatin1(which.endpoint));
        QVERIFY(failed > 0);

        service->clearFailures();
        if (which.beforeRetry)
            which.beforeRetry(*this);
        pickAgain(which);
        QVERIFY(service->requestCount(QString::fromLatin1(which.endpoint)) > failed);
        auto* value = child<QLabel>(which.tab, which.value);
        QVERIFY(value);
        QTRY_VERIFY2(!value->text().isEmpty() && value->text() != select, qPrintable(value->text()));
        QCOMPARE(typed(which), text);
        if (kept)
            QCOMPARE(kept->text(), keptText);
        QVERIFY(idle(which.tab));
        QVERIFY(wizard->container->findChild<QPushButton*>(QStringLiteral("btnNextOrSubmit"))->isEnabled());
    }
};

QTEST_MAIN(TestFaultStepLists)
#include "tst_faultsteplists.moc"
