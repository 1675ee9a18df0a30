/*
 * Exercises a line edit whose placeholder rises to become a small label above the input, and which
 * asks a delegate before it begins editing or changes its text. Every test works on one window
 * holding that field and a plain line edit, and moves the focus between them to start and end
 * editing. The delegate's calls are recorded as strings, so order, ranges and the text before each
 * edit can be compared in one go. Label animation is set to zero milliseconds for the whole run,
 * except in the last test, which needs an animation to interrupt.
 */
#include "Base/ColorPalette.h"
#include "UI/RaisePlaceholder.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Records every forwarded call; lets through only what `allow` says.
class RecordingDelegate : public QObject, public RaisePlaceholderDelegate {
public:
    // Calls in the order they arrive. Tests clear the list after focusing or setting text, so that
    // only the edits of interest remain.
    QStringList calls;
    // The answer to shouldBegin. The call is recorded before it is returned, so a refused attempt
    // appears in calls too.
    bool allowBegin = true;
    // Decides on an edit from the replacement alone, without its range. Deletions arrive as an
    // empty replacement.
    std::function<bool(const QString&)> allow = [](const QString&) { return true; };

    void textFieldDidBeginEditing(RaisePlaceholder*) override { calls << "didBegin"; }
    void textFieldDidEndEditing(RaisePlaceholder*) override { calls << "didEnd"; }
    bool textFieldShouldReturn(RaisePlaceholder*) override
    {
        calls << "shouldReturn";
        // Return is let through, so the field still emits returnPressed.
        return true;
    }
    bool textFieldShouldBeginEditing(RaisePlaceholder*) override
    {
        calls << "shouldBegin";
        return allowBegin;
    }
    // Writes location, length, replacement and old text into one entry: Backspace after the first
    // letter of "aa" gives change 0,1 "" on "aa". The last arg() call fills both strings in one
    // pass, so a percent marker inside the replacement is not mistaken for a place to fill.
    bool textField1ShouldChangeCharactersIn(RaisePlaceholder* field, TextRange range,
                                            const QString& replacement) override
    {
        // The text the delegate sees is the text before the edit.
        calls << QStringLiteral("change %1,%2 \"%3\" on \"%4\"")
                     .arg(range.location)
                     .arg(range.length)
                     .arg(replacement, field->text());
        return allow(replacement);
    }
};

// Implements none of the five operations.
class SilentDelegate : public RaisePlaceholderDelegate {};

// Judges the replacement as a whole, so "x9" is refused although it holds a digit. An empty
// replacement passes, which means deletions are allowed.
bool digitsOnly(const QString& replacement)
{
    for (QChar c : replacement) {
        if (!c.isDigit())
            return false;
    }
    return true;
}
} // namespace

class TestRaisePlaceholder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelStates_data();
    void labelStates();
    void placeholderAndLabelColourTheFirstStar();
    void underlineFollowsColourAndWidth();
    void delegateHearsEditingEventsInOrder();
    void refusedBeginKeepsTheFieldIdle();
    void typedTextIsOfferedBeforeItIsApplied();
    void deletionsAndPastesAreOfferedWithTheirRanges();
    void dropAndInputMethodAreOffered();
    void destroyedDelegateCountsAsAbsent();
    void riseOvertakingASinkKeepsTheLabel();

private:
    void focusField();
    void focusOther();

    // Owns both widgets below as their parent. The two raw pointers are valid only from init()
    // until cleanup() resets the window.
    std::unique_ptr<QWidget> m_window;
    RaisePlaceholder* m_field = nullptr;
    QLineEdit* m_other = nullptr;
};

void TestRaisePlaceholder::initTestCase()
{
    // Set before any field exists, so that labels reach their end state without a wait in the
    // tests.
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(0);
}

void TestRaisePlaceholder::init()
{
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_field = new RaisePlaceholder(m_window.get());
    m_field->setObjectName("tfOTP");
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_field);
    layout->addWidget(m_other);
    m_window->resize(375, 200);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus starts on the other edit, so that the field is idle and a test's first focusField()
    // really begins editing.
    m_other->setFocus();
}

void TestRaisePlaceholder::cleanup()
{
    m_window.reset();
}

// Waits because focus may arrive through the event loop. If the wait fails, the macro marks the
// test as failed but returns only from this helper, and the calling test goes on.
void TestRaisePlaceholder::focusField()
{
    m_field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_field->hasFocus());
}

void TestRaisePlaceholder::focusOther()
{
    // Taking the focus away is what ends editing in the field.
    m_other->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_other->hasFocus());
}

