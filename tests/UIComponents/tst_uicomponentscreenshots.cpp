/*
 * Builds a form screen inside a navigation controller for a phone and a tablet profile, drives it
 * through its header, field, spinner, picker and action sheet states, and writes an image of each.
 * The images are not compared with anything: the test fails only when a step does not succeed or a
 * picture cannot be written. One long test function runs per data row, and each step puts back
 * what it changed, because the next capture uses the same window. The clock, the label animation
 * and the general animations are fixed once, before the first row.
 */
#include "PickerTestSupport.h"
#include "Screenshot.h"

#include "Base/Clock.h"
#include "Base/ColorPalette.h"
#include "Base/DeviceGlobals.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/AlertController.h"
#include "Platform/AlertPresenter.h"
#include "Platform/AnimationSettings.h"
#include "Platform/NavigationBar.h"
#include "UI/ActionSheetTableViewController.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/DatePickerViewController.h"
#include "UI/HeaderViewController.h"
#include "UI/RaisePlaceholder.h"
#include "UI/StringPickerViewController.h"
#include "UI/TablePickerViewController.h"
#include "UI/UICustomNavigationController.h"
#include "UI/ViewHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using PickerTestSupport::flushDeletes;

namespace {
// A form screen as the wizard steps build them: a white card with captions and fields.
class FormScreen : public HeaderViewController {
public:
    RaisePlaceholder* tfEmail = nullptr;
    RaisePlaceholder* tfOTP = nullptr;

    void loadView() override
    {
        HeaderViewController::loadView();
        // A child widget does not paint its palette's Window colour unless it fills its own
        // background, so the colour set below depends on this.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, UIColor::customLightBackground());
        setPalette(pal);
        auto* page = new QVBoxLayout(this);
        page->setContentsMargins(16, 20, 16, 20);
        auto* card = new QWidget(this);
        // The name is what the style sheet selector matches. Without it the white background and
        // rounded corners would also apply to the labels and fields inside the card.
        card->setObjectName("card");
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet("QWidget#card { background: white; border-radius: 16px; }");
        applyCardShadow(card, UIColor::customShadow(), QPointF(0, 0), 0.3, 4);
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(20, 20, 20, 24);
        column->setSpacing(14);
        auto* title = new QLabel("Informer Details", card);
        title->setFont(UIFont::scaledBoldFont(24));
        QPalette titlePal = title->palette();
        titlePal.setColor(QPalette::WindowText, UIColor::darkBlue());
        title->setPalette(titlePal);
        column->addWidget(title);
        // Adds one field to the card's column and returns it, so the caller can keep the pointer.
        // The card is the parent and deletes the field. The locals are captured by reference, so
        // the lambda must not outlive loadView().
        const auto field = [&](const QString& placeholder) {
            auto* f = new RaisePlaceholder(card);
            f->setFont(UIFont::regularValueFont());
            f->setSubjectColor(UIColor::customSubtitle());
            f->setPlaceHolderColor(UIColor::customSubtitle());
            f->setUnderLineColor(UIColor::customSeparator());
            f->setPlaceholder(placeholder);
            f->setMinimumHeight(54);
            column->addWidget(f);
            return f;
        };
        tfEmail = field(localizedString("Email Id") + " *");
        tfOTP = field("OTP *");
        page->addWidget(card);
        page->addStretch(1);
    }
    void viewDidLoad() override
    {
        HeaderViewController::viewDidLoad();
        viewHeader->lblHeaderTitle->setText(localizedString("Register Grievance"));
        showBackIcon();
    }
};
} // namespace

class TestUIComponentScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void components_data();
    void components();

private:
    // Writes one picture under the current row's device name. Call it only while a data-driven
    // test function is running, since it fetches a column itself.
    void save(QWidget* window, const QString& name);
    // Held as a member rather than a local so that cleanup() can destroy the window even when a
    // failed check leaves components() early.
    std::unique_ptr<UICustomNavigationController> m_nav;
};

