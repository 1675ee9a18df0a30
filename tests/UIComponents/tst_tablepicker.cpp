/*
 * Drives the table picker, a searchable dialog whose rows are marked by tapping, and checks marks,
 * reported ids, search, appearance and height. open() builds a picker from the storyboard, fills
 * in its public fields and presents it on the root window; tap() then acts on rows by title, while
 * marked() and shownTitles() read the table back. The Done callback stores the ids in m_reported
 * and counts calls in m_reports. Marks are thus checked twice: as titles in table order and as ids
 * in the order reported.
 */
#include "PickerTestSupport.h"

#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/AnimationSettings.h"
#include "Platform/ViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/TablePickerViewController.h"
#include "UI/popupTblViewCell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using PickerTestSupport::flushDeletes;

namespace {
// Builds a model the way the dialog expects its data, from a map with the keys "id" and "value".
DropDownModel entry(const QString& id, const QString& title)
{
    return DropDownModel(QVariantMap{{"id", id}, {"value", title}});
}

// Ids count from 1 while list positions count from 0, so "Other" has id "6" but is natures.at(5).
// Two titles contain "abc", in different case and position, for the search test.
const QList<DropDownModel> natures{entry("1", "Assault"),     entry("2", "ABC Road blockade"), entry("3", "Theft"),
                                   entry("4", "Xabcx fraud"), entry("5", "Land dispute"),      entry("6", "Other")};
} // namespace

class TestTablePicker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selection_data();
    void selection();
    void searchKeepsHiddenMarks();
    void everythingRowExcludesTheOthers();
    void cancelNeverReports();
    void looks();
    void heightFollowsContentUntilTheScreenIsFull();

private:
    TablePickerViewController* open(const QList<DropDownModel>& rows, const QStringList& selected,
                                    TablePickerSelectionType type = TablePickerSelectionType::multiple);
    void tap(TablePickerViewController* picker, const QString& title);
    QStringList marked(TablePickerViewController* picker);
    QStringList shownTitles(TablePickerViewController* picker);

    std::unique_ptr<ViewController> m_root;
    int m_reports = 0;
    QStringList m_reported;
};

void TestTablePicker::initTestCase()
{
    DeviceGlobals::setOverride(DeviceProfile::phone);
    QVERIFY(LocalizationParam::shared().loadLocalization());
    // Raw value 1 maps to multiple, and an unknown number gives an empty optional. The data-driven
    // test dereferences this result without checking, so its rows must use known values.
    QCOMPARE(tablePickerSelectionTypeFromRawValue(1), std::optional(TablePickerSelectionType::multiple));
    QCOMPARE(tablePickerSelectionTypeFromRawValue(7), std::nullopt);
}

void TestTablePicker::init()
{
    AnimationSettings::setAnimationsEnabled(false);
    // Both report members outlive a test, so they are cleared here; otherwise a test that expects
    // no report could see an old one.
    m_reports = 0;
    m_reported.clear();
    m_root = std::make_unique<ViewController>();
    m_root->resize(375, 812);
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
}

void TestTablePicker::cleanup()
{
    m_root.reset();
    flushDeletes();
    AnimationSettings::setAnimationsEnabled(true);
}

// The fields are set before present() so that the dialog comes up with its rows and marks in
// place. The returned pointer is not owned by the caller: once the dialog is dismissed, its
// deletion follows.
TablePickerViewController* TestTablePicker::open(const QList<DropDownModel>& rows, const QStringList& selected,
                                                 TablePickerSelectionType type)
{
    auto* picker = instantiateFromStoryboard<TablePickerViewController>(AppStoryboard::tablePicker);
    picker->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    picker->strHeaderTitle = localizedString("Nature of Grievance");
    picker->selectionType = type;
    picker->arrayData = rows;
    picker->arraySelectionIds = selected;
    picker->tablePickerDoneAction1 = [this](const QStringList& ids) {
        // Counts as well as stores, so that a second report with the same ids would still be
        // noticed.
        ++m_reports;
        m_reported = ids;
    };
    m_root->present(picker, false);
    // Lets queued layout work run before a test asks for cells or sizes.
    QCoreApplication::processEvents();
    return picker;
}