void TestRaisePlaceholder::labelStates_data()
{
    QTest::addColumn<QString>("placeholder"); // "<none>" for no placeholder
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("withSilentDelegate");
    QTest::addColumn<bool>("floating");
    // 1.0 before the first focus and while floating, 0.0 once the label has sunk again.
    QTest::addColumn<qreal>("alpha");
    QTest::addColumn<QString>("shownPlaceholder");
    // Compared only in rows where the label floats; in the other rows the value is not checked.
    QTest::addColumn<QString>("labelTitle");

    // steps: f focus, o focus elsewhere, t:X type X, b backspace, s:X set text by code (s: clears)
    QTest::newRow("resting at start") << "OTP *"
                                      << "" << false << false << 1.0 << "OTP *"
                                      << "";
    QTest::newRow("focus on empty") << "OTP *"
                                    << "f" << false << true << 1.0 << ""
                                    << "OTP *";
    QTest::newRow("leave empty") << "OTP *"
                                 << "f o" << false << false << 0.0 << "OTP *"
                                 << "OTP *";
    // Deleting the last character does not sink the label as long as the field has focus; the next
    // row adds the loss of focus that does.
    QTest::newRow("type and delete while focused") << "OTP *"
                                                   << "f t:12 b b" << false << true << 1.0 << ""
                                                   << "OTP *";
    QTest::newRow("then leave") << "OTP *"
                                << "f t:12 b b o" << false << false << 0.0 << "OTP *"
                                << "OTP *";
    QTest::newRow("leave with text") << "OTP *"
                                     << "f t:12 o" << false << true << 1.0 << ""
                                     << "OTP *";
    // Text alone is enough to float the label, even though the field never gets focus in this row.
    QTest::newRow("text set by code") << "Email *"
                                      << "s:a@b.in" << false << true << 1.0 << ""
                                      << "Email *";
    // Without focus, clearing the text sinks the label at once, unlike deleting while focused.
    QTest::newRow("text set then cleared by code") << "Email *"
                                                   << "s:a@b.in s:" << false << false << 0.0 << "Email *"
                                                   << "Email *";
    QTest::newRow("text set while floating") << "Email *"
                                             << "f s:x" << false << true << 1.0 << ""
                                             << "Email *";
    // While floating, a field without a placeholder reports an empty one, and the next row shows
    // that it goes back to having none.
    QTest::newRow("no placeholder") << "<none>"
                                    << "f" << false << true << 1.0 << ""
                                    << "";
    QTest::newRow("no placeholder left") << "<none>"
                                         << "f o" << false << false << 0.0 << "<none>"
                                         << "";
    // A delegate that implements nothing must behave like no delegate: editing begins and typed
    // text is accepted.
    QTest::newRow("silent delegate floats") << "OTP *"
                                            << "f t:4" << true << true << 1.0 << ""
                                            << "OTP *";
    QTest::newRow("silent delegate sinks") << "OTP *"
                                           << "f o" << true << false << 0.0 << "OTP *"
                                           << "OTP *";
}

void TestRaisePlaceholder::labelStates()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, steps);
    QFETCH(bool, withSilentDelegate);
    QFETCH(bool, floating);
    QFETCH(qreal, alpha);
    QFETCH(QString, shownPlaceholder);
    QFETCH(QString, labelTitle);

    SilentDelegate silent;
    if (withSilentDelegate)
        m_field->setRaisePlaceholderDelegate(&silent);
    // The marker stands for not calling setPlaceholder() at all, which differs from setting an
    // empty string.
    if (placeholder != "<none>")
        m_field->setPlaceholder(placeholder);

    // Steps are split at spaces, so typed text cannot contain one. "f t:12 b b o" focuses, types
    // 12, deletes both characters and leaves, while a bare "s:" sets an empty text. An empty
    // string gives no steps and checks the untouched field.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "f")
            focusField();
        else if (step == "o")
            focusOther();
        else if (step == "b")
            QTest::keyClick(m_field, Qt::Key_Backspace);
        else if (step.startsWith("t:"))
            QTest::keyClicks(m_field, step.mid(2));
        else if (step.startsWith("s:"))
            m_field->setText(step.mid(2));
        // Text set by code floats the label on the next turn of the event loop.
        QCoreApplication::processEvents();
    }

    QCOMPARE(m_field->isPlaceholderLabelFloating(), floating);
    QCOMPARE(m_field->placeholderLabelAlpha(), alpha);
    // isVisibleTo() ignores whether the window is shown; the label must be really hidden at alpha
    // 0, not just transparent.
    QCOMPARE(m_field->placeholderLabel()->isVisibleTo(m_field), alpha > 0);
    // value_or() keeps a missing placeholder apart from an empty one, which would otherwise
    // compare equal.
    QCOMPARE(m_field->placeholder().value_or("<none>"), shownPlaceholder);
    if (floating) {
        QCOMPARE(m_field->placeholderLabelProgress(), 1.0);
        QCOMPARE(m_field->placeholderLabelTitle(), labelTitle);
        // The floating label sits in the strip above the input, at 80 % of the field's font.
        QVERIFY(m_field->placeholderLabel()->geometry().bottom() < m_field->height() / 2 + 4);
        // QFontInfo gives the pixel size actually used, whereas QFont::pixelSize() is -1 for a
        // font set in points.
        QVERIFY(QFontInfo(m_field->placeholderLabel()->font()).pixelSize() < QFontInfo(m_field->font()).pixelSize());
    } else {
        // Both resting states have progress 0: the untouched field and the one whose label has
        // sunk.
        QCOMPARE(m_field->placeholderLabelProgress(), 0.0);
    }
}

