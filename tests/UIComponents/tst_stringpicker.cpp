/*
 * Drives the shared string picker through its wheel, buttons and dimming, and checks what it
 * reports and how it is laid out. A showing starts with showPicker(), which takes a type, an
 * initial value, columns of values and a callback. recorder() supplies a callback that writes into
 * m_report, and the tests read that after clicking Done or Cancel. Because the tests share one
 * picker instance, they close a showing before opening the next, and several of them check that
 * the instance has dropped its earlier state.
 */
#include "PickerTestSupport.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DimmingView.h"
#include "Platform/ViewController.h"
#include "UI/PickerView.h"
#include "UI/SafeArea.h"
#include "UI/SlideInPresentationController.h"
#include "UI/StringPickerViewController.h"
#include "UI/ViewHelpers.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
using PickerTestSupport::flushDeletes;
using PickerTestSupport::turnWheel;

// The instance outlives each test's root window, so anything it kept from one showing would be
// visible in the next test.
StringPickerViewController& picker()
{
    return StringPickerViewController::shared();
}

struct Report {
    int calls = 0;
    QList<int> rows;
    QVariant value;
    // Taken inside the callback, since only there can the order of reporting and closing be seen.
    bool sheetStillShown = false;
};
} // namespace

class TestStringPicker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectionAndDone_data();
    void selectionAndDone();
    void doneReportsBeforeClosingThenResets();
    void cancelAndDimmingNeverReport_data();
    void cancelAndDimmingNeverReport();
    void barLiesInsideTheSheet();
    void safeAreaStripUnderTheWheel();
    void endsEditingBeforeShowing();
    void withoutAnyScreenNothingShows();
    void presenterDestroyedWhileShowingThenNextShowWorks();

private:
    std::unique_ptr<ViewController> m_root;
    Report m_report;
    StringPickerViewController::DoneAction recorder();
};

void TestStringPicker::initTestCase()
{
    // Fixes the device profile before any picker is shown, so sizes do not depend on the machine
    // running the tests.
    DeviceGlobals::setOverride(DeviceProfile::phone);
    // The button captions are compared with localizedString(), so the texts are loaded once up
    // front.
    QVERIFY(LocalizationParam::shared().loadLocalization());
}

void TestStringPicker::init()
{
    AnimationSettings::setAnimationsEnabled(false);
    // A fresh Report brings the call count back to 0, which the exact counts in the tests rely on.
    m_report = Report();
    m_root = std::make_unique<ViewController>();
    m_root->setObjectName("root");
    m_root->resize(375, 812);
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
}

void TestStringPicker::cleanup()
{
    m_root.reset();
    flushDeletes();
    // QtTest runs cleanup() even when a check fails midway, so the inset override cannot leak from
    // the safe area test into others.
    SafeArea::setBottomInsetOverride(std::nullopt);
    AnimationSettings::setAnimationsEnabled(true);
}

// The callback writes to members through this, so it stays usable after the test function's locals
// are gone. Counting calls, not just storing the last one, lets a test tell a missing report from
// a double one. A sheet that is still presented but already being dismissed counts as not shown.
StringPickerViewController::DoneAction TestStringPicker::recorder()
{
    return [this](const QList<int>& rows, const QVariant& value) {
        ++m_report.calls;
        m_report.rows = rows;
        m_report.value = value;
        m_report.sheetStillShown =
            m_root->presentedViewController() != nullptr && !m_root->presentedViewController()->isBeingDismissed();
    };
}

