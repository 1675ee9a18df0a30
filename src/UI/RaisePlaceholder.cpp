/*
 * A line edit whose placeholder rises into a small label above the text when editing starts or
 * text is set, and sinks back when the field ends up empty. An empty m_placeholder means the label
 * is up; m_placeholderTitle and m_labelTitle keep the wording meanwhile. m_progress, from 0 on the
 * input line to 1 at the top, drives the label's place and font. Focus events open and close
 * editing, tracked in m_editing. Typing, pastes, drops and input method commits are first
 * described as an Edit and put to the delegate through `allows`; only then does QLineEdit act.
 */
#include "UI/RaisePlaceholder.h"

#include "Base/ColorPalette.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace {
// Shared by all fields and changeable at run time; zero or less makes the label jump without
// animation.
int labelAnimationMilliseconds = 300;

// The floating label is the field's font at 80 %.
constexpr qreal floatScale = 0.8;
// QLineEdit's own inner margins around the text line.
constexpr int lineEditHorizontalMargin = 2;

qreal lerp(qreal from, qreal to, qreal progress)
{
    return from + (to - from) * progress;
}

QFont scaledFont(const QFont& font, qreal scale)
{
    QFont scaled = font;
    // A font sized in pixels reports a point size of -1, so it is scaled by pixels instead: 14
    // pixels at 0.8 become 11. The result stays at 1 or more, as a pixel size of zero is invalid.
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    else
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    return scaled;
}

bool isEditingFocusChange(Qt::FocusReason reason)
{
    // A context menu or another window taking the focus for a while does not end editing.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
} // namespace

RaisePlaceholder::RaisePlaceholder(QWidget* parent)
    : QLineEdit(parent), m_subjectColor(QColor(128, 128, 128)), m_underLineColor(QColor(170, 170, 170)),
      m_placeHolderColor(QColor(170, 170, 170))
{
    m_labelAnimation = new QVariantAnimation(this);
    m_labelAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_labelAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        applyLabelProgress();
    });
    connect(m_labelAnimation, &QVariantAnimation::finished, this, [this]() {
        // Moved out and cleared before it runs, so a completion that starts another movement can
        // store its own without losing it here.
        auto completion = std::move(m_animationCompletion);
        m_animationCompletion = nullptr;
        if (completion)
            completion();
    });

    // Qt paints a one-colour placeholder; ours is painted on top, so Qt's stays invisible.
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, Qt::transparent);
    setPalette(pal);

    addUnderLine();
    addPlaceholderLabel();
    setFrame(false);
    // Comes after the label exists, because it also places the label on the input line.
    updateTextMargins();
}

RaisePlaceholder::~RaisePlaceholder()
{
    // The completion captures `this`, so a pending one is dropped with the field.
    m_animationCompletion = nullptr;
}

RaisePlaceholderDelegate* RaisePlaceholder::raisePlaceholderDelegate() const
{
    return m_delegate.get();
}

void RaisePlaceholder::setRaisePlaceholderDelegate(RaisePlaceholderDelegate* delegate)
{
    m_delegate.set(delegate);
}

void RaisePlaceholder::setUnderLineColor(const QColor& color)
{
    m_underLineColor = color;
    // The colour reaches the line through its palette, which layoutSubviews sets.
    layoutSubviews();
}

void RaisePlaceholder::setPlaceHolderColor(const QColor& color)
{
    m_placeHolderColor = color;
    // Only the resting placeholder uses this colour, and paintEvent reads it afresh; the raised
    // label is drawn in m_subjectColor.
    update();
}

void RaisePlaceholder::setLabelAnimationMillisecondsForTesting(int milliseconds)
{
    // Applies to every field, from its next label movement on. With 0 the movement and its
    // completion run inside the call that starts it.
    labelAnimationMilliseconds = milliseconds;
}

