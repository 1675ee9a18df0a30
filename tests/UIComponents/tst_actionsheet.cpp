/*
 * Tests an action sheet whose rows come from a table placed inside an alert, on a fresh 375 by 812
 * root window for each test. showSheet wires table, alert and an optional delegate, whose callback
 * records the reported row and whether the sheet was already gone. The tests click a row or the
 * cancel button and then let the event loop run, because the sheet closes and reports later than
 * the tap. Animations are off during a test and on again after it.
 */
#include "PickerTestSupport.h"

#include "Base/ColorPalette.h"
#include "Platform/AlertController.h"
#include "Platform/AlertPresenter.h"
#include "Platform/AnimationSettings.h"
#include "Platform/ViewController.h"
#include "UI/ActionSheetTableViewCell.h"
#include "UI/ActionSheetTableViewController.h"
#include "UI/ActionSheetTableViewControllerDelegate.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using PickerTestSupport::flushDeletes;

class TestActionSheet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsAreSeventyPointsWithTintedIcons();
    void reportsTheRowOnlyAfterClosing_data();
    void reportsTheRowOnlyAfterClosing();
    void withoutDelegateATapOnlyCloses();
    void cancelReportsNothing();
    void bridgeGoneBeforeTheReport();

private:
    // Builds and presents the sheet in the documented order; returns the table.
    ActionSheetTableViewController* showSheet(const QStringList& texts, const QStringList& images, bool withBridge);
    QWidget* row(ActionSheetTableViewController* table, int index);

    std::unique_ptr<ViewController> m_root;
    // A QPointer, so that it turns null when the bridge dies, which one test brings about by hand
    // while a report is pending.
    QPointer<ActionSheetTableViewControllerDelegate> m_bridge;
    QList<int> m_reports;
    // Sampled inside the report callback, since after the event loop has run a test could no
    // longer tell whether the closing or the report came first.
    bool m_alertGoneAtReport = false;
};

void TestActionSheet::init()
{
    AnimationSettings::setAnimationsEnabled(false);
    m_reports.clear();
    m_alertGoneAtReport = false;
    m_root = std::make_unique<ViewController>();
    m_root->resize(375, 812);
    m_root->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
}

void TestActionSheet::cleanup()
{
    // The root goes first, so that deletions queued by its destruction are carried out by
    // flushDeletes within this test and not in the next one.
    m_root.reset();
    flushDeletes();
    AnimationSettings::setAnimationsEnabled(true);
}

ActionSheetTableViewController* TestActionSheet::showSheet(const QStringList& texts, const QStringList& images,
                                                           bool withBridge)
{
    auto* table = new ActionSheetTableViewController();
    auto* alert = new AlertController(QString(), QString(), AlertStyle::actionSheet);
    table->alertController = alert;
    table->labelTexts = texts;
    table->imgNames = images;
    table->imgTintColor = UIColor::customBlue();
    // Keep the fields above set before this call and the table's hand-over to the alert after it;
    // the tests cover only this order.
    table->setupTable();
    if (withBridge) {
        m_bridge = new ActionSheetTableViewControllerDelegate(
            table,
            [this](int index) {
                m_reports << index;
                m_alertGoneAtReport = m_root->presentedViewController() == nullptr;
            },
            m_root.get());
        table->setDelegateAlert(m_bridge);
    }
    alert->setContentViewController(table);
    alert->addAction(AlertAction{"Cancel", AlertActionStyle::cancel, {}});
    AlertPresenter::present(alert, m_root.get(), true);
    QCoreApplication::processEvents();
    return table;
}

QWidget* TestActionSheet::row(ActionSheetTableViewController* table, int index)
{
    return table->tableView()->cellForRow(IndexPath{0, index});
}

