/*
 * Tests the date picker that slides up as a sheet from the bottom of its presenter, both through
 * the shared picker and through one made for a single showing. A fixed clock and a fixed phone
 * profile make the wheel's own date and the sheet's size predictable. Tests show a picker, turn
 * wheels or click its buttons, then look at Calls, where the callbacks note their names, their
 * order and whether the sheet was still up. The shared picker outlives the single tests, so
 * several of them check that nothing of one showing leaks into the next.
 */
#include "PickerTestSupport.h"

#include "Base/Clock.h"
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/Localization.h"
#include "Platform/AnimationSettings.h"
#include "Platform/DimmingView.h"
#include "Platform/ViewController.h"
#include "UI/DatePickerViewController.h"
#include "UI/SafeArea.h"
#include "UI/SlideInPresentationController.h"

#include <QPointer>
#include <QtTest>

using PickerTestSupport::flushDeletes;
using PickerTestSupport::turnWheel;

// Lets the mode travel through QVariant, which the columns of a data-driven test need.
Q_DECLARE_METATYPE(DatePickerMode)

namespace {
// The fixed clock returns this moment, so expected values such as "Today" and the date a year ago
// are worked out from it.
const QDateTime now(QDate(2024, 5, 20), QTime(10, 30));

struct Calls {
    // One entry per callback in the order of the calls: the name, followed by "shown" or "gone"
    // for the state of the sheet at that moment.
    QStringList order;
    QDateTime picked;
};
} // namespace

class TestDatePicker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void initialDate_data();
    void initialDate();
    void doneReportsTheWheelThenCompletesAfterClosing();
    void cancelAndDimmingCallNothing_data();
    void cancelAndDimmingCallNothing();
    void turnPastTheMaximumSpringsBack();
    void sheetSizeAndSafeAreaStrip();
    void styleReplacesTheCallersLook();
    void madePickerGoesAfterItsShowingAndClearsTheShared();
    void presentCompletionRunsBeforeTheSheetIsIn();
    void presenterDestroyedWhileShowingThenNextShowWorks();

private:
    DatePickerViewController::DoneAction recordDone();
    DatePickerViewController::Completion record(const QString& name);

    std::unique_ptr<ViewController> m_root;
    Calls m_calls;
};

void TestDatePicker::initTestCase()
{
    DeviceGlobals::setOverride(DeviceProfile::phone);
    QVERIFY(LocalizationParam::shared().loadLocalization());
    Clock::setOverride([]() { return now; });
}

void TestDatePicker::cleanupTestCase()
{
    Clock::setOverride({});
}

void TestDatePicker::init()
{
    AnimationSettings::setAnimationsEnabled(false);
    m_calls = Calls();
    m_root = std::make_unique<ViewController>();
    m_root->resize(375, 812);
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
}

void TestDatePicker::cleanup()
{
    m_root.reset();
    flushDeletes();
    // Undone here and not in the test that sets it, because a failed check returns from the test
    // early and would skip the reset.
    SafeArea::setBottomInsetOverride(std::nullopt);
    AnimationSettings::setAnimationsEnabled(true);
}

DatePickerViewController::DoneAction TestDatePicker::recordDone()
{
    return [this](const QDateTime& date) {
        m_calls.order << QStringLiteral("done%1").arg(m_root->presentedViewController() ? " shown" : " gone");
        m_calls.picked = date;
    };
}

DatePickerViewController::Completion TestDatePicker::record(const QString& name)
{
    // The name is copied into the callback, because the caller's temporary string is gone long
    // before the picker closes.
    return [this, name]() { m_calls.order << name + (m_root->presentedViewController() ? " shown" : " gone"); };
}