QString RaisePlaceholder::colouredTitle(const QString& title, const QColor& color)
{
    if (title.isEmpty())
        return QString();
    // The label shows rich text, so each part is escaped: a "<" in a title would otherwise be read
    // as markup.
    const auto span = [](const QString& part, const QColor& c) {
        return part.isEmpty() ? QString()
                              : QStringLiteral("<span style=\"color:%1\">%2</span>")
                                    .arg(c.name(QColor::HexArgb), part.toHtmlEscaped());
    };
    // Only the first star turns red. "Name*" gives a span for "Name" and a red one for "*"; the
    // empty rest adds nothing.
    const qsizetype star = title.indexOf(QLatin1Char('*'));
    if (star < 0)
        return span(title, color);
    return span(title.left(star), color) + span(QStringLiteral("*"), UIColor::customRed()) +
           span(title.mid(star + 1), color);
}

void RaisePlaceholder::setPlaceholder(const std::optional<QString>& placeholder)
{
    m_placeholder = placeholder;
    QLineEdit::setPlaceholderText(placeholder.value_or(QString()));
    update();
    // No value means there is no placeholder at all, unlike an empty string, which stands for a
    // raised label. The stored title is left alone.
    if (!placeholder)
        return;
    m_containAttributedPlaceholder = true;
    // An empty string does not replace the title, so raisePlaceholder can blank the placeholder
    // and lowerPlaceholder can still bring the wording back.
    if (!placeholder->isEmpty())
        m_placeholderTitle = *placeholder;
}

// Hides QLineEdit::setText, which is not virtual: a call through a QLineEdit pointer skips the
// label handling. Since the rise is deferred, a placeholder set right after the text, in the same
// turn of the event loop, is still picked up.
void RaisePlaceholder::setText(const QString& text)
{
    QLineEdit::setText(text);
    const bool labelFloating = m_placeholder && m_placeholder->isEmpty();
    if (labelFloating || text.isEmpty()) {
        // Past this point the text is empty and a placeholder exists, so the label has to come
        // down.
        if (!m_placeholder || !text.isEmpty())
            return;
        if (!m_placeholderTitle || m_placeholderTitle->isEmpty())
            m_placeholderTitle = m_placeholder;
        else
            setPlaceholder(m_placeholderTitle);
        lowerPlaceholder();
        return;
    }
    // Text filled in by code floats the label on the next turn of the event loop.
    QTimer::singleShot(0, this, [this]() { raisePlaceholder(); });
}

void RaisePlaceholder::addUnderLine()
{
    if (m_underLineView)
        return;
    m_underLineView = new QWidget(this);
    m_underLineView->setObjectName(QStringLiteral("underLineView"));
    // Clicks on the line go through to the field below it.
    m_underLineView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A line edit's children would otherwise fill with its Base colour.
    m_underLineView->setBackgroundRole(QPalette::Window);
    m_underLineView->setAutoFillBackground(true);
    layoutSubviews();
}

void RaisePlaceholder::addPlaceholderLabel()
{
    if (m_placeholderLabel)
        return;
    m_placeholderLabel = new QLabel(this);
    m_placeholderLabel->setObjectName(QStringLiteral("placeholderLabel"));
    m_placeholderLabel->setTextFormat(Qt::RichText);
    m_placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_placeholderLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_placeholderLabel->setFont(font());
    m_placeholderTitle = m_placeholder;
    applyLabelProgress();
}

void RaisePlaceholder::raisePlaceholder()
{
    if (!m_placeholderLabel)
        return;
    if (m_labelAlpha == 0)
        setLabelAlpha(1);
    std::optional<QString> title;
    // When the label is already up the placeholder is empty, so the wording comes from the label
    // itself. A second raise therefore keeps the title instead of wiping it.
    if (m_placeholder)
        title = m_placeholder->isEmpty() ? m_labelTitle : *m_placeholder;
    m_placeholderTitle = title;
    // Marks the label as raised and stops paintEvent from drawing the same words under it. With
    // "Name*", the placeholder becomes empty while the label and m_placeholderTitle hold "Name*".
    setPlaceholder(QString(QLatin1String("")));
    m_labelTitle = title.value_or(QString());
    m_placeholderLabel->setText(colouredTitle(m_labelTitle, m_subjectColor));
    animateLabel(1, nullptr);
}