void TestUIComponentScreenshots::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so no picture is taken with
    // untranslated captions.
    QVERIFY(LocalizationParam::shared().loadLocalization());
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(0);
    AnimationSettings::setAnimationsEnabled(false);
    // Code that asks Clock for the time gets the same moment on each run, so pictures do not
    // change with the day they are made.
    Clock::setOverride([]() { return QDateTime(QDate(2024, 5, 20), QTime(10, 30)); });
}

// Runs after each data row, failed or not. The window goes first, then the deletions it left
// queued, and the device override last, so teardown still sees the profile the widgets were built
// for.
void TestUIComponentScreenshots::cleanup()
{
    m_nav.reset();
    flushDeletes();
    DeviceGlobals::setOverride(std::nullopt);
}

// The row name becomes the prefix: "phone" with "header_back" gives phone_header_back. A failed
// check returns from this function only, so components() goes on with the later captures while the
// row is still reported as failed.
void TestUIComponentScreenshots::save(QWidget* window, const QString& name)
{
    QFETCH(QString, device);
    QCoreApplication::processEvents();
    QVERIFY(!Screenshot::save(window, device + "_" + name).isEmpty());
}

// The profile travels as an int, which Qt Test can store without a metatype for the enum;
// components() casts it back.
void TestUIComponentScreenshots::components_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("profile");
    QTest::newRow("phone") << "phone" << int(DeviceProfile::phone);
    QTest::newRow("tablet") << "tablet" << int(DeviceProfile::tablet);
}

