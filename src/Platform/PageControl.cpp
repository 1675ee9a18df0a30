/*
 * Paints a row of page marks with a highlighted one that follows a fractional position, so it can
 * track a swipe between pages. m_progress counts in pages from 0 and is kept between 0 and the
 * last page by both setters that touch it. Setters that affect the size also call updateGeometry,
 * because sizeHint is computed from the page count, element size and padding.
 */
#include "Platform/PageControl.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

PageControl::PageControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageControl"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
    // Fewer pages pull the position back: going from 5 pages to 3 turns a progress of 4 into 2.
    if (m_progress > std::max(0, m_pages - 1))
        m_progress = std::max(0, m_pages - 1);
    updateGeometry();
    update();
}

void PageControl::setProgress(qreal progress)
{
    // Values beyond either end are ignored rather than clamped, so the mark stays at its last
    // valid position.
    if (m_pages < 2 || std::isnan(progress) || progress < 0 || progress > m_pages - 1)
        return;
    m_progress = progress;
    update();
}

int PageControl::currentPage() const
{
    // Rounds to the nearest page; halfway counts as the next one, so 1.5 gives 2.
    return int(std::lround(m_progress));
}

void PageControl::setElementSize(qreal width, qreal height)
{
    m_elementWidth = std::max<qreal>(1, width);
    m_elementHeight = std::max<qreal>(1, height);
    updateGeometry();
    update();
}

void PageControl::setRadius(qreal radius)
{
    m_radius = std::max<qreal>(0, radius);
    update();
}

void PageControl::setPadding(qreal padding)
{
    m_padding = std::max<qreal>(0, padding);
    updateGeometry();
    update();
}

void PageControl::setTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void PageControl::setCurrentPageTintColor(const QColor& color)
{
    m_currentTint = color;
    update();
}

QSize PageControl::sizeHint() const
{
    const qreal width = m_pages * m_elementWidth + std::max(0, m_pages - 1) * m_padding;
    return QSize(int(std::ceil(width)), int(std::ceil(m_elementHeight)) + 8);
}

void PageControl::paintEvent(QPaintEvent*)
{
    if (m_pages <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal step = m_elementWidth + m_padding;
    const qreal total = m_pages * m_elementWidth + (m_pages - 1) * m_padding;
    const qreal left = (width() - total) / 2.0;
    const qreal top = (height() - m_elementHeight) / 2.0;
    // A radius beyond half the shorter side would distort the corners, so it stops there.
    const qreal radius = std::min({m_radius, m_elementWidth / 2, m_elementHeight / 2});
    painter.setBrush(m_tint);
    for (int page = 0; page < m_pages; ++page)
        painter.drawRoundedRect(QRectF(left + page * step, top, m_elementWidth, m_elementHeight), radius, radius);
    // The current mark stretches toward the next page while it travels, like a drop.
    const qreal fraction = m_progress - std::floor(m_progress);
    // Zero at rest on a page and largest halfway. With a step of 16, a fraction of 0.25 adds 4 to
    // the width and 0.5 adds 8; half of it goes to each side, so the mark stays centred on its
    // path.
    const qreal stretch = step * (0.5 - std::abs(fraction - 0.5));
    const QRectF mark(left + m_progress * step - stretch / 2, top, m_elementWidth + stretch, m_elementHeight);
    painter.setBrush(m_currentTint);
    painter.drawRoundedRect(mark, radius, radius);
}