void RaisePlaceholder::lowerPlaceholder()
{
    // Text in the field keeps the label up, whoever asks.
    if (!m_placeholderLabel || !text().isEmpty())
        return;
    // The placeholder returns only once the label has reached the input line, so the words are
    // handed over in the same spot.
    animateLabel(0, [this]() {
        setPlaceholder(m_placeholderTitle);
        setLabelAlpha(0);
    });
}

void RaisePlaceholder::animateLabel(qreal target, std::function<void()> completion)
{
    // A new movement replaces the one under way, together with what it would have done
    // at its end: a sink overtaken by a rise must not hide the risen label.
    m_labelAnimation->stop();
    // Stopping an animation before its end emits no `finished`, so the old completion is still
    // stored; this overwrites it.
    m_animationCompletion = std::move(completion);
    m_targetProgress = target;
    // The same steps as an animated movement, done at once: the completion has run by the time the
    // caller goes on.
    if (labelAnimationMilliseconds <= 0) {
        m_progress = target;
        applyLabelProgress();
        auto done = std::move(m_animationCompletion);
        m_animationCompletion = nullptr;
        if (done)
            done();
        return;
    }
    m_labelAnimation->setDuration(labelAnimationMilliseconds);
    // Starts from where the label is now, so a rise that interrupts a sink at 0.4 goes on from 0.4
    // without a jump.
    m_labelAnimation->setStartValue(m_progress);
    m_labelAnimation->setEndValue(target);
    m_labelAnimation->start();
}

void RaisePlaceholder::setLabelAlpha(qreal alpha)
{
    m_labelAlpha = alpha;
    if (m_placeholderLabel)
        m_placeholderLabel->setVisible(alpha > 0);
}

// Where QLineEdit puts its line of text, worked out again here so that the label and the painted
// placeholder line up with typed text. It must follow any change to the text margins.
QRect RaisePlaceholder::inputLineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    const int lineHeight = fontMetrics().height();
    // Centres the line in the room left: with 30 pixels from y 14 and a 17-pixel line, y is 14 +
    // 14 / 2 = 21.
    const int y = r.y() + (r.height() - lineHeight + 1) / 2;
    return QRect(r.x() + lineEditHorizontalMargin, y, r.width() - 2 * lineEditHorizontalMargin, lineHeight);
}

void RaisePlaceholder::applyLabelProgress()
{
    if (!m_placeholderLabel)
        return;
    const QRect rest = inputLineRect();
    const int floatHeight = int(std::ceil(QFontMetricsF(scaledFont(font(), floatScale)).height()));
    // Halfway up, a label resting at y 20 stands at 10 and a 10-point font is shown at 9 points.
    const qreal y = lerp(rest.y(), 0, m_progress);
    const qreal h = lerp(rest.height(), floatHeight, m_progress);
    m_placeholderLabel->setFont(scaledFont(font(), lerp(1, floatScale, m_progress)));
    m_placeholderLabel->setGeometry(rest.x(), int(std::lround(y)), std::max(0, width() - rest.x()),
                                    int(std::lround(h)));
}

void RaisePlaceholder::updateTextMargins()
{
    // The floating label lives in a strip above the input, since Qt clips children.
    const int floatHeight = int(std::ceil(QFontMetricsF(scaledFont(font(), floatScale)).height()));
    // Two pixels separate the label from the text, and two more below keep the text off the
    // underline: a 13-pixel label gives a top margin of 15.
    setTextMargins(0, floatHeight + 2, 0, 2);
    applyLabelProgress();
}

void RaisePlaceholder::layoutSubviews()
{
    // The line is laid out only while it is still a child of this field.
    if (m_underLineView && m_underLineView->parentWidget() == this) {
        m_underLineView->setGeometry(0, height() - 1, width(), 1);
        QPalette pal = m_underLineView->palette();
        pal.setColor(QPalette::Window, m_underLineColor);
        m_underLineView->setPalette(pal);
    }
    applyLabelProgress();
}

void RaisePlaceholder::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    layoutSubviews();
}