void TestActionSheet::rowsAreSeventyPointsWithTintedIcons()
{
    ActionSheetTableViewController* table =
        showSheet({"Camera", "Photo Library", "Document"}, {"ic_camera", "ic_photo_library", "no_such_image"}, true);
    // Three rows of 70 points make 210, and the scroll maximum of 0 below means that the table
    // shows them all with nothing left to scroll.
    QCOMPARE(table->preferredContentHeight(), 210);
    QCOMPARE(table->height(), 210);
    QCOMPARE(table->tableView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table->tableView()->verticalScrollBar()->maximum(), 0);
    for (int i = 0; i < 3; ++i) {
        auto* cell = qobject_cast<ActionSheetTableViewCell*>(row(table, i));
        QVERIFY(cell);
        QCOMPARE(cell->height(), 70);
    }
    auto* camera = qobject_cast<ActionSheetTableViewCell*>(row(table, 0));
    QCOMPARE(camera->lblAlertAction->text(), QString("Camera"));
    // The icon is drawn in the tint colour.
    const QImage icon = camera->imgAlertAction->pixmap().toImage();
    bool tinted = false;
    for (int y = 0; y < icon.height() && !tinted; ++y) {
        for (int x = 0; x < icon.width() && !tinted; ++x) {
            const QColor c = icon.pixelColor(x, y);
            // rgb() reports full opacity on both sides, so the icon's alpha is checked apart. One
            // nearly opaque pixel of the exact colour is enough, as edge pixels may be blended.
            tinted = c.alpha() > 200 && c.rgb() == UIColor::customBlue().rgb();
        }
    }
    QVERIFY(tinted);
    // A name the bundle lacks leaves the row without an image; the text still shows.
    auto* document = qobject_cast<ActionSheetTableViewCell*>(row(table, 2));
    QVERIFY(document->imgAlertAction->pixmap().isNull());
    QCOMPARE(document->lblAlertAction->text(), QString("Document"));
    QVERIFY(document->lblAlertAction->isVisible());
    // The table sits in the sheet above the alert's own cancel button.
    QVERIFY(AlertPresenter::currentAlert());
    QPushButton* cancel = AlertPresenter::currentAlert()->actionButton(0);
    // 209 is the last pixel line of the 210 point table, so the button must start below the whole
    // table. Both points are mapped to the root to share one coordinate system.
    QVERIFY(cancel->mapTo(m_root.get(), QPoint(0, 0)).y() > table->mapTo(m_root.get(), QPoint(0, 209)).y());
}

void TestActionSheet::reportsTheRowOnlyAfterClosing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("row 2") << 2;
}

void TestActionSheet::reportsTheRowOnlyAfterClosing()
{
    QFETCH(int, index);
    ActionSheetTableViewController* table =
        showSheet({"Camera", "Photo Library", "Document"}, {"ic_camera", "ic_photo_library", "ic_document"}, true);
    QTest::mouseClick(row(table, index), Qt::LeftButton);
    // The tap returns first: nothing reported, the sheet still up.
    QVERIFY(m_reports.isEmpty());
    QVERIFY(m_root->presentedViewController());
    // Waits while the event loop delivers the report; comparing the whole list pins both the index
    // and the number of reports at that moment.
    QTRY_COMPARE(m_reports, QList<int>{index});
    QVERIFY(m_alertGoneAtReport);
}

// Closing does not depend on a delegate: with none set, the tapped row still brings the sheet
// down.
void TestActionSheet::withoutDelegateATapOnlyCloses()
{
    ActionSheetTableViewController* table = showSheet({"Camera"}, {"ic_camera"}, false);
    QTest::mouseClick(row(table, 0), Qt::LeftButton);
    QTRY_COMPARE(m_root->presentedViewController(), nullptr);
    QVERIFY(m_reports.isEmpty());
}

void TestActionSheet::cancelReportsNothing()
{
    showSheet({"Camera", "Photo Library"}, {"ic_camera", "ic_photo_library"}, true);
    AlertController* alert = AlertPresenter::currentAlert();
    QVERIFY(alert);
    QTest::mouseClick(alert->actionButton(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_root->presentedViewController(), nullptr);
    QVERIFY(m_reports.isEmpty());
}

void TestActionSheet::bridgeGoneBeforeTheReport()
{
    ActionSheetTableViewController* table = showSheet({"Camera"}, {"ic_camera"}, true);
    QCOMPARE(m_bridge->tblView(), table);
    QTest::mouseClick(row(table, 0), Qt::LeftButton);
    // The tap has returned but its report is still to come, so the bridge dies between the two.
    // The sheet must still close, and the callback must not run.
    delete m_bridge;
    QTRY_COMPARE(m_root->presentedViewController(), nullptr);
    // Delivers posted calls and deletions that are still waiting, so that a late report would be
    // caught by the check below.
    flushDeletes();
    QVERIFY(m_reports.isEmpty());
}

QTEST_MAIN(TestActionSheet)
#include "tst_actionsheet.moc"