void TestStringPicker::selectionAndDone_data()
{
    QTest::addColumn<QList<QVariantList>>("columns");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<int>("type");
    // Space-separated steps, carried out from left to right; order matters once there are two
    // columns.
    QTest::addColumn<QString>("turns"); // "component:row ..."
    QTest::addColumn<QList<int>>("wheelRows");
    QTest::addColumn<QList<int>>("reportedRows");
    QTest::addColumn<QVariant>("reportedValue");

    const QVariantList genders{"Select", "Male", "Female", "Transgender"};
    const QVariantList numbers{10, 20, 30, 40};
    QTest::newRow("Select shows row 0") << QList<QVariantList>{genders} << QVariant("Select") << 0 << ""
                                        << QList<int>{0} << QList<int>{0} << QVariant("Select");
    QTest::newRow("initial text") << QList<QVariantList>{genders} << QVariant("Female") << 0 << "" << QList<int>{2}
                                  << QList<int>{2} << QVariant("Female");
    // A text that matches no row falls back to row 0, and the value reported is that row's
    // "Select", not the unmatched "Other".
    QTest::newRow("no match in text selects row 0") << QList<QVariantList>{genders} << QVariant("Other") << 0 << ""
                                                    << QList<int>{0} << QList<int>{0} << QVariant("Select");
    // Without an initial value or a turn, row 0 is still reported, but the value stays an invalid
    // QVariant. A caller can thus tell an untouched wheel from a choice of the first row.
    QTest::newRow("no initial reports no value")
        << QList<QVariantList>{genders} << QVariant() << 0 << "" << QList<int>{0} << QList<int>{0} << QVariant();
    // After a turn the value is expected as text, "40", although the column holds the number 40.
    QTest::newRow("turn to row 3 of numbers")
        << QList<QVariantList>{numbers} << QVariant() << 0 << "0:3" << QList<int>{3} << QList<int>{3} << QVariant("40");
    QTest::newRow("turned text") << QList<QVariantList>{genders} << QVariant("Male") << 0 << "0:3" << QList<int>{3}
                                 << QList<int>{3} << QVariant("Transgender");
    // 30 stands at rows 1 and 2, and the search does not stop at the first hit, so row 2 is
    // selected. An untouched initial number comes back as a number.
    QTest::newRow("number initial, last match stands") << QList<QVariantList>{{10, 30, 30, 40}} << QVariant(30) << 0
                                                       << "" << QList<int>{2} << QList<int>{2} << QVariant(30);
    QTest::newRow("text initial over mixed column") << QList<QVariantList>{{10, "20", 30}} << QVariant("20") << 0 << ""
                                                    << QList<int>{1} << QList<int>{1} << QVariant("20");
    // Type 1 is PickerType::multiple. With a single picker "Female" would select row 2; here the
    // wheel stays on row 0 and no value is reported.
    QTest::newRow("multiple ignores the initial") << QList<QVariantList>{genders} << QVariant("Female") << 1 << ""
                                                  << QList<int>{0} << QList<int>{0} << QVariant();
    // Component 1 goes to row 2, then component 0 to row 1. The wheels therefore show rows 1 and
    // 2, but the report holds just the last turn: row 1 and "Male".
    QTest::newRow("two columns: last turn decides")
        << QList<QVariantList>{genders, numbers} << QVariant() << 0 << "1:2 0:1" << QList<int>{1, 2} << QList<int>{1}
        << QVariant("Male");
}

void TestStringPicker::selectionAndDone()
{
    QFETCH(QList<QVariantList>, columns);
    QFETCH(QVariant, initial);
    QFETCH(int, type);
    QFETCH(QString, turns);
    QFETCH(QList<int>, wheelRows);
    QFETCH(QList<int>, reportedRows);
    QFETCH(QVariant, reportedValue);

    // An earlier showing's choice never leaks into this one.
    StringPickerViewController::showPicker(PickerType::single, QVariant("B"), {{"A", "B"}}, {}, false, nullptr,
                                           m_root.get());
    // The first showing has no callback, so Done must cope with an empty one, and the count
    // checked at the end still starts from 0.
    QTest::mouseClick(picker().btnDone(), Qt::LeftButton);

    StringPickerViewController::showPicker(*pickerTypeFromRawValue(type), initial, columns, recorder(), false, nullptr,
                                           m_root.get());
    PickerView* wheel = picker().pickerView();
    QVERIFY(wheel);
    QVERIFY(wheel->isVisible());
    // Each step splits at the colon: "1:2" turns component 1 to row 2.
    for (const QString& turn : turns.split(' ', Qt::SkipEmptyParts))
        turnWheel(wheel, turn.section(':', 0, 0).toInt(), turn.section(':', 1, 1).toInt());
    // The wheels are checked before Done because their rows can differ from the reported ones, as
    // in the two-column case.
    for (int c = 0; c < wheelRows.size(); ++c)
        QCOMPARE(wheel->selectedRow(c), wheelRows[c]);

    QTest::mouseClick(picker().btnDone(), Qt::LeftButton);
    QCOMPARE(m_report.calls, 1);
    QCOMPARE(m_report.rows, reportedRows);
    QCOMPARE(m_report.value, reportedValue);
}

void TestStringPicker::doneReportsBeforeClosingThenResets()
{
    QCOMPARE(pickerTypeFromRawValue(1), std::optional<PickerType>(PickerType::multiple));
    QCOMPARE(pickerTypeFromRawValue(2), std::nullopt);

    // Animations are needed here: without them the sheet would be gone as soon as the click
    // returns, leaving no moment between report and reset to look at.
    AnimationSettings::setAnimationsEnabled(true);
    StringPickerViewController::showPicker(PickerType::single, QVariant("Male"), {{"Select", "Male"}}, recorder(), true,
                                           nullptr, m_root.get());
    // Guarded, because closing the picker deletes the sheet.
    QPointer<ViewController> sheet = picker().vc();
    // Waits for the slide-in to end; a sheet 310 high in a window of 812 rests at y = 502.
    QTRY_COMPARE(sheet->geometry(), QRect(0, 502, 375, 310));
    QTest::mouseClick(picker().btnDone(), Qt::LeftButton);
    // The report is made within the click itself, so no waiting is needed for these two checks.
    QCOMPARE(m_report.calls, 1);
    QVERIFY(m_report.sheetStillShown);
    // Until the sheet has closed the showing stands; then everything is let go.
    QVERIFY(picker().vc());
    QTRY_VERIFY(!picker().vc());
    QVERIFY(picker().arrSource().isEmpty());
    QVERIFY(!picker().hasDoneAction());
    QVERIFY(!picker().initialSelection().isValid());
    QVERIFY(!picker().btnDone());
    QCOMPARE(m_root->presentedViewController(), nullptr);
}

