/*
 * Fills its whole area with one colour at a settable strength, and reports a click only when press
 * and release both land on it.
 */
#include "Platform/DimmingView.h"

#include <QMouseEvent>
#include <QPainter>

DimmingView::DimmingView(QWidget* parent, const QColor& colour) : QWidget(parent), m_colour(colour)
{
    setObjectName(QStringLiteral("dimmingView"));
}

void DimmingView::setDimAlpha(qreal alpha)
{
    m_alpha = qBound(0.0, alpha, 1.0);
    update();
}

void DimmingView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QColor shade = m_colour;
    // The two alphas multiply: a colour of alpha 0.5 dimmed at 0.5 is painted at 0.25.
    shade.setAlphaF(float(m_alpha * m_colour.alphaF()));
    QPainter(this).fillRect(rect(), shade);
}

void DimmingView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    event->accept();
}

void DimmingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(m_pressed, false) && rect().contains(event->position().toPoint()))
        emit tapped();
}
