#include "UI/RefreshControl.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Platform/ImageAssets.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Movement below this is a tap, not a pull.
constexpr int kTapSlop = 4;
// The content follows the pointer this far at most.
constexpr int kMaxPullFactor = 3;
} // namespace

RefreshControl::RefreshControl(QWidget* parent)
    : QWidget(parent), m_title(localizedString(QStringLiteral("Pull to Refresh"))), m_spin(new QTimer(this)),
      m_wheelIdle(new QTimer(this))
{
    setObjectName(QStringLiteral("refreshControl"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_spin->setInterval(30);
    connect(m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 12) % 360;
        update();
    });
    // A wheel pull ends when the wheel stops.
    m_wheelIdle->setSingleShot(true);
    m_wheelIdle->setInterval(250);
    connect(m_wheelIdle, &QTimer::timeout, this, &RefreshControl::release);
}

void RefreshControl::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void RefreshControl::attach(QAbstractScrollArea* area)
{
    if (scrollArea()) {
        m_offset = 0;
        applyOffset();
    }
    if (m_area)
        m_area->removeEventFilter(this);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_area = area;
    m_viewport = area ? area->viewport() : nullptr;
    if (!area)
        return;
    if (RefreshControl* previous = of(area); previous && previous != this)
        previous->deleteLater();
    setParent(area);
    area->setProperty("refreshControl", QVariant::fromValue<QObject*>(this));
    area->installEventFilter(this);
    m_viewport->installEventFilter(this);
    place();
}

RefreshControl* RefreshControl::of(const QAbstractScrollArea* area)
{
    return area ? qobject_cast<RefreshControl*>(area->property("refreshControl").value<QObject*>()) : nullptr;
}

void RefreshControl::beginRefreshing()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_spin->start();
    place();
}

void RefreshControl::endRefreshing()
{
    m_refreshing = false;
    m_pull = 0;
    m_spin->stop();
    place();
}

void RefreshControl::setPullThreshold(int pixels)
{
    m_threshold = std::max(1, pixels);
}

void RefreshControl::pull(int distance)
{
    if (m_refreshing)
        return;
    m_pull = std::clamp(distance, 0, kMaxPullFactor * m_threshold);
    place();
}

void RefreshControl::release()
{
    if (!m_refreshing && m_pull >= m_threshold)
        trigger();
    m_pull = 0;
    m_pressY = -1;
    m_dragging = false;
    place();
}

void RefreshControl::trigger()
{
    beginRefreshing();
    emit refreshRequested();
}

QAbstractScrollArea* RefreshControl::scrollArea() const
{
    // Checked, not cast: an area that is being destroyed still sends events (hide, leave) from
    // QWidget's destructor, when it is no longer a scroll area.
    return qobject_cast<QAbstractScrollArea*>(m_area.data());
}

bool RefreshControl::atTop() const
{
    const QAbstractScrollArea* area = scrollArea();
    const QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
    return !bar || bar->value() <= bar->minimum();
}

void RefreshControl::place()
{
    QAbstractScrollArea* area = scrollArea();
    const int offset = area ? (m_refreshing ? kBarHeight : m_pull) : 0;
    if (offset > 0 && m_offset <= 0 && area)
        m_resting = area->viewport()->geometry();
    m_offset = offset;
    applyOffset();
    if (!area || m_offset <= 0) {
        hide();
        return;
    }
    // The bar fills the gap above the moved content.
    setGeometry(m_resting.left(), m_resting.top(), m_resting.width(), m_offset);
    show();
    raise();
    update();
}

void RefreshControl::applyOffset()
{
    QAbstractScrollArea* area = scrollArea();
    if (!area || m_applying)
        return;
    m_applying = true;
    QWidget* viewport = area->viewport();
    if (m_offset > 0) {
        // Moved, not resized: the content keeps its layout and the area clips what hangs below.
        viewport->move(m_resting.left(), m_resting.top() + m_offset);
    } else if (viewport->geometry() != m_resting && m_resting.isValid()) {
        // The area lays its viewport out again, where it belongs.
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(area, &relayout);
    }
    m_applying = false;
}

void RefreshControl::keepOffset()
{
    // The area laid its viewport out again (a resize): that place is the new resting one.
    const QAbstractScrollArea* area = scrollArea();
    if (m_applying || m_offset <= 0 || !area)
        return;
    const QRect now = area->viewport()->geometry();
    if (now.topLeft() == m_resting.topLeft() + QPoint(0, m_offset))
        return;
    m_resting = now;
    applyOffset();
    place();
}

bool RefreshControl::eventFilter(QObject* watched, QEvent* event)
{
    if (!scrollArea())
        return false;
    if (watched == m_area && event->type() == QEvent::Resize) {
        place();
        return false;
    }
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        keepOffset();
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_dragging = false;
        // On the screen, not in the viewport: the viewport itself moves with the pull.
        m_pressY =
            (mouse->button() == Qt::LeftButton && atTop() && !m_refreshing) ? int(mouse->globalPosition().y()) : -1;
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressY < 0 || !(mouse->buttons() & Qt::LeftButton))
            break;
        const int distance = int(mouse->globalPosition().y()) - m_pressY;
        if (!m_dragging && distance > kTapSlop)
            m_dragging = true;
        else if (!m_dragging && distance < -kTapSlop)
            m_pressY = -1; // an ordinary scroll up the list
        if (!m_dragging)
            break;
        // The pull is the control's alone: the list neither scrolls nor selects meanwhile.
        pull(distance);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_pressY >= 0) {
            const bool dragged = m_dragging;
            release();
            // A pull is no tap on the row under the pointer.
            if (dragged)
                return true;
        }
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->pixelDelta().y() != 0 ? wheel->pixelDelta().y() : wheel->angleDelta().y() / 3;
        if (delta > 0 && atTop() && !m_refreshing) {
            pull(m_pull + delta);
            if (m_pull >= m_threshold)
                release();
            else
                m_wheelIdle->start();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void RefreshControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), UIColor::customLightBackground());
    const int icon = 22;
    const QFont font = UIFont::boldValueFont();
    const int textWidth = QFontMetrics(font).horizontalAdvance(m_title);
    const int left = (width() - icon - 8 - textWidth) / 2;
    const QRect iconRect(left, (height() - icon) / 2, icon, icon);
    if (m_refreshing) {
        painter.setPen(QPen(UIColor::customBlue(), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(iconRect.adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
    } else {
        // The arrow turns with the pull, upright once a release would refresh.
        const qreal progress = std::min(1.0, qreal(m_pull) / qreal(m_threshold));
        painter.save();
        painter.translate(iconRect.center());
        painter.rotate(180.0 * progress);
        painter.translate(-iconRect.center());
        painter.drawPixmap(iconRect,
                           UIImageNamed(QStringLiteral("ic_pull_to_refresh"), iconRect.size(), UIColor::customBlue()));
        painter.restore();
    }
    painter.setFont(font);
    painter.setPen(UIColor::customSubtitle());
    painter.drawText(QRect(iconRect.right() + 8, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     m_title);
}