void RaisePlaceholder::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // Another font changes the height of the label strip, so the margins are measured again and
    // the label is placed anew.
    if (event->type() == QEvent::FontChange)
        updateTextMargins();
}

void RaisePlaceholder::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the placeholder drawn below ends up on top of the field's
    // background.
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || !m_placeholder || m_placeholder->isEmpty())
        return;
    // The placeholder in its colour, its first "*" in red.
    const QString title = *m_placeholder;
    const qsizetype star = m_containAttributedPlaceholder ? title.indexOf(QLatin1Char('*')) : -1;
    QPainter painter(this);
    painter.setFont(font());
    const QRect line = inputLineRect();
    painter.setClipRect(line.adjusted(-lineEditHorizontalMargin, 0, lineEditHorizontalMargin, 0));
    const QFontMetrics fm(font());
    int x = line.x();
    // The whole title is measured once for centring or right alignment; the parts are then drawn
    // from left to right from that start.
    const int total = fm.horizontalAdvance(title);
    if (alignment() & Qt::AlignHCenter)
        x += (line.width() - total) / 2;
    else if (alignment() & Qt::AlignRight)
        x += line.width() - total;
    const auto draw = [&](const QString& part, const QColor& color) {
        if (part.isEmpty())
            return;
        painter.setPen(color);
        painter.drawText(QRect(x, line.y(), fm.horizontalAdvance(part) + 1, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, part);
        // `x` is shared by the calls, so the parts must be drawn in reading order.
        x += fm.horizontalAdvance(part);
    };
    if (star < 0) {
        draw(title, m_placeHolderColor);
        return;
    }
    draw(title.left(star), m_placeHolderColor);
    draw(QStringLiteral("*"), UIColor::customRed());
    draw(title.mid(star + 1), m_placeHolderColor);
}

bool RaisePlaceholder::textFieldShouldBeginEditing()
{
    RaisePlaceholderDelegate* delegate = raisePlaceholderDelegate();
    // Without a delegate the answer is yes, here and in the other questions put to it.
    return delegate ? delegate->textFieldShouldBeginEditing(this) : true;
}

void RaisePlaceholder::textFieldDidBeginEditing() {}

void RaisePlaceholder::textFieldDidEndEditing()
{
    if (m_placeholderLabel && text().isEmpty())
        lowerPlaceholder();
    // Told after the label has started down, so a delegate that sets text now has the last word.
    if (RaisePlaceholderDelegate* delegate = raisePlaceholderDelegate())
        delegate->textFieldDidEndEditing(this);
}

bool RaisePlaceholder::textFieldShouldChangeCharactersInRange(TextRange range, const QString& replacementString)
{
    RaisePlaceholderDelegate* delegate = raisePlaceholderDelegate();
    return delegate ? delegate->textField1ShouldChangeCharactersIn(this, range, replacementString) : true;
}

bool RaisePlaceholder::textFieldShouldReturn()
{
    RaisePlaceholderDelegate* delegate = raisePlaceholderDelegate();
    return delegate ? delegate->textFieldShouldReturn(this) : true;
}

void RaisePlaceholder::focusInEvent(QFocusEvent* event)
{
    // Focus coming back from a menu or another window while editing goes on is passed on without
    // asking or raising again.
    if (m_editing || !isEditingFocusChange(event->reason())) {
        QLineEdit::focusInEvent(event);
        return;
    }
    if (!textFieldShouldBeginEditing()) {
        // The focus change is still being delivered, so the focus is given up on the next turn.
        // The check is repeated then, because focus may have moved or editing may have begun
        // meanwhile.
        QTimer::singleShot(0, this, [this]() {
            if (hasFocus() && !m_editing)
                clearFocus();
        });
        return;
    }
    // Set before any outside code is called, so a nested focus event does not start editing twice.
    m_editing = true;
    QLineEdit::focusInEvent(event);
    if (m_placeholderLabel && text().isEmpty())
        raisePlaceholder();
    if (RaisePlaceholderDelegate* delegate = raisePlaceholderDelegate())
        delegate->textFieldDidBeginEditing(this);
    textFieldDidBeginEditing();
}

