/*
 * Checks how the shared keyboard manager follows focus: the order it gives the fields, the toolbar
 * it shows while one is edited, when editing ends, and scrolling a field into view. Each test gets
 * a new window holding a FormScreen, while the manager itself lives through the whole run. Moving
 * the focus is what drives it, so the window has to be active before a test starts.
 */
#include "App/LaunchSequence.h"
#include "App/Window.h"
#include "Platform/AnimationSettings.h"
#include "Platform/KeyboardManager.h"
#include "Platform/KeyboardToolbar.h"
#include "Screenshot.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A form whose fields are made in another order than they stand on screen.
class FormScreen : public ViewController {
public:
    // By creation the order is lower, notes, right, top; by position it is top and right at y 100,
    // lower at 300, notes at 400. A result in creation order therefore cannot pass for one in
    // screen order.
    void loadView() override
    {
        lower = new QLineEdit(this);
        lower->setObjectName("lower");
        lower->setGeometry(20, 300, 200, 36);
        notes = new QPlainTextEdit(this);
        notes->setObjectName("notes");
        notes->setGeometry(20, 400, 200, 80);
        right = new QLineEdit(this);
        right->setObjectName("right");
        right->setGeometry(200, 100, 150, 36);
        top = new QLineEdit(this);
        top->setObjectName("top");
        top->setGeometry(20, 100, 150, 36);
        locked = new QLineEdit(this);
        locked->setObjectName("locked");
        // Stands between the top row and lower, but being read-only it must not appear among the
        // fields to step through.
        locked->setReadOnly(true);
        locked->setGeometry(20, 200, 150, 36);
        button = new QPushButton("Send", this);
        button->setGeometry(20, 600, 100, 40);
        // Clicking it does not move the focus by Qt's own rules, so if editing ends after a click,
        // the manager ended it.
        button->setFocusPolicy(Qt::NoFocus);
    }
    // These stay null until loadView() has run.
    QLineEdit* lower = nullptr;
    QPlainTextEdit* notes = nullptr;
    QLineEdit* right = nullptr;
    QLineEdit* top = nullptr;
    QLineEdit* locked = nullptr;
    QPushButton* button = nullptr;
};

// Compares by object name, so a failed check prints names instead of addresses.
QStringList names(const QList<QWidget*>& widgets)
{
    QStringList result;
    for (const QWidget* widget : widgets)
        result << widget->objectName();
    return result;
}
} // namespace

class TestKeyboardManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsAreOrderedByTheirPlaceOnScreen();
    void toolbarStepsThroughTheFieldsAndDoneEndsEditing();
    void previousNextFollowTheDisplayMode_data();
    void previousNextFollowTheDisplayMode();
    void aClickOutsideTheFieldEndsEditing();
    void theFocusedFieldIsScrolledIntoView();

private:
    std::unique_ptr<Window> m_window;
    FormScreen* m_form = nullptr;
};

void TestKeyboardManager::initTestCase()
{
    AnimationSettings::setAnimationsEnabled(false);
    // Done once, since the manager is shared by all the tests; init() resets only the display
    // mode.
    LaunchSequence::configureKeyboardManager();
}

void TestKeyboardManager::init()
{
    // The display mode test leaves its last mode in the shared manager, and a hidden pair of
    // buttons would break the stepping test.
    KeyboardManager::shared().setPreviousNextDisplayMode(KeyboardManager::PreviousNextDisplayMode::alwaysShow);
    m_window = std::make_unique<Window>();
    m_form = new FormScreen;
    m_window->setRootViewController(m_form);
    m_window->makeKeyAndVisible();
    // A widget has the focus only while its window is active, so the focus checks would fail or
    // vary without this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestKeyboardManager::cleanup()
{
    m_window.reset();
}

void TestKeyboardManager::fieldsAreOrderedByTheirPlaceOnScreen()
{
    QCOMPARE(names(KeyboardManager::shared().fieldsAround(m_form->lower)),
             (QStringList{"top", "right", "lower", "notes"}));
    // A field moved on screen moves in the order too.
    m_form->lower->move(20, 40);
    // At y 40 the field now stands above the row at y 100, so it comes first; the order must be
    // worked out from current positions.
    QCOMPARE(names(KeyboardManager::shared().fieldsAround(m_form->lower)),
             (QStringList{"lower", "top", "right", "notes"}));
}

void TestKeyboardManager::toolbarStepsThroughTheFieldsAndDoneEndsEditing()
{
    KeyboardManager& manager = KeyboardManager::shared();
    m_form->top->setFocus();
    QCOMPARE(manager.currentField(), m_form->top);
    auto* toolbar = qobject_cast<KeyboardToolbar*>(manager.toolbar());
    QVERIFY(toolbar);
    // QRect::bottom() is y + height - 1, so a toolbar that touches the window's lower edge ends at
    // height - 1.
    QCOMPARE(toolbar->geometry().bottom(), m_window->height() - 1);
    // top is the first field in screen order, so there is nothing to go back to.
    QVERIFY(!toolbar->previousButton()->isEnabled());
    QVERIFY(toolbar->nextButton()->isEnabled());
    Screenshot::save(m_window.get(), QStringLiteral("keyboard-toolbar"));

    QTest::mouseClick(toolbar->nextButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), m_form->right);
    // Two steps, from right through lower to notes, the last field, where Next must be disabled.
    QTest::mouseClick(toolbar->nextButton(), Qt::LeftButton);
    QTest::mouseClick(toolbar->nextButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), m_form->notes);
    QVERIFY(!toolbar->nextButton()->isEnabled());
    QTest::mouseClick(toolbar->previousButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), m_form->lower);

    QTest::mouseClick(toolbar->doneButton(), Qt::LeftButton);
    // Done must both take the focus away and leave the manager without a field or toolbar.
    QVERIFY(!m_form->lower->hasFocus());
    QCOMPARE(manager.currentField(), nullptr);
    QCOMPARE(manager.toolbar(), nullptr);
}