// Rows are found by title because a search changes their numbers. Cells are looked up anew on each
// call, so no pointer is kept across a change of the table.
void TestTablePicker::tap(TablePickerViewController* picker, const QString& title)
{
    QCoreApplication::processEvents();
    for (int row = 0; row < picker->pickerTableView->numberOfRows(0); ++row) {
        auto* cell = qobject_cast<popupTblViewCell*>(picker->pickerTableView->cellForRow(IndexPath{0, row}));
        if (cell && cell->lblTitle->text() == title) {
            QTest::mouseClick(cell, Qt::LeftButton);
            return;
        }
    }
    // A title that is not shown fails the test, so a mistyped or filtered row cannot pass for a
    // tap without effect.
    QFAIL(qPrintable("no row " + title));
}

// Goes by the image a cell displays, not by the picker's list of ids, so it tests what the user
// sees. Titles come back in table order, whatever order they were marked in.
QStringList TestTablePicker::marked(TablePickerViewController* picker)
{
    QStringList titles;
    for (int row = 0; row < picker->pickerTableView->numberOfRows(0); ++row) {
        auto* cell = qobject_cast<popupTblViewCell*>(picker->pickerTableView->cellForRow(IndexPath{0, row}));
        if (cell->selectionImageName() == "ic_sign_up_check_selected")
            titles << cell->lblTitle->text();
    }
    return titles;
}

QStringList TestTablePicker::shownTitles(TablePickerViewController* picker)
{
    QStringList titles;
    for (int row = 0; row < picker->pickerTableView->numberOfRows(0); ++row)
        titles << qobject_cast<popupTblViewCell*>(picker->pickerTableView->cellForRow(IndexPath{0, row}))
                      ->lblTitle->text();
    return titles;
}

void TestTablePicker::selection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("preselected");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QStringList>("markedTitles");
    QTest::addColumn<QStringList>("reported");

    // The marks read in table order, but the ids come back in the order they were given: "3"
    // before "1".
    QTest::newRow("two preselected, Done at once")
        << 1 << QStringList{"3", "1"} << QStringList{} << QStringList{"Assault", "Theft"} << QStringList{"3", "1"};
    // Newly marked ids are appended, so the report follows the taps: "6", "1", "3".
    QTest::newRow("marking order") << 1 << QStringList{} << QStringList{"Other", "Assault", "Theft"}
                                   << QStringList{"Assault", "Theft", "Other"} << QStringList{"6", "1", "3"};
    // "Theft" joins the preselected "1", then the tap on "Assault" takes "1" out again, leaving
    // "3".
    QTest::newRow("tap again unmarks") << 1 << QStringList{"1"} << QStringList{"Theft", "Assault"}
                                       << QStringList{"Theft"} << QStringList{"3"};
    // Id "99" belongs to no row, so no mark is visible for it, yet it survives the tap and is
    // reported ahead of "3".
    QTest::newRow("unknown ids are kept")
        << 1 << QStringList{"99"} << QStringList{"Theft"} << QStringList{"Theft"} << QStringList{"99", "3"};
    // Type 0 is the single mode, in which a new mark pushes out the old one.
    QTest::newRow("single replaces") << 0 << QStringList{"1"} << QStringList{"Theft"} << QStringList{"Theft"}
                                     << QStringList{"3"};
    // Tapping the marked row again does not clear it; single mode differs from multiple mode in
    // this.
    QTest::newRow("single keeps a marked row")
        << 0 << QStringList{"3"} << QStringList{"Theft"} << QStringList{"Theft"} << QStringList{"3"};
    QTest::newRow("single from nothing") << 0 << QStringList{} << QStringList{"Other", "Land dispute"}
                                         << QStringList{"Land dispute"} << QStringList{"5"};
}

void TestTablePicker::selection()
{
    QFETCH(int, type);
    QFETCH(QStringList, preselected);
    QFETCH(QStringList, taps);
    QFETCH(QStringList, markedTitles);
    QFETCH(QStringList, reported);

    TablePickerViewController* picker = open(natures, preselected, *tablePickerSelectionTypeFromRawValue(type));
    for (const QString& title : taps)
        tap(picker, title);
    // Read before Done is clicked, as the dialog and its table go away afterwards.
    QCOMPARE(marked(picker), markedTitles);
    // Lets the last check see that the dismissed dialog is really deleted once the posted events
    // are flushed.
    QPointer<TablePickerViewController> guard(picker);
    QTest::mouseClick(picker->doneBtn, Qt::LeftButton);
    QCOMPARE(m_reports, 1);
    QCOMPARE(m_reported, reported);
    QCOMPARE(m_root->presentedViewController(), nullptr);
    flushDeletes();
    QVERIFY(!guard);
}