void RaisePlaceholder::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_editing || !isEditingFocusChange(event->reason()))
        return;
    m_editing = false;
    textFieldDidEndEditing();
}

RaisePlaceholder::Edit RaisePlaceholder::editAtSelection(const QString& replacement) const
{
    // The edit replaces the selection if there is one; otherwise it inserts at the cursor, as a
    // range of length 0.
    if (hasSelectedText())
        return {{selectionStart(), selectionLength()}, replacement};
    return {{cursorPosition(), 0}, replacement};
}

bool RaisePlaceholder::allows(const Edit& edit)
{
    return textFieldShouldChangeCharactersInRange(edit.range, edit.replacement);
}

std::optional<RaisePlaceholder::Edit> RaisePlaceholder::predictKeyEdit(QKeyEvent* event) const
{
    // What the key would do, found by letting an unseen twin of the field handle it first.
    QLineEdit twin;
    // The twin needs the same limits as the field, or it would accept keys that the field refuses.
    // The mask comes before the text, so that the text is fitted to it.
    twin.setEchoMode(echoMode());
    twin.setMaxLength(maxLength());
    twin.setInputMask(inputMask());
    twin.setValidator(validator());
    twin.setCursorMoveStyle(cursorMoveStyle());
    twin.QLineEdit::setText(text());
    if (hasSelectedText()) {
        const int start = selectionStart();
        const int length = selectionLength();
        // setSelection leaves the cursor at the end it counts towards. For characters 2 to 5 with
        // the cursor at 2, the call is therefore (5, -3).
        if (cursorPosition() == start)
            twin.setSelection(start + length, -length);
        else
            twin.setSelection(start, length);
    } else {
        twin.setCursorPosition(cursorPosition());
    }
    // A copy, so the twin cannot change the accepted state of the real event.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                   quint16(event->count()));
    // Goes through event() because keyPressEvent is protected and cannot be called on a plain
    // QLineEdit.
    twin.event(&copy);

    const QString before = text();
    const QString after = twin.text();
    // Cursor moves, selections and refused keys leave the text alone, so there is nothing to ask
    // about.
    if (before == after)
        return std::nullopt;

    // After any edit the cursor stands at the end of the inserted text: that anchors the
    // changed range even next to repeated characters.
    const qsizetype cursorAfter = twin.cursorPosition();
    // Typing "a" after the first letter of "aab" gives "aaab" with the cursor at 2. Two characters
    // follow the cursor, so the change ends at 3 - 2 = 1 in the old text.
    const qsizetype suffixLength = after.size() - cursorAfter;
    qsizetype changedEnd = before.size() - suffixLength;
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    if (changedEnd >= 0 && before.mid(changedEnd) == after.mid(cursorAfter)) {
        // In that example the common prefix is 2 long, but the smallest value, 1, is the true
        // place: the result is range {1, 0} with "a". Backspace at the end of "abc" gives {2, 1}
        // with an empty replacement.
        const qsizetype location = std::min({prefix, cursorAfter, changedEnd});
        return Edit{{int(location), int(changedEnd - location)}, after.mid(location, cursorAfter - location)};
    }
    // The text after the cursor did not match, so the range is what lies between the common start
    // and end. Limiting the suffix to what the prefix left over keeps the two from overlapping.
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    changedEnd = before.size() - suffix;
    return Edit{{int(prefix), int(changedEnd - prefix)}, after.mid(prefix, after.size() - suffix - prefix)};
}