void TestRaisePlaceholder::placeholderAndLabelColourTheFirstStar()
{
    const QString red = UIColor::customRed().name(QColor::HexArgb);
    const QString grey = QColor(Qt::darkGray).name(QColor::HexArgb);
    const QString rich = RaisePlaceholder::colouredTitle("OTP * and *", Qt::darkGray);
    // The title has two stars but red occurs once, so only the first is coloured. The text after
    // it must stay in one piece, with no markup between "and" and the second star.
    QCOMPARE(rich.count(red), 1);
    QVERIFY(rich.indexOf(grey) < rich.indexOf(red));
    QVERIFY(rich.contains("and *"));
    QCOMPARE(RaisePlaceholder::colouredTitle("", Qt::darkGray), QString());

    // The subject colour belongs to the floating label, while the placeholder colour set further
    // down belongs to the resting text.
    m_field->setSubjectColor(UIColor::customSubtitle());
    m_field->setPlaceholder("OTP *");
    QVERIFY(m_field->containAttributedPlaceholder());
    focusField();
    const QString label = m_field->placeholderLabel()->text();
    QVERIFY(label.contains(UIColor::customSubtitle().name(QColor::HexArgb)));
    QVERIFY(label.contains(red));

    // The resting placeholder is painted in placeHolderColor with a red star.
    focusOther();
    m_field->setPlaceHolderColor(QColor(0, 0, 255));
    const QImage image = m_field->grab().toImage();
    bool sawBlue = false;
    bool sawRed = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Glyph edges blend with the background, so the test asks how far one channel leads
            // the others. Half blue on white is about (128, 128, 255), a lead of 127, which
            // passes; any grey has a lead of 0.
            sawBlue = sawBlue || (c.blue() - std::max(c.red(), c.green()) > 90);
            sawRed = sawRed || (c.red() - std::max(c.green(), c.blue()) > 90);
        }
    }
    QVERIFY(sawBlue);
    QVERIFY(sawRed);
}

void TestRaisePlaceholder::underlineFollowsColourAndWidth()
{
    QWidget* line = m_field->underLineView();
    QVERIFY(line);
    // In the field's own coordinates the line is the last pixel row, one pixel high and as wide as
    // the field.
    QCOMPARE(line->geometry(), QRect(0, m_field->height() - 1, m_field->width(), 1));
    m_field->setUnderLineColor(Qt::red);
    QCOMPARE(line->palette().color(QPalette::Window), QColor(Qt::red));
    // The line is drawn along the field's bottom edge.
    const QImage image = m_window->grab().toImage();
    const QPoint bottom = m_field->mapTo(m_window.get(), QPoint(m_field->width() / 2, m_field->height() - 1));
    // The grabbed image is in device pixels, so the point must be scaled: at ratio 2, (100, 50) is
    // read at (200, 100).
    QCOMPARE(image.pixelColor(bottom * image.devicePixelRatio()).rgb(), QColor(Qt::red).rgb());
    m_window->resize(300, 200);
    // The layout resizes the field after the window changes, so the comparison is retried, reading
    // the field's size anew each time.
    QTRY_COMPARE(line->geometry(), QRect(0, m_field->height() - 1, m_field->width(), 1));
}