void TestTablePicker::searchKeepsHiddenMarks()
{
    TablePickerViewController* picker = open(natures, {"1"});
    // The full list is held apart from the shown rows, which is what lets a search be widened
    // again.
    QCOMPARE(picker->origanlArrayData.size(), natures.size());
    // Typed key by key, so the filter runs on the way to "abc" too. It ignores case and matches
    // inside words, which is why "Xabcx fraud" stays.
    QTest::keyClicks(picker->txtSearch, "abc");
    QCOMPARE(shownTitles(picker), QStringList({"ABC Road blockade", "Xabcx fraud"}));
    // Marks a row while the marked "Assault" is filtered out; the hidden mark must not be lost.
    tap(picker, "Xabcx fraud");
    // Blanks around the text do not count; only blanks show everything.
    picker->txtSearch->setText("  ABC \n");
    QCOMPARE(shownTitles(picker), QStringList({"ABC Road blockade", "Xabcx fraud"}));
    picker->txtSearch->setText("   ");
    QCOMPARE(shownTitles(picker).size(), natures.size());
    // No match gives an empty table, unlike blanks, which count as no search.
    picker->txtSearch->setText("zzz");
    QVERIFY(shownTitles(picker).isEmpty());
    picker->txtSearch->clear();
    QCOMPARE(shownTitles(picker).size(), natures.size());
    QCOMPARE(marked(picker), QStringList({"Assault", "Xabcx fraud"}));

    // The only row left showing is unmarked, so the report below, "1" and "4", consists entirely
    // of hidden marks.
    picker->txtSearch->setText("theft");
    QTest::mouseClick(picker->doneBtn, Qt::LeftButton);
    QCOMPARE(m_reported, QStringList({"1", "4"}));
}

void TestTablePicker::everythingRowExcludesTheOthers()
{
    // Set up without open() because selectToDeselectAllRow has to be filled in before the dialog
    // is presented.
    auto* picker = instantiateFromStoryboard<TablePickerViewController>(AppStoryboard::tablePicker);
    picker->arrayData = natures;
    picker->selectionType = TablePickerSelectionType::multiple;
    picker->arraySelectionIds = {"1", "3"};
    picker->selectToDeselectAllRow = natures.at(5);
    picker->tablePickerDoneAction1 = [this](const QStringList& ids) { m_reported = ids; };
    m_root->present(picker, false);

    // Tapping the special row drops the preselected "1" and "3".
    tap(picker, "Other");
    QCOMPARE(marked(picker), QStringList{"Other"});
    QCoreApplication::processEvents();
    // Row 2 is "Theft". While "Other" is marked, the remaining rows turn to the subtitle colour to
    // show that they are out of use.
    auto* theft = qobject_cast<popupTblViewCell*>(picker->pickerTableView->cellForRow(IndexPath{0, 2}));
    QCOMPARE(theft->lblTitle->palette().color(QPalette::WindowText), UIColor::customSubtitle());
    // A tap on such a row changes nothing; "Other" has to be unmarked first.
    tap(picker, "Theft");
    QCOMPARE(marked(picker), QStringList{"Other"});
    tap(picker, "Other");
    QVERIFY(marked(picker).isEmpty());
    // With "Other" unmarked, ordinary rows can be marked again. The earlier marks do not return,
    // so "3" is reported alone.
    tap(picker, "Theft");
    QCOMPARE(marked(picker), QStringList{"Theft"});
    // Row 0 is "Assault", which nobody tapped since, so its normal colour shows that the other
    // rows were restored too.
    theft = qobject_cast<popupTblViewCell*>(picker->pickerTableView->cellForRow(IndexPath{0, 0}));
    QCOMPARE(theft->lblTitle->palette().color(QPalette::WindowText), UIColor::customBlack());
    QTest::mouseClick(picker->doneBtn, Qt::LeftButton);
    QCOMPARE(m_reported, QStringList{"3"});
}

