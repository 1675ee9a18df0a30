/*
 * Implements a text field that can refuse an edit after Qt has already applied it, and the
 * captioned row that holds it. Each edit reaches textEdited, which asks shouldChange about the
 * whole text and then either records it as accepted or puts the last accepted text and cursor
 * back. m_restoring is set while code changes the text, so those changes do not come back to the
 * filter. setText also records what it sets, which makes it the state a later refusal returns to.
 */
#include "RegisterGrievance/StepTextView.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "RegisterGrievance/StepForm.h"
#include "UI/FormStyle.h"
#include "UI/LocalizedLabel.h"
#include "UI/ViewHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QVBoxLayout>

StepTextView::StepTextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(2);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    connect(this, &QPlainTextEdit::textChanged, this, &StepTextView::textEdited);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this]() {
        // Follows the cursor only while the text is the accepted one. A cursor move that belongs
        // to an edit not yet judged would otherwise replace the position a refusal has to return
        // to.
        if (!m_restoring && toPlainText() == m_accepted)
            m_acceptedCursor = textCursor().position();
    });
}

void StepTextView::setText(const QString& text)
{
    m_restoring = true;
    setPlainText(text);
    m_accepted = text;
    moveCursor(QTextCursor::End);
    m_acceptedCursor = textCursor().position();
    m_restoring = false;
}

void StepTextView::textEdited()
{
    if (m_restoring)
        return;
    const QString proposed = toPlainText();
    // textChanged is also emitted when only formatting changes, and the filter has nothing to
    // judge then.
    if (proposed == m_accepted)
        return;
    if (!shouldChange || shouldChange(proposed)) {
        m_accepted = proposed;
        m_acceptedCursor = textCursor().position();
        return;
    }
    m_restoring = true;
    setPlainText(m_accepted);
    // setPlainText leaves the cursor at the start, so it is put back by hand, held within the
    // accepted text.
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(m_acceptedCursor, int(m_accepted.size())));
    setTextCursor(cursor);
    m_restoring = false;
}

void StepTextView::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // The underline of the step's fields, at the foot of the view.
    QPainter painter(viewport());
    painter.setPen(UIColor::customSeparator());
    const int y = viewport()->height() - 1;
    painter.drawLine(0, y, viewport()->width(), y);
}

namespace StepForm {

QString charactersLeftText(int left)
{
    return QString::number(left) + QLatin1Char(' ') +
           localizedString(left > 1 ? QStringLiteral("Characters") : QStringLiteral("Character"));
}

TextViewRow makeTextViewRow(QWidget* parent, const QString& captionKey, const QString& viewName,
                            const QString& checkName, const QString& counterName)
{
    TextViewRow made;
    // "tvDescribeTheProblem" gives the base "DescribeTheProblem", which names the row and the
    // caption.
    const QString base = viewName.mid(2);
    const RowTop top =
        makeRowTop(parent, QStringLiteral("view") + base, captionKey, QStringLiteral("lbl%1Static").arg(base), true);
    made.row = top.row;
    made.caption = top.caption;
    made.asterisk = top.asterisk;
    QVBoxLayout* layout = top.layout;

    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    made.view = new StepTextView(made.row);
    made.view->setObjectName(viewName);
    made.view->setFixedHeight(84);
    made.view->setFont(UIFont::regularValueFont());
    FormStyle::setTextColor(made.view, UIColor::customBlack());
    line->addWidget(made.view, 1);
    made.check = new QLabel(made.row);
    made.check->setObjectName(checkName);
    made.check->setFixedSize(20, 20);
    setCheckImage(made.check);
    made.check->hide();
    line->addWidget(made.check, 0, Qt::AlignTop);
    layout->addLayout(line);

    // The counter starts empty; the step that owns the limit writes its text.
    made.counter = new QLabel(made.row);
    made.counter->setObjectName(counterName);
    made.counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(made.counter);
    return made;
}

} // namespace StepForm
