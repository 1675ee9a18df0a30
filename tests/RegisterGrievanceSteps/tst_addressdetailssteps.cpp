/*
 * Runs the address step and the grievance details step alone on the navigation stack, with list
 * requests answered by a local service and documents by test sources. Each test calls showAddress
 * or showDetails, which launches the app, pushes the step and waits until its apiCallingCount is
 * back at zero; a pick that loads further lists needs the same wait before the next action. The
 * checks then read the step's labels and model, the banner history and the service's record of
 * requests. That state is shared, so init resets the service and the stored state before a row,
 * and cleanup drops the app and lifts the overrides after it.
 */
#include "StepsTestHost.h"

#include "../RegisterGrievanceScreens/DocumentTestSources.h"
#include "Base/BannerPresenter.h"
#include "Base/Clock.h"
#include "Base/Reachability.h"
#include "Platform/AlertPresenter.h"
#include "RegisterGrievance/Core/AttachmentFolder.h"
#include "RegisterGrievance/StepLists.h"
#include "RegisterGrievance/StepTextView.h"
#include "RegisterGrievance/Steps/DocumentView.h"
#include "RegisterGrievance/Steps/GrievanceDetailsViewController.h"
#include "RegisterGrievance/Steps/VictimResidentialAddressViewController.h"
#include "UI/ActionSheetTableViewController.h"
#include "UI/DatePickerViewController.h"
#include "UI/RaisePlaceholder.h"
#include "support/DevServiceFixture.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace StepsTestHost;

// Wizard steps 5 and 6 against the local service: their lists, pickers, checks and
// filters, the documents through test sources, and what a reopened grievance shows.
class TestAddressDetailsSteps : public QObject {
    Q_OBJECT
private:
    // The environment and the service are made once in initTestCase and serve all rows, while the
    // app and the document sources are made anew for each row.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<DevServiceFixture> service;
    std::unique_ptr<AppDelegate> app;
    std::unique_ptr<DocumentTestSources> sources;
    // These are QPointers because the app owns the screens: when a step's widget is destroyed the
    // pointer turns null instead of dangling into the next row.
    QPointer<VictimResidentialAddressViewController> address;
    QPointer<GrievanceDetailsViewController> details;
    QPointer<RegisterGrievanceContainerViewController> wizard;
    // One directory serves the whole run, so writing a name again replaces the earlier file, as
    // the size rows do with scan.pdf.
    QTemporaryDir files;