void TestStringPicker::cancelAndDimmingNeverReport_data()
{
    QTest::addColumn<bool>("byDimming");
    QTest::newRow("Cancel") << false;
    QTest::newRow("click on the dimming") << true;
}

void TestStringPicker::cancelAndDimmingNeverReport()
{
    QFETCH(bool, byDimming);
    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"A", "B", "C"}}, recorder(), false,
                                           nullptr, m_root.get());
    // Makes a choice that must be thrown away: neither the report nor the next showing may see row
    // 2.
    turnWheel(picker().pickerView(), 0, 2);
    QPointer<ViewController> sheet = picker().vc();
    if (byDimming) {
        auto* controller = dynamic_cast<SlideInPresentationController*>(sheet->modalPresentation().get());
        QVERIFY(controller);
        // The sheet covers the window from y = 502 down, so (100, 100) is on the dimming.
        QTest::mouseClick(controller->dimmingView(), Qt::LeftButton, {}, QPoint(100, 100));
    } else {
        QTest::mouseClick(picker().btnCancel(), Qt::LeftButton);
    }
    QCOMPARE(m_report.calls, 0);
    QCOMPARE(m_root->presentedViewController(), nullptr);
    // Either way the picker is idle again, so the next showing starts clean.
    QVERIFY(!picker().vc());
    QVERIFY(picker().arrSource().isEmpty());
    QVERIFY(!picker().hasDoneAction());

    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"X", "Y"}}, recorder(), false, nullptr,
                                           m_root.get());
    // The new columns start at row 0, and the invalid value below shows that the earlier turn was
    // forgotten as well.
    QCOMPARE(picker().pickerView()->selectedRow(0), 0);
    QTest::mouseClick(picker().btnDone(), Qt::LeftButton);
    QCOMPARE(m_report.calls, 1);
    QCOMPARE(m_report.rows, QList<int>{0});
    QCOMPARE(m_report.value, QVariant());
}

void TestStringPicker::barLiesInsideTheSheet()
{
    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"A"}}, recorder(), false, nullptr,
                                           m_root.get());
    ViewController* sheet = picker().vc();
    QCOMPARE(sheet->geometry(), QRect(0, 502, 375, 310));
    QWidget* bar = viewWithTag(sheet, StringPickerViewController::viewBtnsTag);
    QWidget* container = viewWithTag(sheet, StringPickerViewController::viewPickerTag);
    QVERIFY(bar && container);
    // A widget's own geometry is relative to its parent, so the bar is mapped into sheet
    // coordinates before the containment check.
    const QRect barInSheet(bar->mapTo(sheet, QPoint(0, 0)), bar->size());
    QVERIFY(sheet->rect().contains(barInSheet));
    // Bar and wheel fill the sheet between them: 50 + 260 = 310.
    QCOMPARE(barInSheet.height(), 50);
    QCOMPARE(picker().pickerView()->height(), 260);

    QPushButton* cancel = picker().btnCancel();
    QPushButton* done = picker().btnDone();
    QCOMPARE(viewTag(cancel), 300);
    QCOMPARE(viewTag(done), 400);
    QCOMPARE(cancel->size(), QSize(80, 40));
    QCOMPARE(done->size(), QSize(80, 40));
    QCOMPARE(cancel->geometry().topLeft(), QPoint(5, 5));
    // QRect::right() is the last pixel inside, one less than left plus width. A 5 pixel margin
    // therefore gives width - 6: in a bar 375 wide, Done covers x = 290 to 369.
    QCOMPARE(done->geometry().right(), bar->width() - 6);
    QCOMPARE(cancel->text(), localizedString("Cancel"));
    QCOMPARE(done->text(), localizedString("Done"));
    // Colours appear in the style sheet as #AARRGGBB, so the comparison includes the alpha part.
    QVERIFY(cancel->styleSheet().contains(UIColor::customSubtitle().name(QColor::HexArgb)));
    QVERIFY(done->styleSheet().contains(UIColor::customBlue().name(QColor::HexArgb)));
    QVERIFY(done->styleSheet().contains("background-color: #00000000"));

    // A click on the top edge of the bar lands on Cancel, never on the dimming.
    const QPoint topOfCancel = cancel->mapTo(m_root.get(), QPoint(40, 1));
    QCOMPARE(m_root->childAt(topOfCancel), cancel);
    // The middle of the bar's top row lies above the buttons, which start 5 pixels down, so this
    // probes the bar itself.
    const QPoint topOfBar = bar->mapTo(m_root.get(), QPoint(bar->width() / 2, 0));
    QVERIFY(!qobject_cast<DimmingView*>(m_root->childAt(topOfBar)));
    QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(40, 1));
    QCOMPARE(m_root->presentedViewController(), nullptr);
    QCOMPARE(m_report.calls, 0);
}