void TestTablePicker::cancelNeverReports()
{
    TablePickerViewController* picker = open(natures, {"1"});
    tap(picker, "Theft");
    // Unmarks the preselected row, so both an added and a removed mark are pending when Cancel
    // throws them away.
    tap(picker, "Assault");
    QTest::mouseClick(picker->cancelBtn, Qt::LeftButton);
    QCOMPARE(m_reports, 0);
    QCOMPARE(m_root->presentedViewController(), nullptr);
}

void TestTablePicker::looks()
{
    TablePickerViewController* picker = open(natures, {});
    // The picker itself covers the whole screen; the visible dialog is viewMain inside it.
    QCOMPARE(picker->geometry(), m_root->rect());
    QCOMPARE(picker->headerLbl->text(), localizedString("Nature of Grievance"));
    QCOMPARE(picker->headerLbl->font(), UIFont::regularMediumFont());
    QVERIFY(picker->headerLblView->styleSheet().contains(UIColor::customBlue().name(QColor::HexArgb)));
    QCOMPARE(picker->cancelBtn->text(), localizedString("Cancel"));
    QCOMPARE(picker->doneBtn->text(), localizedString("Done"));
    QCOMPARE(picker->txtSearch->placeholderText(), localizedString("Search"));
    QVERIFY(picker->txtSearch->isClearButtonEnabled());
    auto* cell = qobject_cast<popupTblViewCell*>(picker->pickerTableView->cellForRow(IndexPath{0, 0}));
    QCOMPARE(cell->lblTitle->font(), UIFont::regularValueFont());
    QCOMPARE(cell->lblTitle->palette().color(QPalette::WindowText), UIColor::customBlack());
    QCOMPARE(cell->selectionImageName(), QString("ic_sign_up_check_deselected"));
    // The name alone does not prove that the image was found, so the loaded pixmap must have a
    // size.
    QVERIFY(cell->imgSelection->pixmap().toImage().width() > 0);
    // The dialog sits centred, clear of the screen's edges.
    QCOMPARE(picker->viewMain->width(), 335);
    QCOMPARE(picker->viewMain->x(), 20);
    QTest::mouseClick(picker->cancelBtn, Qt::LeftButton);
}

void TestTablePicker::heightFollowsContentUntilTheScreenIsFull()
{
    // Fixed part: header 50 + buttons 40 + 20 + search strip 45.
    const int fixed = 155;
    TablePickerViewController* picker = open(natures.mid(0, 3), {});
    int content = 0;
    // Heights are asked for at the dialog's width of 335, since a title may wrap. The three short
    // titles take 50 each, 150 together, which makes the dialog 155 + 150 = 305 high.
    for (int row = 0; row < 3; ++row)
        content += picker->pickerTableView->cellForRow(IndexPath{0, row})->heightForWidth(335);
    QCOMPARE(content, 150);
    QCOMPARE(picker->roundRectViewHeight(), fixed + content);
    QCOMPARE(picker->viewMain->height(), fixed + content);
    // Marking a row must not change the height.
    tap(picker, "Theft");
    QCOMPARE(picker->roundRectViewHeight(), fixed + content);
    // The first dialog is closed so that the root can present the second.
    QTest::mouseClick(picker->cancelBtn, Qt::LeftButton);

    QList<DropDownModel> many;
    for (int i = 0; i < 40; ++i)
        many << entry(QString::number(i), QStringLiteral("Police station %1").arg(i));
    picker = open(many, {});
    QCOMPARE(picker->roundRectViewHeight(), 812 - fixed - 20);
    // Retried because a scroll bar's range is updated during layout, which may come after the
    // dialog is shown.
    QTRY_VERIFY(picker->pickerTableView->verticalScrollBar()->maximum() > 0);
    // Narrowing the search brings the dialog back to its content.
    QTest::keyClicks(picker->txtSearch, "station 3");
    QCOMPARE(shownTitles(picker),
             QStringList({"Police station 3", "Police station 30", "Police station 31", "Police station 32",
                          "Police station 33", "Police station 34", "Police station 35", "Police station 36",
                          "Police station 37", "Police station 38", "Police station 39"}));
    QCOMPARE(picker->roundRectViewHeight(), fixed + 11 * 50);
    QTest::mouseClick(picker->cancelBtn, Qt::LeftButton);
}

QTEST_MAIN(TestTablePicker)
#include "tst_tablepicker.moc"