    // Models given here reach the step before its view loads, as for a reopened grievance. QVERIFY
    // needs a function returning void, so the step is handed over through the member and not as a
    // result.
    void showAddress(const StepModelList& models = {})
    {
        app = launch();
        address = showAlone<VictimResidentialAddressViewController>(AppStoryboard::victimResidentialAddress, models);
        QVERIFY(address);
        // The lists load through the event loop, which QTRY_VERIFY keeps running. Without this
        // wait a test could open a picker on a list that has not arrived.
        QTRY_VERIFY(address->apiCallingCount == 0);
    }
    void showDetails(const StepModelList& models = {})
    {
        app = launch();
        details = showAlone<GrievanceDetailsViewController>(AppStoryboard::grievanceDetails, models);
        QVERIFY(details);
        QTRY_VERIFY(details->apiCallingCount == 0);
    }
    // Gives the full path, or an empty string when the file cannot be opened. A sparseSize of zero
    // or more sets the final length after the write: "x" with 4194304 gives a 4 MB file without 4
    // MB being written. The QFile closes as it leaves scope, so the bytes are on disk when the
    // caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes, qint64 sparseSize = -1)
    {
        QFile file(files.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        if (sparseSize >= 0)
            file.resize(sparseSize);
        return file.fileName();
    }
    // The source is the row in the upload sheet: 0 camera, 1 photo library, 2 document. The answer
    // has to be in sources->next before presentPicker runs, because the step asks for it from
    // there.
    void attach(int source, const QString& path, const QImage& image = {})
    {
        sources->next = {image, path, QString()};
        details->presentPicker(source, nullptr);
    }
    // Reads the keys from the model and not from the rows on screen, so a test can check that the
    // two stay in step after a removal.
    QStringList keys() const
    {
        QStringList out;
        for (const DocumentModel& d : std::as_const(details->grievanceDetailsWebserviceModel->documentModels))
            out << d.key;
        return out;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(QStringLiteral("tst_addressdetailssteps"), std::nullopt);
        service = std::make_unique<DevServiceFixture>();
    }
    // The app is not launched here. A test can first set a failure, an override or a prefilled
    // model, all of which must be in place before the step loads its lists.
    void init()
    {
        service->reset();
        clearState();
        sources = std::make_unique<DocumentTestSources>();
    }
    // Runs after a failed row too, so a failure, a queued alert answer or an override left behind
    // by it cannot reach the next row.
    void cleanup()
    {
        dismissBanner();
        // The app goes first, so its screens are destroyed while the document sources still exist.
        app.reset();
        sources.reset();
        service->clearFailures();
        AlertPresenter::clearAnswers();
        AlertPresenter::clearRecords();
        Clock::setOverride({});
        Reachability::setOverride(std::nullopt);
    }

    // Step 5.

    void addressMessagesInOrder_data()
    {
        // The number counts the fields filled from the top: 2 means address and state. A row is
        // named after the last field filled, and its message asks for the first one still missing.
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << 0 << "Enter address";
        QTest::newRow("address") << 1 << "Select state";
        QTest::newRow("state") << 2 << "Select district";
        QTest::newRow("district") << 3 << "Select taluka";
        QTest::newRow("taluka") << 4 << "Please Select Pincode";
        QTest::newRow("everything") << 5 << "";
    }
    void addressMessagesInOrder()
    {
        QFETCH(int, filled);
        QFETCH(QString, message);
        showAddress();
        // The blanks in front and the line break behind are deliberate; the last check of this
        // test looks at what becomes of them.
        if (filled >= 1)
            child<StepTextView>(address, "tvTextAddress")->setText(QStringLiteral("  4 Park Street\n"));
        // The order matters: the district list needs a state, and the taluka and pincode lists
        // need a district.
        QPushButton* buttons[] = {child<QPushButton>(address, "btnState"), child<QPushButton>(address, "btnDistrict"),
                                  child<QPushButton>(address, "btnTaluka"), child<QPushButton>(address, "btnPincode")};
        // The address counts as the first field, so the buttons lag by one: 3 picks state and
        // district, 5 picks all four, and 0 or 1 picks none.
        for (int i = 0; i + 1 < filled; ++i) {
            // Row 0 is "Select", so row 1 is the first real entry.
            QVERIFY(pickRow(buttons[i], 1));
            QTRY_VERIFY(address->apiCallingCount == 0);
        }
        BannerPresenter::clearHistory();
        QCOMPARE(address->validateStep(), message.isEmpty());
        QCOMPARE(lastBanner(), message.isEmpty() ? QString("<none>") : message);
        // The address is the only field here that takes typed text, so it is the one whose message
        // also moves the focus.
        if (filled == 0)
            QCOMPARE(focusedName(), QString("tvTextAddress"));
        // The label's "Select" never becomes a pincode.
        QCOMPARE(address->victimResidentialAddressWebServiceModel->pincode,
                 filled == 5 ? QString("411001") : QString());
        // Leading blanks are cut and the trailing line break stays, so "  4 Park Street\n" is
        // stored as "4 Park Street\n".
        if (filled == 5)
            QCOMPARE(address->victimResidentialAddressWebServiceModel->address, QString("4 Park Street\n"));
    }

    void addressCounter_data()
    {
        // The limit is 300 and the label shows what is left: 298 typed leaves 2. The plural starts
        // at two, so both 1 and 0 read "Character".
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("counter");
        QTest::newRow("298") << 298 << "2 Characters";
        QTest::newRow("299") << 299 << "1 Character";
        QTest::newRow("300") << 300 << "0 Character";
    }
    void addressCounter()
    {
        QFETCH(int, length);
        QFETCH(QString, counter);
        showAddress();
        QCOMPARE(child<QLabel>(address, "lblCounter")->text(), QString("300 Characters"));
        child<StepTextView>(address, "tvTextAddress")->setFocus();
        child<StepTextView>(address, "tvTextAddress")->insertPlainText(QString(length, u'a'));
        QCOMPARE(child<QLabel>(address, "lblCounter")->text(), counter);
        // Past the limit the change is refused whole, typed or pasted.
        child<StepTextView>(address, "tvTextAddress")->insertPlainText(QStringLiteral("bcd"));
        // Three more letters would make 301, 302 and 303 for the rows 298, 299 and 300, so each
        // text keeps its length and no part of "bcd" gets in. Only a row of 297 or less would
        // reach the last branch and grow by three.
        QCOMPARE(child<StepTextView>(address, "tvTextAddress")->text().size(), length == 300      ? 300
                                                                               : length + 3 > 300 ? length
                                                                                                  : length + 3);
        QVERIFY(!child<QLabel>(address, "imgAddress")->isHidden());
    }

    void addressPickersWaitForTheirParents()
    {
        showAddress();
        BannerPresenter::clearHistory();
        // Without a state the click brings a banner naming the missing parent and no picker opens,
        // which the empty vc() of the shared picker proves.
        QTest::mouseClick(child<QPushButton>(address, "btnDistrict"), Qt::LeftButton);
        QCOMPARE(lastBanner(), QString("Select state"));
        QVERIFY(!StringPickerViewController::shared().vc());
        QVERIFY(pickRow(child<QPushButton>(address, "btnState"), 1));
        QTRY_VERIFY(address->apiCallingCount == 0);
        // Row 1 of the states has the id 27. This checks that the request carries the id of the
        // picked row, not its title or position.
        QCOMPARE(service->plainField("get-districts", "stateid"), QString("27"));
        QTest::mouseClick(child<QPushButton>(address, "btnPincode"), Qt::LeftButton);
        QCOMPARE(lastBanner(), QString("Select district"));
        // Row 2 is the district with the id 491. One pick asks for both talukas and pincodes, so
        // the wait covers two requests.
        QVERIFY(pickRow(child<QPushButton>(address, "btnDistrict"), 2));
        QTRY_VERIFY(address->apiCallingCount == 0);
        QCOMPARE(service->plainField("get-talukas", "districtid"), QString("491"));
        QCOMPARE(service->plainField("get-pincode", "districtid"), QString("491"));
        // The pincode does not need a taluka.
        QVERIFY(pickRow(child<QPushButton>(address, "btnPincode"), 1));
        QCOMPARE(child<QLabel>(address, "lblValuePincode")->text(), QString("440001"));

        // "Select" as state: everything below resets, nothing is asked.
        const int districtRequests = service->requestCount("get-districts");
        // Going back to row 0 must empty the ids as well as the names, in the state and in what
        // hangs on it. Otherwise a district of the earlier state could be lodged with no state.
        // The request count was taken just before, so an equal count afterwards means that
        // "Select" sent nothing.
        QVERIFY(pickRow(child<QPushButton>(address, "btnState"), 0));
        const VictimResidentialAddressWebserviceModel& model = *address->victimResidentialAddressWebServiceModel;
        QVERIFY(model.stateId.isEmpty() && model.state.isEmpty() && model.districtId.isEmpty() &&
                model.pincode.isEmpty());
        QCOMPARE(child<QLabel>(address, "lblValuePincode")->text(), QString("Select"));
        QVERIFY(child<QLabel>(address, "imgState")->isHidden());
        QCOMPARE(service->requestCount("get-districts"), districtRequests);
    }

    void failedListLoadsAgainWhenItsPickerOpens()
    {
        // The failure is set before the step shows, because the states are requested as it loads.
        service->fail("get-states", devservice::FailureKind::ResultFlagFalse, 200, "States are resting");
        showAddress();
        QCOMPARE(lastBanner(), QString("States are resting"));
        // A failed list still holds its "Select" row, so a size of 1 means that nothing was
        // loaded.
        QCOMPARE(address->stateDataModel.size(), 1);
        service->clearFailures();
        QTest::mouseClick(child<QPushButton>(address, "btnState"), Qt::LeftButton);
        // Four rows are "Select" and three states. Both conditions stand in one wait because the
        // count alone could be zero before the new request has begun.
        QTRY_VERIFY(address->apiCallingCount == 0 && address->stateDataModel.size() == 4);
        // One request came from loading the step and one from opening the picker.
        QCOMPARE(service->requestCount("get-states"), 2);
        QVERIFY(pickRow(child<QPushButton>(address, "btnState"), 2));
        QCOMPARE(child<QLabel>(address, "lblValueState")->text(), QString("Karnataka"));
        // The pick started loading districts; this lets that request end before cleanup drops the
        // app.
        QTRY_VERIFY(address->apiCallingCount == 0);
    }

    void addressPrefillAndReset()
    {
        // A stored address with a name for each level but no id for the taluka, which is the case
        // checked below.
        auto model = std::make_shared<VictimResidentialAddressWebserviceModel>();
        model->address = "Flat 3, Lake Road";
        model->stateId = "27";
        model->state = "Maharashtra";
        model->districtId = "490";
        model->district = "Pune";
        model->talukaId = "";
        model->taluka = "Haveli";
        model->pincode = "411038";
        showAddress({model});
        // The stored ids are enough to load the lower lists: 27 brings the districts, 490 the
        // talukas and pincodes. Exactly one request each shows that filling the step does not load
        // a list twice.
        for (const char* endpoint : {"get-states", "get-districts", "get-talukas", "get-pincode"})
            QVERIFY2(service->requestCount(endpoint) == 1, endpoint);
        QCOMPARE(child<StepTextView>(address, "tvTextAddress")->text(), QString("Flat 3, Lake Road"));
        // "Flat 3, Lake Road" has 17 characters, and 300 - 17 = 283. The counter has to be set on
        // filling, as nobody has typed yet.
        QCOMPARE(child<QLabel>(address, "lblCounter")->text(), QString("283 Characters"));
        QCOMPARE(child<QLabel>(address, "lblValueDistrict")->text(), QString("Pune"));
        // A taluka without its id is no taluka.
        QCOMPARE(child<QLabel>(address, "lblValueTaluka")->text(), QString("Select"));
        // The step works on the model object it was given, so the test sees the cleared name
        // through its own pointer.
        QVERIFY(model->taluka.isEmpty());
        QVERIFY(model->accessibilityHint.isEmpty());

        // Reset empties that same model as well as the widgets; clearing only the labels would
        // leave the old ids to be sent.
        address->resetStep();
        QVERIFY(child<StepTextView>(address, "tvTextAddress")->text().isEmpty());
        QCOMPARE(child<QLabel>(address, "lblValueState")->text(), QString("Select"));
        QVERIFY(model->stateId.isEmpty() && model->address.isEmpty());
        for (QLabel* mark :
             widgets<QLabel>(address, {"imgAddress", "imgState", "imgDistrict", "imgTaluka", "imgPincode"}))
            QVERIFY(mark->isHidden());
    }

    // Step 6.

    void newGrievanceDefaults()
    {
        showDetails();
        // isVisibleTo asks whether a widget would show inside the step, so the answer does not
        // depend on scrolling or on the window.
        QVERIFY(child<QWidget>(details, "stackViewRegisteredFIR_YES")->isVisibleTo(details));
        QVERIFY(!child<QWidget>(details, "stackViewRegisteredFIR_NO")->isVisibleTo(details));
        QVERIFY(child<QWidget>(details, "viewSanctionNo")->isVisibleTo(details));
        QVERIFY(!child<RaisePlaceholder>(details, "tfSanctionAmount")->isVisibleTo(details));
        QVERIFY(!child<QPushButton>(details, "btnPlaceOfOffenceState")->isVisibleTo(details));
        const GrievanceDetailsWebserviceModel& model = *details->grievanceDetailsWebserviceModel;
        QVERIFY(model.firRegistered && !model.firSanctionNo && model.fir_victim_condition);
        // Three questions have an answer from the start, so their check marks show at once. Any
        // other mark must stay hidden until its field is filled.
        for (QLabel* mark : widgetsNamed<QLabel>(details, "imgViewCheck")) {
            const bool question = mark == child<QLabel>(details, "imgViewCheckRegisteredFIR") ||
                                  mark == child<QLabel>(details, "imgViewCheckSanctionNo") ||
                                  mark == child<QLabel>(details, "imgViewCheckPlaceOfOffenceVictimAddress");
            QCOMPARE(mark->isHidden(), !question);
        }
        QCOMPARE(details->natureOfGrievanceData.size(), 7);
        QCOMPARE(details->placeOfOffenceState.size(), 4);
        QCOMPARE(child<QLabel>(details, "lblTextViewCountLimit")->text(), QString("300 Characters"));
        QVERIFY(details->isResetHidden());
    }

    void detailMessagesInOrder_data()
    {
        // The setup is a list of codes split at commas: N nature, D description, F FIR number, T
        // FIR date, S0 and S.5 sanction amounts, P police station. "D " with its blank is a code
        // of its own and stands for a description of white space only, so the blank must not be
        // trimmed away.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << ""
                                 << "Select nature of grivance";
        QTest::newRow("blank description") << "N,D "
                                           << "Enter describe the problem";
        QTest::newRow("no FIR number") << "N,D"
                                       << "Enter FIR number";
        QTest::newRow("no FIR date") << "N,D,F"
                                     << "Select date of FIR";
        QTest::newRow("sanction .5 passes, 0 fails") << "N,D,F,T,S0"
                                                     << "Enter valid sanction amount greater to 0";
        // Without an FIR neither its number nor its date is asked for; the date and time of the
        // offence is needed instead.
        QTest::newRow("no offence date") << "N,D,noFIR"
                                         << "Select date and time of offence";
        // With the offence away from the victim's address, state and district are asked for before
        // the police station.
        QTest::newRow("no state") << "N,D,F,T,away"
                                  << "Select state";
        QTest::newRow("no district") << "N,D,F,T,away,state"
                                     << "Select district";
        QTest::newRow("no police station") << "N,D,F,T"
                                           << "Select nearest police station";
        QTest::newRow("everything") << "N,D,F,T,S.5,P"
                                    << "";
    }
    void detailMessagesInOrder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        showDetails();
        // Whole parts are compared, so "noFIR" does not match "F". The empty setup gives an empty
        // list, not a list with one empty part.
        const QStringList steps = setup.split(',', Qt::SkipEmptyParts);
        if (steps.contains("N"))
            details->natureOfGrievanceSelected({"1"});
        if (steps.contains("D"))
            child<StepTextView>(details, "tvDescribeTheProblem")->setText("Land taken");
        if (steps.contains("D "))
            child<StepTextView>(details, "tvDescribeTheProblem")->setText(" \n ");
        if (steps.contains("F"))
            child<RaisePlaceholder>(details, "tfFIRNo")->setText("12/2024");
        // Setting the label is enough to get past the date check, so the date picker need not be
        // opened here.
        if (steps.contains("T"))
            child<QLabel>(details, "lblFIRDateValue")->setText("12-03-2021 09:30");
        if (steps.contains("S0") || steps.contains("S.5")) {
            // The amount field is hidden until Yes is chosen, so the click comes before the text.
            child<QPushButton>(details, "btnSanctionNo_Yes")->click();
            child<RaisePlaceholder>(details, "tfSanctionAmount")->setText(steps.contains("S0") ? "0" : ".5");
        }
        if (steps.contains("noFIR"))
            child<QPushButton>(details, "btnRegisteredFIR_No")->click();
        if (steps.contains("away")) {
            child<QPushButton>(details, "btnPlaceOfOffenceVictimAddress_No")->click();
            QTRY_VERIFY(details->apiCallingCount == 0);
        }
        if (steps.contains("state")) {
            QVERIFY(pickRow(child<QPushButton>(details, "btnPlaceOfOffenceState"), 1));
            QTRY_VERIFY(details->apiCallingCount == 0);
        }
        if (steps.contains("P")) {
            // The list is put in by hand so that this choice does not depend on a request. Index 1
            // is the station, as "Select" holds index 0.
            details->nearestPoliceStationData = {StepLists::selectRow(),
                                                 DropDownModel(QVariantMap{{"id", "7001"}, {"value", "Shivajinagar"}})};
            details->policeStationSelected({1}, "Shivajinagar");
        }
        BannerPresenter::clearHistory();
        QCOMPARE(details->validateStep(), message.isEmpty());
        QCOMPARE(lastBanner(), message.isEmpty() ? QString("<none>") : message);
        // The check stops at the first thing missing. Several gaps, as in the "nothing" row, still
        // give a single banner.
        QVERIFY(BannerPresenter::history().size() <= 1);
        if (message == "Enter describe the problem")
            QCOMPARE(focusedName(), QString("tvDescribeTheProblem"));
        if (message == "Enter FIR number")
            QCOMPARE(focusedName(), QString("tfFIRNo"));
    }