void TestRaisePlaceholder::delegateHearsEditingEventsInOrder()
{
    RecordingDelegate delegate;
    m_field->setRaisePlaceholderDelegate(&delegate);
    m_field->setPlaceholder("OTP *");
    focusField();
    QCOMPARE(delegate.calls, QStringList({"shouldBegin", "didBegin"}));
    QVERIFY(m_field->isPlaceholderLabelFloating());

    // A context menu taking the focus for a while does not end editing.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    // The event is sent by hand and the focus does not really move, so the later focusOther() is
    // still a true loss of focus.
    QApplication::sendEvent(m_field, &popupOut);
    QVERIFY(m_field->isPlaceholderLabelFloating());

    QSignalSpy returned(m_field, &QLineEdit::returnPressed);
    QTest::keyClick(m_field, Qt::Key_Return);
    QCOMPARE(returned.count(), 1);
    focusOther();
    // The single didEnd comes from focusOther(); the popup event must have added nothing.
    QCOMPARE(delegate.calls, QStringList({"shouldBegin", "didBegin", "shouldReturn", "didEnd"}));
    QVERIFY(!m_field->isPlaceholderLabelFloating());
}

void TestRaisePlaceholder::refusedBeginKeepsTheFieldIdle()
{
    RecordingDelegate delegate;
    delegate.allowBegin = false;
    m_field->setRaisePlaceholderDelegate(&delegate);
    m_field->setPlaceholder("OTP *");
    // focusField() cannot be used here, since it waits for the very focus that the delegate
    // refuses.
    m_field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!m_field->hasFocus());
    // Editing never began, so giving the focus back must not report an end either.
    QCOMPARE(delegate.calls, QStringList({"shouldBegin"}));
    QVERIFY(!m_field->isPlaceholderLabelFloating());
    QCOMPARE(m_field->placeholder().value_or(""), QString("OTP *"));
}

void TestRaisePlaceholder::typedTextIsOfferedBeforeItIsApplied()
{
    RecordingDelegate delegate;
    delegate.allow = digitsOnly;
    m_field->setRaisePlaceholderDelegate(&delegate);
    focusField();
    // Drops the shouldBegin and didBegin entries that focusing has just added.
    delegate.calls.clear();
    QTest::keyClicks(m_field, "1a2");
    QCOMPARE(m_field->text(), QString("12"));
    // "1" is accepted and moves the cursor to 1. The refused "a" leaves it there, so "2" is
    // offered at 1,0 as well.
    QCOMPARE(delegate.calls,
             QStringList({"change 0,0 \"1\" on \"\"", "change 1,0 \"a\" on \"1\"", "change 1,0 \"2\" on \"1\""}));

    // Typing over a selection replaces it: the range is the selection.
    delegate.calls.clear();
    // Selects the "1" of "12", so typing 9 gives "92".
    m_field->setSelection(0, 1);
    QTest::keyClicks(m_field, "9");
    QCOMPARE(m_field->text(), QString("92"));
    QCOMPARE(delegate.calls, QStringList({"change 0,1 \"9\" on \"12\""}));
}

void TestRaisePlaceholder::deletionsAndPastesAreOfferedWithTheirRanges()
{
    RecordingDelegate delegate;
    m_field->setRaisePlaceholderDelegate(&delegate);
    focusField();
    // Ranges count UTF-16 code units: the emoji is two.
    m_field->setText(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                       "b"));
    // The units are a at 0, the emoji at 1 and 2, and b at 3. The cursor stands just after the
    // emoji, so Backspace must offer range 1,2 and remove both halves.
    m_field->setCursorPosition(3);
    delegate.calls.clear();
    QTest::keyClick(m_field, Qt::Key_Backspace);
    // The literal is split before the b because b is a hex digit and would otherwise be read as
    // part of the \x80 escape.
    QCOMPARE(delegate.calls.value(0), QString::fromUtf8("change 1,2 \"\" on \"a\xF0\x9F\x98\x80"
                                                        "b\""));
    QCOMPARE(m_field->text(), QString("ab"));

    // Next to repeated characters the range is still where the cursor was.
    m_field->setText("aa");
    // Comparing the text before and after could not tell which "a" was removed, so the range has
    // to come from the cursor.
    m_field->setCursorPosition(1);
    delegate.calls.clear();
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(delegate.calls, QStringList({"change 0,1 \"\" on \"aa\""}));
    QTest::keyClick(m_field, Qt::Key_Delete);
    // Backspace left the cursor at 0, so the Delete key offers the character after it, again as
    // 0,1.
    QCOMPARE(delegate.calls.value(1), QString("change 0,1 \"\" on \"a\""));
    QCOMPARE(m_field->text(), QString());

    // A refused paste leaves the text alone; an allowed one replaces the selection.
    m_field->setText("12");
    QGuiApplication::clipboard()->setText("x9");
    delegate.allow = digitsOnly;
    m_field->selectAll();
    delegate.calls.clear();
    QTest::keySequence(m_field, QKeySequence::Paste);
    QCOMPARE(m_field->text(), QString("12"));
    QCOMPARE(delegate.calls, QStringList({"change 0,2 \"x9\" on \"12\""}));
    QGuiApplication::clipboard()->setText("34");
    // Moving the cursor drops the selection, so this paste inserts: "34" goes between 1 and 2 and
    // gives "1342".
    m_field->setCursorPosition(1);
    QTest::keySequence(m_field, QKeySequence::Paste);
    QCOMPARE(m_field->text(), QString("1342"));

    // A refused deletion keeps the text too.
    delegate.allow = [](const QString& replacement) { return !replacement.isEmpty(); };
    // The cursor is at 3 after the paste, so an accepted Backspace would have removed the 4.
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(m_field->text(), QString("1342"));
}