void TestDatePicker::initialDate_data()
{
    QTest::addColumn<QDateTime>("initial");
    QTest::addColumn<QDateTime>("minimum");
    QTest::addColumn<QDateTime>("maximum");
    QTest::addColumn<DatePickerMode>("mode");
    QTest::addColumn<QDateTime>("shown");
    QTest::addColumn<QStringList>("titles");

    const QDateTime yearAgo = now.addYears(-1);
    const QDateTime none;
    // With no initial date the wheel starts from the clock, May 20 2024, which is past the maximum
    // and so falls back to May 20 2023.
    QTest::newRow("birth date: own date kept within the maximum")
        << none << none << yearAgo << DatePickerMode::date << yearAgo << QStringList{"May", "20", "2023"};
    QTest::newRow("birth date with an initial date")
        << QDateTime(QDate(1990, 2, 14), QTime(10, 30)) << none << yearAgo << DatePickerMode::date
        << QDateTime(QDate(1990, 2, 14), QTime(10, 30)) << QStringList{"February", "14", "1990"};
    // Here the clock lies before the minimum, so the wheel rises to it. Minutes are padded to two
    // digits and hours are not: 9:05 gives "9" and "05".
    QTest::newRow("minimum without initial")
        << none << QDateTime(QDate(2024, 6, 1), QTime(9, 5)) << none << DatePickerMode::dateAndTime
        << QDateTime(QDate(2024, 6, 1), QTime(9, 5)) << QStringList{"Sat Jun 1", "9", "05", "AM"};
    QTest::newRow("nothing given: the wheel's own date")
        << none << none << none << DatePickerMode::dateAndTime << now << QStringList{"Today", "10", "30", "AM"};
    QTest::newRow("time mode") << QDateTime(QDate(2024, 5, 20), QTime(18, 45)) << none << none << DatePickerMode::time
                               << QDateTime(QDate(2024, 5, 20), QTime(18, 45)) << QStringList{"6", "45", "PM"};
    QTest::newRow("initial past the maximum")
        << now << none << yearAgo << DatePickerMode::date << yearAgo << QStringList{"May", "20", "2023"};
}

void TestDatePicker::initialDate()
{
    QFETCH(QDateTime, initial);
    QFETCH(QDateTime, minimum);
    QFETCH(QDateTime, maximum);
    QFETCH(DatePickerMode, mode);
    QFETCH(QDateTime, shown);
    QFETCH(QStringList, titles);

    // The maximum is passed before the minimum, the reverse of the data columns. Both are
    // QDateTime, so a swap would compile unnoticed.
    DatePickerViewController::showDatePicker(initial, maximum, minimum, mode, recordDone(), false, nullptr,
                                             m_root.get());
    DatePickerViewController* picker = DatePickerViewController::shared();
    DatePickerWheel* wheel = picker->datePicker();
    QVERIFY(wheel && wheel->isVisible());
    QCOMPARE(wheel->datePickerMode(), mode);
    QCOMPARE(wheel->preferredDatePickerStyle(), DatePickerStyle::wheels);
    QCOMPARE(wheel->date(), shown);
    QCOMPARE(wheel->pickerView()->selectedTitles(), titles);

    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    QCOMPARE(m_calls.picked, shown);
}

void TestDatePicker::doneReportsTheWheelThenCompletesAfterClosing()
{
    DatePickerViewController::showDatePicker(QDateTime(QDate(2024, 1, 10), QTime(8, 0)), QDateTime(), QDateTime(),
                                             DatePickerMode::date, recordDone(), true, nullptr, m_root.get(),
                                             record("dismissDone"), record("presented"));
    DatePickerViewController* picker = DatePickerViewController::shared();
    QCOMPARE(picker->sender(), nullptr);
    // The user turns the day to the 12th.
    turnWheel(picker->datePicker()->pickerView(), 1, 11);
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    // Only the day was turned, from row 9 to row 11, as rows count from 0. The date wheel has no
    // column for the time, yet 8:00 comes back unchanged.
    QCOMPARE(m_calls.picked, QDateTime(QDate(2024, 1, 12), QTime(8, 0)));
    // The done callback runs while the sheet is still up, the dismiss callback only after it has
    // gone. With animations off the whole chain ends within the click.
    QCOMPARE(m_calls.order, QStringList({"presented shown", "done shown", "dismissDone gone"}));
    QVERIFY(!picker->vc());
    QVERIFY(!picker->initialSelection());
    QVERIFY(!picker->animated());
    QVERIFY(!picker->parentWidget());
}

void TestDatePicker::cancelAndDimmingCallNothing_data()
{
    QTest::addColumn<bool>("byDimming");
    QTest::newRow("Cancel") << false;
    QTest::newRow("click on the dimming") << true;
}

