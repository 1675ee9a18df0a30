/*
 * Draws a fixed-height bar with two chevron buttons on the left and a text button pushed to the
 * right edge. Clicks leave as the three tapped signals, so the bar itself decides nothing about
 * what happens next. The tint lives in m_tint and is baked into the chevron pixmaps and the text
 * button's style sheet, so a colour change has to pass through setTintColor, which rebuilds both.
 */
#include "Platform/KeyboardToolbar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {
// A chevron pointing up or down, drawn in the tint colour; greyed when disabled.
QIcon chevron(bool up, const QColor& tint)
{
    QIcon icon;
    for (const auto& [mode, colour] :
         {std::pair{QIcon::Normal, tint}, std::pair{QIcon::Disabled, QColor(0xB4, 0xB4, 0xB8)}}) {
        const qreal ratio = 2.0;
        // The pixmap holds 44x44 device pixels, but with a ratio of 2 the painter works in 22x22
        // logical units, which the path coordinates below assume.
        QPixmap pixmap(QSize(22, 22) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        if (up) {
            path.moveTo(4, 15);
            path.lineTo(11, 7);
            path.lineTo(18, 15);
        } else {
            path.moveTo(4, 7);
            path.lineTo(11, 15);
            path.lineTo(18, 7);
        }
        painter.drawPath(path);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

QToolButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // Without focus of their own, the buttons leave it with the field being edited when they are
    // clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(22, 22));
    button->setMinimumSize(40, 40);
    return button;
}
} // namespace

KeyboardToolbar::KeyboardToolbar(QWidget* parent)
    : QWidget(parent), m_previous(makeButton(this, "keyboardPrevious")), m_next(makeButton(this, "keyboardNext")),
      m_done(makeButton(this, "keyboardDone")), m_tint(Qt::black)
{
    setObjectName(QStringLiteral("keyboardToolbar"));
    setFixedHeight(standardHeight());
    m_done->setText(tr("Done"));
    m_done->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addStretch(1);
    row->addWidget(m_done);
    connect(m_previous, &QToolButton::clicked, this, &KeyboardToolbar::previousTapped);
    connect(m_next, &QToolButton::clicked, this, &KeyboardToolbar::nextTapped);
    connect(m_done, &QToolButton::clicked, this, &KeyboardToolbar::doneTapped);
    // Runs last because it needs the buttons to exist; it gives the chevrons their first icons.
    setTintColor(m_tint);
}

void KeyboardToolbar::setTintColor(const QColor& colour)
{
    m_tint = colour;
    m_done->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 17px; font-weight: 600; border: none; "
                                         "background: transparent; padding: 0 6px; }")
                              .arg(colour.name()));
    updateIcons();
}

void KeyboardToolbar::updateIcons()
{
    m_previous->setIcon(chevron(true, m_tint));
    m_next->setIcon(chevron(false, m_tint));
}

void KeyboardToolbar::setPreviousNextShown(bool shown)
{
    // A hidden button gives up its place in the row, while the stretch keeps the Done button at
    // the right edge.
    m_previous->setVisible(shown);
    m_next->setVisible(shown);
}

void KeyboardToolbar::setPreviousEnabled(bool enabled)
{
    m_previous->setEnabled(enabled);
}

void KeyboardToolbar::setNextEnabled(bool enabled)
{
    m_next->setEnabled(enabled);
}

void KeyboardToolbar::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF3, 0xF3, 0xF5));
    // A translucent line one pixel high separates the bar from what lies above it.
    painter.fillRect(QRect(0, 0, width(), 1), QColor(0, 0, 0, 40));
}