void TestKeyboardManager::previousNextFollowTheDisplayMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("singleField");
    QTest::addColumn<bool>("shown");
    using Mode = KeyboardManager::PreviousNextDisplayMode;
    QTest::newRow("always shown, one field") << int(Mode::alwaysShow) << true << true;
    QTest::newRow("default, one field") << int(Mode::defaultMode) << true << false;
    QTest::newRow("default, several fields") << int(Mode::defaultMode) << false << true;
    // Several fields are present here, so the buttons would show in the default mode; only the
    // mode hides them.
    QTest::newRow("hidden while the login field is edited") << int(Mode::alwaysHide) << false << false;
}

void TestKeyboardManager::previousNextFollowTheDisplayMode()
{
    QFETCH(int, mode);
    QFETCH(bool, singleField);
    QFETCH(bool, shown);
    // Hiding these three leaves top as the only editable field, since locked is read-only. The
    // casts give the braced list a single element type.
    if (singleField) {
        for (QWidget* field : {static_cast<QWidget*>(m_form->lower), static_cast<QWidget*>(m_form->notes),
                               static_cast<QWidget*>(m_form->right)})
            field->hide();
    }
    m_form->top->setFocus();
    // The login screen switches the mode while a field is being edited.
    KeyboardManager::shared().setPreviousNextDisplayMode(KeyboardManager::PreviousNextDisplayMode(mode));
    auto* toolbar = qobject_cast<KeyboardToolbar*>(KeyboardManager::shared().toolbar());
    QVERIFY(toolbar);
    QCOMPARE(toolbar->previousButton()->isVisible(), shown);
    QCOMPARE(toolbar->nextButton()->isVisible(), shown);
    // Done does not depend on the mode: it must stay even when the other two buttons are hidden.
    QVERIFY(toolbar->doneButton()->isVisible());
}

void TestKeyboardManager::aClickOutsideTheFieldEndsEditing()
{
    m_form->right->setFocus();
    QTest::mouseClick(m_form->right, Qt::LeftButton);
    QVERIFY(m_form->right->hasFocus()); // a click in the field keeps editing
    // Empty space on the form: notes ends at y 480 and the button at y 640, so the click meets no
    // other widget.
    QTest::mouseClick(m_form, Qt::LeftButton, {}, QPoint(300, 700));
    QVERIFY(!m_form->right->hasFocus());

    // A click on another field moves the editing there.
    m_form->right->setFocus();
    QTest::mouseClick(m_form->top, Qt::LeftButton);
    QVERIFY(m_form->top->hasFocus());

    // A button that takes no focus still ends editing.
    QTest::mouseClick(m_form->button, Qt::LeftButton);
    QVERIFY(!m_form->top->hasFocus());
}

void TestKeyboardManager::theFocusedFieldIsScrolledIntoView()
{
    auto* area = new QScrollArea(m_form);
    // Fills the window, so the lower part of the scroll area lies behind the toolbar and a field
    // could be inside the viewport and still be covered.
    area->setGeometry(m_window->rect());
    auto* content = new QWidget;
    // A QScrollArea keeps its widget's own size by default, so this height is what makes the
    // content scroll. The field at y 1500 starts far below the visible part.
    content->resize(375, 2000);
    auto* far = new QLineEdit(content);
    far->setObjectName("far");
    far->setGeometry(20, 1500, 200, 36);
    area->setWidget(content);
    // A child added to a parent that is already visible stays hidden until it is shown, and a
    // hidden field could not take the focus.
    area->show();
    far->setFocus();
    // Measured against the viewport: a negative value would mean the content was scrolled too far
    // and the field's top was cut off.
    const int top = far->mapTo(area->viewport(), QPoint(0, 0)).y();
    QVERIFY(top >= 0);
    const int toolbarTop = KeyboardManager::shared().toolbar()->y();
    // The field's lower edge is mapped to the window to compare it with the toolbar's y, as the
    // toolbar is placed in window coordinates.
    QVERIFY2(far->mapTo(m_window.get(), QPoint(0, far->height())).y() <= toolbarTop, "the toolbar covers the field");
}

QTEST_MAIN(TestKeyboardManager)
#include "tst_keyboardmanager.moc"
