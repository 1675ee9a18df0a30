/*
 * Paints a rounded face filled with a linear gradient and, if asked, outlined by a border. The
 * setters only store values and request a repaint; paintEvent reads them all together, so they can
 * be called in any order. Start and end points stay in unit space until painting, which lets the
 * gradient follow the widget's size without recalculation.
 */
#include "UI/GradientView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

GradientView::GradientView(QWidget* parent) : QWidget(parent) {}

GradientView::Points GradientView::pointsFor(GradientDirection direction)
{
    // Unit y grows downwards, so bottomToTop starts at y = 1 and ends at y = 0.
    switch (direction) {
    case GradientDirection::leftToRight:
        return {{0, 0.5}, {1, 0.5}};
    case GradientDirection::rightToLeft:
        return {{1, 0.5}, {0, 0.5}};
    case GradientDirection::topToBottom:
        return {{0.5, 0}, {0.5, 1}};
    case GradientDirection::bottomToTop:
        return {{0.5, 1}, {0.5, 0}};
    case GradientDirection::topLeftToBottomRight:
        return {{0, 0}, {1, 1}};
    case GradientDirection::bottomRightToTopLeft:
        return {{1, 1}, {0, 0}};
    case GradientDirection::topRightToBottomLeft:
        return {{1, 0}, {0, 1}};
    case GradientDirection::bottomLeftToTopRight:
        return {{0, 1}, {1, 0}};
    }
    // Reached only by a value outside the enum, which is treated as leftToRight.
    return {{0, 0.5}, {1, 0.5}};
}

void GradientView::applyGradient(const QList<QColor>& colors, GradientDirection direction)
{
    m_colors = colors;
    const Points points = pointsFor(direction);
    setGradient(points.first, points.second);
}

void GradientView::setColors(const QList<QColor>& colors)
{
    m_colors = colors;
    update();
}

void GradientView::setGradient(const QPointF& start, const QPointF& end)
{
    // The optional records that a gradient was set; m_start and m_end hold usable defaults, so
    // colours alone paint from top to bottom.
    m_gradient = Points{start, end};
    m_start = start;
    m_end = end;
    update();
}

void GradientView::setCornerRadius(qreal radius, qreal borderWidth, const QColor& borderColor)
{
    m_cornerRadius = radius;
    m_borderWidth = borderWidth;
    m_borderColor = borderColor;
    update();
}

void GradientView::paintEvent(QPaintEvent*)
{
    if (m_colors.isEmpty() && m_borderWidth <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the face is pulled in by half the border. With a border of
    // 2 on a 100 x 40 widget, the path runs from (1, 1) to (99, 39) and the stroke stays inside
    // the widget.
    const QRectF face =
        QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2, -m_borderWidth / 2, -m_borderWidth / 2);
    QPainterPath path;
    path.addRoundedRect(face, m_cornerRadius, m_cornerRadius);
    if (!m_colors.isEmpty()) {
        QLinearGradient gradient(m_start, m_end);
        // Maps the unit points onto the bounds of the filled path; without it they would be read
        // as pixels.
        gradient.setCoordinateMode(QGradient::ObjectMode);
        // A single colour would make the division below 0 / 0, so it gets one stop and fills the
        // face evenly.
        if (m_colors.size() == 1) {
            gradient.setColorAt(0, m_colors.first());
        } else {
            // Three colours land at 0, 0.5 and 1.
            for (qsizetype i = 0; i < m_colors.size(); ++i)
                gradient.setColorAt(qreal(i) / qreal(m_colors.size() - 1), m_colors.at(i));
        }
        painter.fillPath(path, gradient);
    }
    if (m_borderWidth > 0 && m_borderColor.isValid()) {
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.drawPath(path);
    }
}