void TestUIComponentScreenshots::components()
{
    QFETCH(int, profile);
    // Set before the form is created, so code that reads DeviceGlobals while the views are built
    // sees this row's profile, and the window size below comes from it too.
    DeviceGlobals::setOverride(DeviceProfile(profile));
    const DeviceGlobals::DeviceInfo device = DeviceGlobals::current();

    auto* form = new FormScreen();
    m_nav = std::make_unique<UICustomNavigationController>(form);
    m_nav->resize(int(device.width), int(device.height));
    m_nav->show();
    QApplication::setActiveWindow(m_nav.get());
    // A widget gets the application's keyboard focus only in an active window, and the field
    // captures below depend on focus.
    QVERIFY(QTest::qWaitForWindowActive(m_nav.get()));
    QWidget* window = m_nav.get();

    // The header in its variants (the bar alone), then the whole screen once.
    save(window, "header_screen");
    save(m_nav->navigationBar(), "header_back");
    form->showMenuIcon();
    form->viewHeader->lblHeaderTitle->setText(localizedString("Grievance Cell"));
    save(m_nav->navigationBar(), "header_menu");
    form->showBackIcon();
    form->viewHeader->lblHeaderTitle->setText(localizedString("Register Grievance"));
    // Optional buttons are shown and hidden through their containers. Each variant hides its own
    // again, so that the next picture does not inherit it.
    HeaderView::containerOf(form->viewHeader->btnReset)->show();
    save(m_nav->navigationBar(), "header_reset");
    HeaderView::containerOf(form->viewHeader->btnReset)->hide();
    HeaderView::containerOf(form->viewHeader->btnEdit)->show();
    HeaderView::containerOf(form->viewHeader->btnDelete)->show();
    save(m_nav->navigationBar(), "header_edit_delete");
    HeaderView::containerOf(form->viewHeader->btnEdit)->hide();
    HeaderView::containerOf(form->viewHeader->btnDelete)->hide();
    HeaderView::containerOf(form->viewHeader->btnSearch)->show();
    // The handler is called once before the text is typed and again after the capture, before the
    // button's container is hidden.
    form->btnSearchTapped();
    QTest::keyClicks(form->viewHeader->tfSearch, "GRV");
    save(m_nav->navigationBar(), "header_search");
    form->btnSearchTapped();
    HeaderView::containerOf(form->viewHeader->btnSearch)->hide();

    // The fields resting, then floating: focused empty, and filled.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    save(window, "field_resting");
    form->tfEmail->setText("asha.rao@example.org");
    // The email field has text but no focus, and this one has focus but no text, so a single
    // picture shows both reasons for a raised label.
    form->tfOTP->setFocus();
    QCoreApplication::processEvents();
    save(window, "field_floating");
    form->tfOTP->clearFocus();

    // The spinner over the form.
    CustomActivityIndicator::shared().show(form);
    save(window, "spinner");
    CustomActivityIndicator::shared().hide(form);

    // "Female" is row 2 of the single column, counting "Select" as row 0. The callback is empty
    // because the picker is closed with Cancel, and it has to be closed before the next dialog is
    // captured.
    StringPickerViewController::showPicker(
        PickerType::single, QVariant("Female"), {{localizedString("Select"), "Male", "Female", "Transgender"}},
        [](const QList<int>&, const QVariant&) {}, false, nullptr, m_nav.get());
    save(window, "stringpicker");
    QTest::mouseClick(StringPickerViewController::shared().btnCancel(), Qt::LeftButton);

    DatePickerViewController::showDatePicker(
        QDateTime(QDate(1990, 2, 14), QTime(9, 0)), QDateTime(), QDateTime(), DatePickerMode::date,
        [](const QDateTime&) {}, false, nullptr, m_nav.get());
    save(window, "datepicker");
    QTest::mouseClick(DatePickerViewController::shared()->btnCancel(), Qt::LeftButton);
    // Uses the same shared picker as the capture before it, so the date-only one is cancelled
    // first. This mode shows a time as well, here 21:15.
    DatePickerViewController::showDatePicker(
        QDateTime(QDate(2024, 5, 18), QTime(21, 15)), QDateTime(), QDateTime(), DatePickerMode::dateAndTime,
        [](const QDateTime&) {}, false, nullptr, m_nav.get());
    save(window, "datepicker_datetime");
    QTest::mouseClick(DatePickerViewController::shared()->btnCancel(), Qt::LeftButton);

    auto* table = instantiateFromStoryboard<TablePickerViewController>(AppStoryboard::tablePicker);
    table->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    table->strHeaderTitle = localizedString("Nature of Grievance");
    table->selectionType = TablePickerSelectionType::multiple;
    const QStringList natures{
        "Assault", "Atrocity on a Scheduled Caste member", "Land dispute", "Theft", "Threat", "Social boycott",
        "Other"};
    // Each id is the row's index as text, "0" to "6", so the ids selected below, "1" and "3",
    // stand for the Scheduled Caste entry and "Theft".
    for (int i = 0; i < natures.size(); ++i)
        table->arrayData << DropDownModel(QVariantMap{{"id", QString::number(i)}, {"value", natures[i]}});
    table->arraySelectionIds = {"1", "3"};
    m_nav->present(table, false);
    save(window, "tablepicker");
    QTest::mouseClick(table->cancelBtn, Qt::LeftButton);

    auto* sheet = new ActionSheetTableViewController();
    auto* alert = new AlertController(QString(), QString(), AlertStyle::actionSheet);
    sheet->alertController = alert;
    // Labels and icons are parallel lists, matched by position, so keep them the same length. They
    // are filled in before setupTable() is called.
    sheet->labelTexts = {"Camera", "Photo Library", "Document"};
    sheet->imgNames = {"ic_camera", "ic_photo_library", "ic_document"};
    sheet->imgTintColor = UIColor::customBlue();
    sheet->setupTable();
    alert->setContentViewController(sheet);
    alert->addAction(AlertAction{localizedString("Cancel"), AlertActionStyle::cancel, {}});
    AlertPresenter::present(alert, m_nav.get(), false);
    save(window, "actionsheet");
    // Cancel is the only action added to the alert, so it is button 0; the three choices belong to
    // the sheet's own table.
    QTest::mouseClick(alert->actionButton(0), Qt::LeftButton);
}

// Supplies main() with an application object. The moc include after it is needed because a
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestUIComponentScreenshots)
#include "tst_uicomponentscreenshots.moc"
