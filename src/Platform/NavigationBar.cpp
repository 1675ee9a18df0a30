/*
 * Shows one NavigationItem at a time. setItem() and the item's changed signal both lead to
 * refresh(), which pulls the item's title and widgets, makes those widgets children of the bar and
 * calls relayout() to place them. The widgets are only on loan: releaseItemWidgets() gives them
 * back when the item or one of its widgets changes. The background is separate state, used by
 * paintEvent() alone.
 */
#include "Platform/NavigationBar.h"

#include "Platform/BarBackButton.h"
#include "Platform/NavigationItem.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int sideMargin = 8;

// The bar hands the item's widgets back to the screen that owns the item.
QWidget* ownerOf(NavigationItem* item)
{
    // Null when there is no item, or when the item's QObject parent is not a widget.
    return item ? qobject_cast<QWidget*>(item->parent()) : nullptr;
}
} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent), m_titleLabel(new QLabel(this)), m_backButton(new BarBackButton(this)),
      m_background(QColor(0xF9, 0xF9, 0xF9)), m_tint(QColor(0x00, 0x7A, 0xFF)), m_titleColor(Qt::black)
{
    setObjectName(QStringLiteral("navigationBar"));
    m_titleLabel->setObjectName(QStringLiteral("navigationTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = font();
    titleFont.setPixelSize(17);
    titleFont.setWeight(QFont::DemiBold);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_backButton->setObjectName(QStringLiteral("navigationBackButton"));
    m_backButton->hide();
    connect(m_backButton, &BarBackButton::clicked, this, &NavigationBar::backTapped);

    setFixedHeight(standardHeight());
    // The label and button take the member defaults through the setters, so the colours are
    // applied in one place.
    setTitleTextColor(m_titleColor);
    setTintColor(m_tint);
}

void NavigationBar::setItem(NavigationItem* item, bool showsBackButton, const QString& backTitle)
{
    if (m_item != item) {
        if (m_item)
            disconnect(m_item, nullptr, this, nullptr);
        // Has to run before m_item changes, because the owner to return the widgets to is looked
        // up from m_item.
        releaseItemWidgets();
        m_item = item;
        if (item)
            connect(item, &NavigationItem::changed, this, &NavigationBar::refresh);
    }
    // Stored even for the same item, since the screen below it, and so the back title, may have
    // changed.
    m_showsBack = showsBackButton;
    m_backTitle = backTitle;
    refresh();
}

void NavigationBar::releaseItemWidgets()
{
    QWidget* owner = ownerOf(m_item);
    for (QPointer<QWidget>* slot : {&m_titleView, &m_leftWidget, &m_rightWidget}) {
        QWidget* widget = slot->data();
        *slot = nullptr;
        // A widget that was deleted, or that already has another parent, is no longer the bar's to
        // hand back.
        if (!widget || widget->parentWidget() != this)
            continue;
        widget->hide();
        widget->setParent(owner);
    }
}

void NavigationBar::refresh()
{
    NavigationItem* item = m_item;
    QWidget* titleView = item ? item->titleView() : nullptr;
    QWidget* left = item ? item->leftWidget() : nullptr;
    QWidget* right = item ? item->rightWidget() : nullptr;
    // One difference releases all three widgets and takes the current ones in again. setParent()
    // leaves a widget hidden, hence the show() after it.
    if (titleView != m_titleView || left != m_leftWidget || right != m_rightWidget) {
        releaseItemWidgets();
        m_titleView = titleView;
        m_leftWidget = left;
        m_rightWidget = right;
        for (QWidget* widget : {titleView, left, right}) {
            if (!widget)
                continue;
            widget->setParent(this);
            widget->show();
        }
    }
    m_title = item ? item->title() : QString();
    m_titleLabel->setVisible(!titleView);
    // A left widget takes the back button's place, even when the caller asked for the button.
    const bool back = m_showsBack && item && !item->hidesBackButton() && !left;
    m_backButton->setText(m_backTitle.isEmpty() ? tr("Back") : m_backTitle);
    m_backButton->setVisible(back);
    relayout();
    update();
}

// Places the side widgets first; the edges they leave, leftEdge and rightEdge, bound the space for
// the title.
void NavigationBar::relayout()
{
    const QRect bounds = rect();
    int leftEdge = 0;
    int rightEdge = bounds.width();
    // isVisibleTo() also holds while the window is not shown yet; isVisible() would be false then
    // and the button would get no geometry.
    if (m_backButton->isVisibleTo(this)) {
        const QSize hint = m_backButton->sizeHint();
        const int width = qMin(hint.width(), bounds.width() / 3);
        m_backButton->setGeometry(0, (bounds.height() - hint.height()) / 2, width, hint.height());
        // QRect::right() is the last pixel inside the rectangle, so one more gives the first free
        // one.
        leftEdge = m_backButton->geometry().right() + 1;
    }
    if (m_leftWidget) {
        const QSize hint = m_leftWidget->sizeHint();
        m_leftWidget->setGeometry(sideMargin, 0, hint.width(), bounds.height());
        leftEdge = m_leftWidget->geometry().right() + 1;
    }
    if (m_rightWidget) {
        const QSize hint = m_rightWidget->sizeHint();
        m_rightWidget->setGeometry(bounds.width() - sideMargin - hint.width(), 0, hint.width(), bounds.height());
        rightEdge = m_rightWidget->geometry().left();
    }
    // A title view fills the whole gap between the edges, without centring, and the label needs no
    // layout.
    if (m_titleView) {
        m_titleView->setGeometry(QRect(leftEdge, 0, rightEdge - leftEdge, bounds.height()));
        return;
    }
    // Centred in the bar, but never under the side widgets.
    const int inset = qMax(leftEdge, bounds.width() - rightEdge) + sideMargin;
    // The same inset on both sides keeps the label centred. In a bar 375 wide with a left edge of
    // 80 and no right widget, the inset is 88 and the label 199 wide.
    const int width = qMax(0, bounds.width() - 2 * inset);
    m_titleLabel->setGeometry(inset, 0, width, bounds.height());
    // A long title ends in "..." rather than being cut mid-letter at the edges.
    const QString shown = width > 0 ? m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, width) : m_title;
    // The label only holds the shortened text. m_title keeps the full one, so a wider bar can show
    // more of it again.
    m_titleLabel->setText(shown);
    m_titleLabel->setToolTip(shown == m_title ? QString() : m_title);
}

void NavigationBar::setBackgroundColor(const QColor& color)
{
    m_background = color;
    // paintEvent() prefers a gradient of two or more colours, so the old one must go for the plain
    // colour to show.
    m_gradientColors.clear();
    m_gradientLocations.clear();
    update();
}

void NavigationBar::setBackgroundGradient(const QList<QColor>& colors, const QList<qreal>& locations)
{
    m_gradientColors = colors;
    m_gradientLocations = locations;
    // The first colour is also the plain background: a list of one colour paints flat with it, and
    // backgroundColor() returns it. An empty list keeps the previous colour.
    if (!colors.isEmpty())
        m_background = colors.first();
    update();
}

void NavigationBar::setShadowHidden(bool hidden)
{
    m_shadowHidden = hidden;
    update();
}

void NavigationBar::setTintColor(const QColor& color)
{
    m_tint = color;
    m_backButton->setTintColor(color);
}

void NavigationBar::setTitleTextColor(const QColor& color)
{
    m_titleColor = color;
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_titleLabel->setPalette(palette);
}

void NavigationBar::setTitleFont(const QFont& font)
{
    m_titleLabel->setFont(font);
    // Where the title is cut depends on the font's metrics.
    relayout();
}

void NavigationBar::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_gradientColors.size() > 1) {
        QLinearGradient gradient(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
        // Colours without a location are spread evenly: three colours and no locations give 0, 0.5
        // and 1. The size check above keeps the divisor at 1 or more, and the clamp is there
        // because QGradient ignores positions outside 0..1.
        for (qsizetype i = 0; i < m_gradientColors.size(); ++i) {
            const qreal at = i < m_gradientLocations.size() ? m_gradientLocations.at(i)
                                                            : qreal(i) / qreal(m_gradientColors.size() - 1);
            gradient.setColorAt(qBound(0.0, at, 1.0), m_gradientColors.at(i));
        }
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), m_background);
    }
    // The shadow is a one-pixel translucent line on the bar's own bottom row, so it has to be
    // painted after the background.
    if (!m_shadowHidden)
        painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0, 0, 0, 60));
}

void NavigationBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}