    void sanctionAmountFilter_data()
    {
        // A refused key leaves the text as it was and the next key is judged afresh. In "1.2.3"
        // the second dot is dropped and the 3 still fits as second decimal, giving 1.23; in "05"
        // the 0 is dropped and the 5 is taken.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("two decimals") << "12.50"
                                      << "12.50";
        QTest::newRow("third decimal refused") << "12.505"
                                               << "12.50";
        QTest::newRow("second dot refused") << "1.2.3"
                                            << "1.23";
        QTest::newRow("leading zero refused") << "05"
                                              << "5";
        QTest::newRow("letters refused") << "4a2"
                                         << "42";
        QTest::newRow("dot first") << ".5"
                                   << ".5";
    }
    void sanctionAmountFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        showDetails();
        child<QPushButton>(details, "btnSanctionNo_Yes")->click();
        child<RaisePlaceholder>(details, "tfSanctionAmount")->setFocus();
        // Keys arrive one at a time, so the filter sees each against the text so far.
        // detailMessagesInOrder puts its "0" in with setText and not with keys.
        QTest::keyClicks(child<RaisePlaceholder>(details, "tfSanctionAmount"), typed);
        QCOMPARE(child<RaisePlaceholder>(details, "tfSanctionAmount")->text(), kept);
    }

    void combinedDateNeverPassesItsMaximum()
    {
        showDetails();
        const QDateTime maximum(QDate(2024, 6, 15), QTime(6, 0));
        // The day comes from temp_selectedDate and only the time from the second argument. 15 June
        // with 23:15 lies past the maximum of 15 June 06:00, so the maximum itself is shown; the 1
        // June in the argument plays no part.
        details->temp_selectedDate = QDateTime(QDate(2024, 6, 15), QTime(0, 0));
        details->applyPickedDateTime(child<QLabel>(details, "lblDateAndTimeOfOffenceValue"),
                                     QDateTime(QDate(2024, 6, 1), QTime(23, 15)), maximum);
        QCOMPARE(child<QLabel>(details, "lblDateAndTimeOfOffenceValue")->text(), QString("15-06-2024 06:00:00"));
        // 12 March 2021 with 09:30 lies before the maximum and stays as picked. The FIR label
        // leaves out the seconds that the offence label shows.
        details->temp_selectedDate = QDateTime(QDate(2021, 3, 12), QTime(0, 0));
        details->applyPickedDateTime(child<QLabel>(details, "lblFIRDateValue"),
                                     QDateTime(QDate(2024, 6, 15), QTime(9, 30)), maximum);
        QCOMPARE(child<QLabel>(details, "lblFIRDateValue")->text(), QString("12-03-2021 09:30"));
    }

    // The step tells a list's failure; the place of offence's states fail quietly, as they
    // default to the victim's address, unless the network is down.
    void listFailuresOnTheDetailsStep_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QStringList>("banners");
        // The endpoint name is matched as the service spells it, so its spelling must stay.
        QTest::newRow("natures refused") << "get-natureof-grivience" << false << QStringList{"No natures"};
        QTest::newRow("place-of-offence states refused") << "get-states" << false << QStringList();
        // Offline both lists fail and both tell it, hence two equal banners.
        QTest::newRow("offline") << QString() << true << QStringList{"Internet Issue", "Internet Issue"};
    }
    void listFailuresOnTheDetailsStep()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, offline);
        QFETCH(QStringList, banners);
        if (!endpoint.isEmpty())
            service->fail(endpoint, devservice::FailureKind::ResultFlagFalse, 200, "No natures");
        if (offline)
            Reachability::setOverride(false);
        // Cleared before the step shows, since the banners to be compared come up while it loads.
        BannerPresenter::clearHistory();
        showDetails();
        // The network has to be back before the picker below can load its list again.
        Reachability::setOverride(std::nullopt);
        QStringList shown;
        for (const BannerMessage& banner : BannerPresenter::history())
            shown << banner.subtitle;
        QCOMPARE(shown, banners);
        // Either way the failed list loads again when its picker opens.
        service->clearFailures();
        // Only the growth from here on is compared, so it does not matter whether the failed
        // attempt was counted.
        const int before = service->requestCount("get-states");
        child<QPushButton>(details, "btnRegisteredFIR_No")->click();
        child<QPushButton>(details, "btnPlaceOfOffenceVictimAddress_No")->click();
        // In the natures row the states did load, so opening their picker would send no second
        // request and there is nothing to check.
        if (endpoint != "get-natureof-grivience") {
            child<QPushButton>(details, "btnPlaceOfOffenceState")->click();
            QTRY_VERIFY(details->apiCallingCount == 0);
            QCOMPARE(service->requestCount("get-states"), before + 1);
            QCOMPARE(details->placeOfOffenceState.size(), 4);
        }
    }

    void stationsOfAnEarlierPlaceAreDropped()
    {
        showDetails();
        child<QPushButton>(details, "btnRegisteredFIR_No")->click();
        child<QPushButton>(details, "btnPlaceOfOffenceVictimAddress_No")->click();
        QVERIFY(pickRow(child<QPushButton>(details, "btnPlaceOfOffenceState"), 1));
        QTRY_VERIFY(details->apiCallingCount == 0);
        // The delay is set while Pune is chosen and lifted before Nagpur is, so the answer for the
        // earlier district can come in after the answer for the later one.
        devservice::Failure slow;
        slow.kind = devservice::FailureKind::Delay;
        slow.delayMs = 700;
        service->setFailure("get-nearest-police-station", slow);
        details->districtSelected({1}, "Pune");
        service->clearFailures();
        // Row 2 is given the id 491, so that the second choice asks for the stations of Nagpur.
        details->placeOfOffenceDistrict[2] = DropDownModel(QVariantMap{{"id", "491"}, {"value", "Nagpur"}});
        details->districtSelected({2}, "Nagpur");
        // The count reaches zero only when both requests have ended. Checking earlier could pass
        // before the late answer had a chance to replace the list.
        QTRY_VERIFY_WITH_TIMEOUT(details->apiCallingCount == 0, 5000);
        QCOMPARE(StepLists::titles(details->nearestPoliceStationData).value(1), QString("Sitabuldi Police Station"));
        QCOMPARE(details->nearestPoliceStationData.size(), 5);
    }

    void storedStationIds_data()
    {
        // The id is text, and anything other than "0" or blank counts as a station. For those two
        // the name is ignored although the model holds one.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << "7001"
                                << "Shivajinagar Police Station";
        QTest::newRow("not a number") << "PS-MH-9"
                                      << "Shivajinagar Police Station";
        QTest::newRow("zero") << "0"
                              << "Select";
        QTest::newRow("blank") << ""
                               << "Select";
    }
    void storedStationIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, shown);
        auto model = std::make_shared<GrievanceDetailsWebserviceModel>();
        // More than one nature is shown as a count, so four ids give "4 Selected" and not their
        // names.
        model->natureOfGrievanceIds = {"1", "2", "3", "4"};
        model->natureOfGrievance = {"A", "B", "C", "D"};
        // Ten characters, which leaves 290 of the 300.
        model->problem = "0123456789";
        model->firRegistered = true;
        model->nearestPoliceStationId = id;
        model->nearestPoliceStation = "Shivajinagar Police Station";
        showDetails({model});
        QCOMPARE(child<QLabel>(details, "lblNearestPoliceStation")->text(), shown);
        QCOMPARE(child<QLabel>(details, "lblNatureOfGrievanceValue")->text(), QString("4 Selected"));
        QCOMPARE(child<QLabel>(details, "lblTextViewCountLimit")->text(), QString("290 Characters"));
        QCOMPARE(child<QLabel>(details, "lblFIRDateValue")->text(), QString("Select"));
    }

    void documentRowsAddRemoveAndRekey()
    {
        showDetails();
        attach(2, writeFile("a.pdf", "first"));
        attach(2, writeFile("notes.final.txt", "second"));
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::green);
        // The step asks whether there is a camera before it asks for a picture, so this has to be
        // set first.
        sources->camera = true;
        // A camera picture comes with no path, so the step has to make up a name for its row,
        // checked below only by its ending.
        attach(0, {}, photo);
        QList<DocumentView*> rows = details->documentRows();
        QCOMPARE(rows.size(), 3);
        auto* title = child<QWidget>(details, "stackViewDocument")->findChild<QLabel*>("lblDocumentsTitle");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("Documents"));
        QCOMPARE(child<QLabel>(rows.at(1), "lblDocumentName")->text(), QString("notes.final.txt"));
        // The size is in kilobytes with two decimals: "first" has 5 bytes, 5 / 1024 is about
        // 0.005, and that prints as 0.00.
        QCOMPARE(child<QLabel>(rows.at(0), "lblDocumentSize")->text(),
                 QString("0.00 KB").replace("0.00", QString::asprintf("%.2f", 5 / 1024.0)));
        QVERIFY(child<QLabel>(rows.at(2), "lblDocumentName")->text().endsWith(".png"));
        QCOMPARE(child<QLabel>(rows.at(2), "lblDocumentInfo")->text(), Clock::now().toString("dd/MM/yyyy"));
        // Keys are numbered by position without gaps, so removing a row has to number the later
        // ones again.
        QCOMPARE(keys(), QStringList({"document[0]", "document[1]", "document[2]"}));
        // A separator stands between rows only, so the last row hides its own.
        QVERIFY(rows.at(2)->viewSeparator->isHidden() && !rows.at(0)->viewSeparator->isHidden());

        // Removes the middle row: the photo moves from document[2] to document[1], and its close
        // button must then act on index 1. The rows are fetched again because the old list still
        // holds the removed one.
        QTest::mouseClick(rows.at(1)->btnClose, Qt::LeftButton);
        rows = details->documentRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(keys(), QStringList({"document[0]", "document[1]"}));
        QCOMPARE(rows.at(1)->index(), 1);
        // Documents added in this session leave no entry in removeFiles when they are closed.
        QVERIFY(details->grievanceDetailsWebserviceModel->removeFiles.isEmpty());
        QTest::mouseClick(rows.at(0)->btnClose, Qt::LeftButton);
        // The rows are asked for anew, since the click before this one has shifted them.
        QTest::mouseClick(details->documentRows().at(0)->btnClose, Qt::LeftButton);
        QVERIFY(details->documentRows().isEmpty());
        QCOMPARE(title->text(), QString());
    }

    void refusedDocumentsAddNoRow_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("banner");
        // 4 * 1024 * 1024 is 4194304, and the limit itself still passes. The next row adds 1024
        // bytes. For the unreadable row the size is not used, as its path is a folder.
        QTest::newRow("exactly 4 MB") << qint64(4194304) << true << "";
        QTest::newRow("one kilobyte over") << qint64(4195328) << true << "Document should be less than 4.0 MB.";
        QTest::newRow("unreadable") << qint64(10) << false << "The file could not be read";
    }
    void refusedDocumentsAddNoRow()
    {
        QFETCH(qint64, size);
        QFETCH(bool, readable);
        QFETCH(QString, banner);
        showDetails();
        // A folder stands for a file that cannot be read, whoever runs the test.
        const QString path = readable ? writeFile("scan.pdf", "x", size) : files.path();
        BannerPresenter::clearHistory();
        attach(2, path);
        QCOMPARE(details->documentRows().size(), banner.isEmpty() ? 1 : 0);
        QCOMPARE(lastBanner(), banner.isEmpty() ? QString("<none>") : banner);
    }

    void cameraAbsentShowsTheAlert()
    {
        showDetails();
        sources->camera = false;
        // The answer is queued before the picker is asked for, so the alert finds it waiting and
        // the test does not stall on it.
        AlertPresenter::setNextAnswer("Okay");
        details->presentPicker(0, nullptr);
        QCOMPARE(AlertPresenter::presentedAlerts().value(0).title, QString("Camera Unavailable"));
        // The camera source must not be consulted at all once it has said that there is no camera.
        QCOMPARE(sources->asked, 0);
        QVERIFY(details->documentRows().isEmpty());
    }

    void sheetOffersThreeSourcesAndCancel()
    {
        showDetails();
        sources->next = {QImage(), writeFile("id.pdf", "pdf"), QString()};
        child<QPushButton>(details, "btnUploadDocument")->click();
        // No answer is queued in this test, so the sheet stays open and can be looked into.
        AlertController* alert = AlertPresenter::currentAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), QString("Select"));
        auto* sheet = qobject_cast<ActionSheetTableViewController*>(alert->contentViewController());
        QVERIFY(sheet);
        // The order of these titles gives the source numbers used by attach and presentPicker;
        // moving a title would change what 0, 1 and 2 mean.
        QCOMPARE(sheet->labelTexts, QStringList({"Camera", "Photo Library", "Document"}));
        QCOMPARE(alert->actions().value(0).title, QString("Cancel"));
        // Row 2 is the document source, which answers with the id.pdf prepared above. The document
        // row may come only after the sheet has closed, so its count is waited for.
        sheet->didSelectRow(sheet->tableView(), IndexPath{0, 2});
        QTRY_COMPARE(details->documentRows().size(), 1);
    }
};

QTEST_MAIN(TestAddressDetailsSteps)
#include "tst_addressdetailssteps.moc"