void TestDatePicker::cancelAndDimmingCallNothing()
{
    QFETCH(bool, byDimming);
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, m_root.get(), record("dismissDone"));
    DatePickerViewController* picker = DatePickerViewController::shared();
    // A QPointer, so that the sheet's deletion can be seen after flushDeletes; closing alone need
    // not have destroyed it yet.
    QPointer<ViewController> sheet = picker->vc();
    if (byDimming) {
        auto* controller = dynamic_cast<SlideInPresentationController*>(sheet->modalPresentation().get());
        // The point must lie outside the sheet: its top is at 812 - 260 = 552, so y 100 hits the
        // bare dimming.
        QTest::mouseClick(controller->dimmingView(), Qt::LeftButton, {}, QPoint(100, 100));
    } else {
        QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);
    }
    QCOMPARE(m_root->presentedViewController(), nullptr);
    QVERIFY(m_calls.order.isEmpty());
    // Either way the picker has left its sheet, and the next showing starts clean.
    QVERIFY(!picker->vc());
    QVERIFY(!picker->parentWidget());
    flushDeletes();
    QVERIFY(!sheet);
    QCOMPARE(DatePickerViewController::shared(), picker);

    DatePickerViewController::showDatePicker(QDateTime(), QDateTime(), QDateTime(), DatePickerMode::date, recordDone(),
                                             false, nullptr, m_root.get());
    QCOMPARE(picker->datePicker()->date(), now);
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    // The first showing had a dismiss callback and this one has none; a leftover would add a
    // second entry here.
    QCOMPARE(m_calls.order, QStringList{"done shown"});
}

void TestDatePicker::turnPastTheMaximumSpringsBack()
{
    const QDateTime maximum(QDate(2024, 3, 15), QTime(10, 30));
    DatePickerViewController::showDatePicker(QDateTime(QDate(2024, 2, 10), QTime(10, 30)), maximum, QDateTime(),
                                             DatePickerMode::date, recordDone(), false, nullptr, m_root.get());
    DatePickerViewController* picker = DatePickerViewController::shared();
    PickerView* wheel = picker->datePicker()->pickerView();
    // Month to April: past the maximum, so the wheel goes back to it.
    turnWheel(wheel, 0, 3);
    // April 10 lies past March 15, so row 3 never stays selected and turnWheel goes on until its
    // limit of 40 clicks. The wheel and the date must then agree on the maximum.
    QCOMPARE(picker->datePicker()->date(), maximum);
    QCOMPARE(wheel->selectedTitles(), QStringList({"March", "15", "2024"}));
    // The 31st of February becomes the 29th (2024 is a leap year).
    picker->datePicker()->setDate(QDateTime(QDate(2024, 1, 31), QTime(10, 30)));
    // Only the month is moved, from row 0 to row 1; the day gives way to the length of the new
    // month, and the time stays.
    turnWheel(wheel, 0, 1);
    QCOMPARE(picker->datePicker()->date(), QDateTime(QDate(2024, 2, 29), QTime(10, 30)));
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    QCOMPARE(m_calls.picked, QDateTime(QDate(2024, 2, 29), QTime(10, 30)));
}

void TestDatePicker::sheetSizeAndSafeAreaStrip()
{
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, m_root.get());
    DatePickerViewController* picker = DatePickerViewController::shared();
    // The 260 point sheet sits at the bottom of the window: 812 - 260 = 552.
    QCOMPARE(picker->vc()->geometry(), QRect(0, 552, 375, 260));
    QCOMPARE(picker->geometry(), QRect(0, 0, 375, 260));
    QVERIFY(!picker->vc()->findChild<QWidget*>("viewBottomSafeArea"));
    QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);

    SafeArea::setBottomInsetOverride(34);
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, m_root.get());
    // The inset makes the sheet taller: 260 + 34 = 294, so its top moves up to 812 - 294 = 518.
    // The strip fills the added part, y 260 to 293 within the sheet.
    QCOMPARE(picker->vc()->geometry(), QRect(0, 518, 375, 294));
    auto* strip = picker->vc()->findChild<QWidget*>("viewBottomSafeArea");
    QVERIFY(strip);
    QCOMPARE(strip->geometry(), QRect(0, 260, 375, 34));
    QCOMPARE(strip->palette().color(QPalette::Window), QColor(Qt::white));
    QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);
}

void TestDatePicker::styleReplacesTheCallersLook()
{
    QPointer<DatePickerViewController> picker = DatePickerViewController::makeDatePicker(
        now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false, nullptr);
    // Set between making and presenting, the moment at which a caller could style the picker;
    // presenting must put the fixed look over it.
    picker->lblTitleColor = Qt::green;
    picker->btnDoneTitle = QString("Go");
    picker->presentDatePicker(m_root.get());
    QCOMPARE(picker->lblTitle()->text(), localizedString("Select"));
    QCOMPARE(picker->lblTitle()->palette().color(QPalette::WindowText), UIColor::customBlue());
    QCOMPARE(picker->btnDone()->text(), localizedString("Done"));
    QCOMPARE(picker->btnCancel()->text(), localizedString("Cancel"));
    QVERIFY(picker->btnCancel()->styleSheet().contains(UIColor::customSubtitle().name(QColor::HexArgb)));
    QVERIFY(picker->btnDone()->styleSheet().contains(UIColor::customBlue().name(QColor::HexArgb)));
    // Once presented the title fields are let go; the buttons keep what they show.
    QVERIFY(!picker->btnDoneTitle);
    QVERIFY(!picker->btnCancelTitle);
    QTest::mouseClick(picker->btnCancel(), Qt::LeftButton);
}

