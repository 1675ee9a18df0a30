/*
 * Paints a chevron and a title that share one set of measurements between the size hint and the
 * drawing, so a change to one constant moves both.
 */
#include "Platform/BarBackButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int chevronWidth = 12;
constexpr int chevronHeight = 21;
constexpr int gap = 6;
constexpr int padding = 8;
} // namespace

BarBackButton::BarBackButton(QWidget* parent) : QAbstractButton(parent)
{
    QFont font = this->font();
    font.setPixelSize(17);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    // Clicking back leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void BarBackButton::setTintColor(const QColor& colour)
{
    m_tint = colour;
    update();
}

QSize BarBackButton::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // The fixed parts add up to 34, so a title 60 wide asks for 94.
    return {padding + chevronWidth + gap + textWidth + padding, 44};
}

void BarBackButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = m_tint;
    if (isDown())
        colour.setAlphaF(0.4f);
    const qreal top = (height() - chevronHeight) / 2.0;
    QPainterPath chevron;
    // The 1.5 inset leaves room for half of the 2.8 wide pen, keeping the stroke inside the 12 by
    // 21 box.
    chevron.moveTo(padding + chevronWidth - 1.5, top + 1.5);
    chevron.lineTo(padding + 1.5, top + chevronHeight / 2.0);
    chevron.lineTo(padding + chevronWidth - 1.5, top + chevronHeight - 1.5);
    painter.setPen(QPen(colour, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
    painter.setPen(colour);
    const QRect textRect(padding + chevronWidth + gap, 0, width() - (padding + chevronWidth + gap), height());
    // A button narrower than its hint shortens the title with an ellipsis.
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}