void TestRaisePlaceholder::dropAndInputMethodAreOffered()
{
    RecordingDelegate delegate;
    delegate.allow = digitsOnly;
    m_field->setRaisePlaceholderDelegate(&delegate);
    focusField();
    m_field->setText("12");
    delegate.calls.clear();

    QMimeData mime;
    mime.setText("ab");
    // Near the right edge and well past the two digits, so the drop falls at the end of the text,
    // at 2,0.
    const QPoint end(m_field->width() - 4, m_field->height() / 2);
    QDropEvent refused(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the field: outside a real drag the application would not deliver it.
    static_cast<QObject*>(m_field)->event(&refused);
    QCOMPARE(m_field->text(), QString("12"));
    QCOMPARE(delegate.calls, QStringList({"change 2,0 \"ab\" on \"12\""}));

    QInputMethodEvent composed;
    // Input methods deliver finished text as a commit string, not as key presses, so this path
    // needs its own check.
    composed.setCommitString("x");
    QApplication::sendEvent(m_field, &composed);
    QCOMPARE(m_field->text(), QString("12"));
    QInputMethodEvent digit;
    digit.setCommitString("7");
    QApplication::sendEvent(m_field, &digit);
    QCOMPARE(m_field->text(), QString("127"));
    // The drop, the refused "x" and the accepted "7" were each offered exactly once.
    QCOMPARE(delegate.calls.size(), 3);
}

void TestRaisePlaceholder::destroyedDelegateCountsAsAbsent()
{
    auto delegate = std::make_unique<RecordingDelegate>();
    delegate->allow = [](const QString&) { return false; };
    m_field->setRaisePlaceholderDelegate(delegate.get());
    focusField();
    QTest::keyClicks(m_field, "1");
    // Shows that the delegate really blocks typing, so the accepted key below can only be due to
    // its destruction.
    QCOMPARE(m_field->text(), QString());
    delegate.reset();
    // The field must notice the deletion by itself, as nobody resets the delegate by hand.
    QCOMPARE(m_field->raisePlaceholderDelegate(), nullptr);
    QTest::keyClicks(m_field, "1");
    QCOMPARE(m_field->text(), QString("1"));
}

void TestRaisePlaceholder::riseOvertakingASinkKeepsTheLabel()
{
    // With a duration of zero the sink would be over before the focus came back, leaving nothing
    // to overtake.
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(30);
    m_field->setPlaceholder("OTP *");
    focusField();
    // The first rise must be complete, so that leaving starts a full sink.
    QTRY_COMPARE(m_field->placeholderLabelProgress(), 1.0);
    // Leave and come back before the sink has finished: its end must not hide the label.
    focusOther();
    focusField();
    // The sink began first, so without the guard its end would come before the rise's.
    QTRY_COMPARE(m_field->placeholderLabelProgress(), 1.0);
    QVERIFY(!m_field->placeholderLabel()->isHidden());
    QVERIFY(m_field->isPlaceholderLabelFloating());
    // An empty placeholder belongs to the floating state; "OTP *" here would mean that the sink's
    // end had restored it.
    QCOMPARE(m_field->placeholder().value_or("<none>"), QString());
    // The setting is made through a static method and not per field, so it is put back for other
    // tests.
    RaisePlaceholder::setLabelAnimationMillisecondsForTesting(0);
}

// As the test class is declared with Q_OBJECT in this .cpp, its moc output is included right after
// the generated main().
QTEST_MAIN(TestRaisePlaceholder)
#include "tst_raiseplaceholder.moc"