void RaisePlaceholder::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A refusal swallows the key, so QLineEdit does not emit returnPressed.
        if (!textFieldShouldReturn()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Holds back keys while the field has focus without editing, as between a refusal in
    // focusInEvent and the deferred clearFocus.
    if (!m_editing && hasFocus()) {
        event->accept();
        return;
    }
    // Undo and redo are not put to the delegate. The twin has no history, so it could not predict
    // them either.
    const bool undoOrRedo = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    if (!isReadOnly() && !undoOrRedo) {
        std::optional<Edit> edit;
        if (event->matches(QKeySequence::Paste)) {
            const QString clip = QGuiApplication::clipboard()->text();
            // Pasting an empty clipboard over a selection is put to the delegate as a deletion;
            // with no selection there is no edit to ask about.
            if (!clip.isEmpty() || hasSelectedText())
                edit = editAtSelection(clip);
        } else {
            edit = predictKeyEdit(event);
        }
        if (edit && !allows(*edit)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void RaisePlaceholder::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is asked about; text still being composed goes straight to QLineEdit.
    if (!isReadOnly() && !event->commitString().isEmpty()) {
        Edit edit = editAtSelection(event->commitString());
        if (!hasSelectedText()) {
            // The replacement start counts from the cursor: with the cursor at 5, start -2 and
            // length 2 mean range {3, 2}.
            edit.range.location += event->replacementStart();
            edit.range.length = event->replacementLength();
        }
        if (!allows(edit)) {
            event->accept();
            return;
        }
    }
    QLineEdit::inputMethodEvent(event);
}

void RaisePlaceholder::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData() ? event->mimeData()->text() : QString();
    if (!isReadOnly() && !dropped.isEmpty()) {
        // Text lands where it is dropped, not at the cursor, so the range is built from the
        // pointer's position.
        const int at = cursorPositionAt(event->position().toPoint());
        if (!allows(Edit{{at, 0}, dropped})) {
            event->ignore();
            update();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

void RaisePlaceholder::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle click pastes the X11 selection.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        const QString clip = clipboard->text(QClipboard::Selection);
        // Asked as an insertion at the clicked position, which need not be where the cursor was.
        if (!clip.isEmpty() && !allows(Edit{{cursorPositionAt(event->position().toPoint()), 0}, clip})) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RaisePlaceholder::guardedPaste()
{
    const QString clip = QGuiApplication::clipboard()->text();
    // With nothing to paste and nothing selected the delegate is not asked, and paste() has no
    // text to insert.
    if ((clip.isEmpty() && !hasSelectedText()) || allows(editAtSelection(clip)))
        paste();
}

void RaisePlaceholder::guardedCut()
{
    // A cut is described as replacing the selection with nothing; guardedDelete asks the same way.
    if (hasSelectedText() && allows(editAtSelection(QString())))
        cut();
}

void RaisePlaceholder::guardedDelete()
{
    if (hasSelectedText() && allows(editAtSelection(QString())))
        del();
}

void RaisePlaceholder::contextMenuEvent(QContextMenuEvent* event)
{
    // QLineEdit's own menu would paste and cut without asking the delegate.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QLineEdit", text); };
    // On a read-only field the entries that change text are greyed out, while copying and
    // selecting stay available.
    const bool editable = !isReadOnly();
    // Cut and copy are disabled for masked input, so hidden text does not reach the clipboard from
    // this menu.
    const bool hidden = echoMode() != QLineEdit::Normal;
    QMenu menu(this);
    // Undo and redo call QLineEdit directly, without asking, just as their keys do in
    // keyPressEvent.
    QAction* action = menu.addAction(tr("&Undo"), this, &QLineEdit::undo);
    action->setEnabled(editable && isUndoAvailable());
    action = menu.addAction(tr("&Redo"), this, &QLineEdit::redo);
    action->setEnabled(editable && isRedoAvailable());
    menu.addSeparator();
    action = menu.addAction(tr("Cu&t"), this, &RaisePlaceholder::guardedCut);
    action->setEnabled(editable && hasSelectedText() && !hidden);
    action = menu.addAction(tr("&Copy"), this, &QLineEdit::copy);
    action->setEnabled(hasSelectedText() && !hidden);
    action = menu.addAction(tr("&Paste"), this, &RaisePlaceholder::guardedPaste);
    action->setEnabled(editable && !QGuiApplication::clipboard()->text().isEmpty());
    action = menu.addAction(tr("Delete"), this, &RaisePlaceholder::guardedDelete);
    action->setEnabled(editable && hasSelectedText());
    menu.addSeparator();
    action = menu.addAction(tr("Select All"), this, &QLineEdit::selectAll);
    action->setEnabled(!text().isEmpty() && selectedText() != text());
    menu.exec(event->globalPos());
}