void TestDatePicker::madePickerGoesAfterItsShowingAndClearsTheShared()
{
    // The shared picker is left holding a sheet that never closed through its buttons.
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, m_root.get());
    DatePickerViewController* shared = DatePickerViewController::shared();
    m_root->dismiss(false);

    QPointer<DatePickerViewController> made = DatePickerViewController::makeDatePicker(
        QDateTime(QDate(2000, 1, 1), QTime(0, 0)), now, QDateTime(), DatePickerMode::date, recordDone(), false, nullptr,
        record("dismissDone"));
    QVERIFY(made != shared);
    made->presentDatePicker(m_root.get());
    QTest::mouseClick(made->btnDone(), Qt::LeftButton);
    QCOMPARE(m_calls.picked, QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    QCOMPARE(m_calls.order, QStringList({"done shown", "dismissDone gone"}));
    // The made picker must be gone once the posted deletions have run, whereas the shared one
    // stays for later showings.
    flushDeletes();
    QVERIFY(!made);
    // By now the shared picker must have dropped its stale sheet as well, although that sheet was
    // closed from outside.
    QVERIFY(!shared->vc());
}

void TestDatePicker::presentCompletionRunsBeforeTheSheetIsIn()
{
    // Overrides init for this test, as without animation there is no moment at which the sheet is
    // presented but not yet in place. The next init turns animations off again.
    AnimationSettings::setAnimationsEnabled(true);
    QRect frameAtCompletion;
    DatePickerViewController::showDatePicker(
        now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), true, nullptr, m_root.get(), {},
        [&frameAtCompletion]() { frameAtCompletion = DatePickerViewController::shared()->vc()->geometry(); });
    DatePickerViewController* picker = DatePickerViewController::shared();
    // y 812 is just below the 812 point window, so the sheet was still fully outside when the
    // completion ran; it then slides up by 260 points to 552.
    QCOMPARE(frameAtCompletion.y(), 812);
    QTRY_COMPARE(picker->vc()->geometry(), QRect(0, 552, 375, 260));
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    QTRY_VERIFY(!picker->vc());
}

void TestDatePicker::presenterDestroyedWhileShowingThenNextShowWorks()
{
    auto* screen = new ViewController(m_root.get());
    screen->setGeometry(m_root->rect());
    screen->show();
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, screen, record("dismissDone"));
    QPointer<DatePickerViewController> picker = DatePickerViewController::shared();
    QPointer<ViewController> sheet = picker->vc();
    // Deleting the presenter takes the sheet with it. The shared picker, which sits in that sheet,
    // must survive and forget the sheet.
    delete screen;
    flushDeletes();
    QVERIFY(!sheet);
    QVERIFY(picker);
    QVERIFY(!picker->vc());

    DatePickerViewController::showDatePicker(QDateTime(QDate(2021, 7, 4), QTime(12, 0)), QDateTime(), QDateTime(),
                                             DatePickerMode::date, recordDone(), false, nullptr, m_root.get());
    QCOMPARE(DatePickerViewController::shared(), picker.data());
    QVERIFY(picker->isVisible());
    QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
    QCOMPARE(m_calls.picked, QDateTime(QDate(2021, 7, 4), QTime(12, 0)));
    // No "dismissDone" here: the callback of the showing that was cut off must neither have run at
    // the time nor be kept for this one.
    QCOMPARE(m_calls.order, QStringList{"done shown"});

    // Even a window destroyed with its sheet up leaves a working shared picker.
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, m_root.get());
    m_root.reset();
    // m_root is empty here and the recorders read through it, so no callback may run before the
    // new root is made.
    flushDeletes();
    m_root = std::make_unique<ViewController>();
    m_root->resize(375, 812);
    m_root->show();
    DatePickerViewController::showDatePicker(now, QDateTime(), QDateTime(), DatePickerMode::date, recordDone(), false,
                                             nullptr, m_root.get());
    QVERIFY(DatePickerViewController::shared()->isVisible());
    QTest::mouseClick(DatePickerViewController::shared()->btnCancel(), Qt::LeftButton);
}

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