void TestStringPicker::safeAreaStripUnderTheWheel()
{
    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"A"}}, recorder(), false, nullptr,
                                           m_root.get());
    // With no inset override in force the strip is not created at all, rather than created with no
    // height.
    QVERIFY(!picker().vc()->findChild<QWidget*>("viewBottomSafeArea"));
    QTest::mouseClick(picker().btnCancel(), Qt::LeftButton);

    // Set before showPicker() so that the sheet is laid out with it: 310 + 34 = 344 high, starting
    // at y = 468.
    SafeArea::setBottomInsetOverride(34);
    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"A"}}, recorder(), false, nullptr,
                                           m_root.get());
    ViewController* sheet = picker().vc();
    QCOMPARE(sheet->geometry(), QRect(0, 812 - 344, 375, 344));
    auto* strip = sheet->findChild<QWidget*>("viewBottomSafeArea");
    QVERIFY(strip);
    // In sheet coordinates the strip begins right below the bar and wheel, at 310.
    QCOMPARE(strip->geometry(), QRect(0, 310, 375, 34));
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(Qt::white));
    QTest::mouseClick(picker().btnCancel(), Qt::LeftButton);
}

void TestStringPicker::endsEditingBeforeShowing()
{
    auto* field = new QLineEdit(m_root.get());
    field->show();
    // A widget can only hold keyboard focus in the active window, and the focus change may arrive
    // through events, hence the retrying check.
    QApplication::setActiveWindow(m_root.get());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The field is passed as the sender: showing must take the focus from it, and the picker must
    // remember it.
    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"A"}}, recorder(), false, field,
                                           m_root.get());
    QVERIFY(!field->hasFocus());
    QCOMPARE(picker().sender(), field);
    QTest::mouseClick(picker().btnCancel(), Qt::LeftButton);
}

void TestStringPicker::withoutAnyScreenNothingShows()
{
    // Hiding the only window leaves no visible screen to fall back on, as the call below names no
    // presenter.
    m_root->hide();
    // Must be registered before the call. QtTest also fails the test if the message never appears,
    // so this doubles as a check of the early exit.
    QTest::ignoreMessage(QtDebugMsg, "No ViewController to present.");
    StringPickerViewController::showPicker(PickerType::single, QVariant(), {{"A"}}, recorder(), false, nullptr);
    flushDeletes();
    QVERIFY(!picker().vc());
    QCOMPARE(m_report.calls, 0);
}

void TestStringPicker::presenterDestroyedWhileShowingThenNextShowWorks()
{
    // A child screen presents here, so it can be deleted on its own while the root stays for the
    // second showing.
    auto* screen = new ViewController(m_root.get());
    screen->setGeometry(m_root->rect());
    screen->show();
    StringPickerViewController::showPicker(PickerType::single, QVariant("B"), {{"A", "B"}}, recorder(), false, nullptr,
                                           screen);
    QPointer<ViewController> sheet = picker().vc();
    QVERIFY(sheet);
    // Nobody clicks Done or Cancel: the sheet dies with its presenter, and the picker must notice
    // that and clear its pointers instead of keeping dangling ones.
    delete screen;
    flushDeletes();
    QVERIFY(!sheet);
    QVERIFY(!picker().vc());
    QVERIFY(!picker().pickerView());

    StringPickerViewController::showPicker(PickerType::single, QVariant("D"), {{"C", "D"}}, recorder(), false, nullptr,
                                           m_root.get());
    QVERIFY(picker().vc() && picker().vc()->isVisible());
    QTest::mouseClick(picker().btnDone(), Qt::LeftButton);
    QCOMPARE(m_report.calls, 1);
    // "D" is row 1 of the new column. A single report also shows that the interrupted showing did
    // not report late.
    QCOMPARE(m_report.rows, QList<int>{1});
    QCOMPARE(m_report.value, QVariant("D"));
}

QTEST_MAIN(TestStringPicker)
#include "tst_stringpicker.moc"
