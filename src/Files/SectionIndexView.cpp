/*
 * Draws a vertical strip of titles and turns a mouse position on it into a title's index. Painting
 * and hit testing share titlesRect(), so a title is hit where it is drawn. Presses and drags go
 * through indexAt(), and m_last keeps the index found last, so a drag within one title does not
 * repeat the signal.
 */
#include "Files/SectionIndexView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int titleHeight = 15;
}

SectionIndexView::SectionIndexView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sectionIndex"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void SectionIndexView::setTitles(const QStringList& titles)
{
    m_titles = titles;
    update();
}

void SectionIndexView::setTintColor(const QColor& colour)
{
    m_tint = colour;
    update();
}

QSize SectionIndexView::sizeHint() const
{
    return QSize(stripWidth, int(m_titles.size()) * titleHeight);
}

QRect SectionIndexView::titlesRect() const
{
    // Titles keep their height and sit centred; a short strip squeezes them.
    const int wanted = int(m_titles.size()) * titleHeight;
    // Ten titles want 150 pixels: a strip 200 high puts them at y = 25, and one 100 high squeezes
    // them into its full height from y = 0.
    const int height = std::min(wanted, this->height());
    return QRect(0, (this->height() - height) / 2, width(), height);
}

int SectionIndexView::indexAt(const QPoint& point) const
{
    const QRect area = titlesRect();
    if (m_titles.isEmpty() || area.height() <= 0 || point.y() < area.top() || point.y() > area.bottom())
        return -1;
    // Multiplying before dividing keeps the fraction: with 4 titles in 60 pixels, an offset of 31
    // gives 31 * 4 / 60 = 2, the third title.
    const int index = int(qint64(point.y() - area.top()) * m_titles.size() / area.height());
    return std::clamp(index, 0, int(m_titles.size()) - 1);
}

void SectionIndexView::paintEvent(QPaintEvent*)
{
    if (m_titles.isEmpty())
        return;
    QPainter painter(this);
    QFont font = this->font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_tint);
    const QRect area = titlesRect();
    const double step = double(area.height()) / double(m_titles.size());
    for (int i = 0; i < int(m_titles.size()); ++i) {
        const QRectF cell(0, area.top() + i * step, width(), step);
        painter.drawText(cell, Qt::AlignCenter, m_titles.at(i));
    }
}

void SectionIndexView::mousePressEvent(QMouseEvent* event)
{
    // A press outside the titles stores -1, so a drag from there onto a title reports it.
    m_last = indexAt(event->position().toPoint());
    if (m_last >= 0)
        emit indexTapped(m_last);
}

void SectionIndexView::mouseMoveEvent(QMouseEvent* event)
{
    const int index = indexAt(event->position().toPoint());
    if (index >= 0 && index != m_last) {
        m_last = index;
        emit indexTapped(index);
    }
}
