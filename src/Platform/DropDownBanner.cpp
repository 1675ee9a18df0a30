/*
 * Slides a message over the top edge of a window, holds it for a set time and slides it out again.
 * showBanner() attaches the banner to the window, lays it out and starts the slide; the end of
 * that slide starts the timer, and the timer, a tap or a swipe all lead to dismiss(). A pointer
 * shared by all banners holds the one showing, which lets a new banner send the previous one away.
 * Once dismissed, a banner cannot be shown again, since it deletes itself.
 */
#include "Platform/DropDownBanner.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Platform/AnimationSettings.h"
#include "Platform/ImageAssets.h"
#include "Platform/WindowLookup.h"

#include <QEasingCurve>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 14;
constexpr int imageSize = 36;
constexpr int bannerMinimumHeight = 64;
constexpr int swipeDistance = 16;

// The QPointer turns null by itself when the banner is destroyed, for instance along with its
// window, so current() never returns a dangling pointer.
QPointer<DropDownBanner>& currentRef()
{
    static QPointer<DropDownBanner> banner;
    return banner;
}

// Copied into each banner when it is constructed, so a change affects later banners only.
int& defaultDurationRef()
{
    static int ms = DropDownBanner::standardDuration;
    return ms;
}
} // namespace

DropDownBanner::DropDownBanner(const QString& title, const QString& subtitle, const QPixmap& image,
                               const QColor& background)
    : m_titleLabel(new QLabel(title, this)), m_subtitleLabel(new QLabel(subtitle, this)),
      m_imageLabel(new QLabel(this)), m_background(background), m_timer(new QTimer(this)),
      m_duration(defaultDurationRef())
{
    setObjectName(QStringLiteral("dropDownBanner"));
    m_titleLabel->setObjectName(QStringLiteral("bannerTitle"));
    m_subtitleLabel->setObjectName(QStringLiteral("bannerSubtitle"));
    m_imageLabel->setObjectName(QStringLiteral("bannerImage"));
    // Mouse events pass through the labels to the banner, which must see the press, move and
    // release itself. Plain text shows any markup in a message literally.
    for (QLabel* label : {m_titleLabel, m_subtitleLabel}) {
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextFormat(Qt::PlainText);
    }
    m_imageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageLabel->setPixmap(image);
    // Parts without content are hidden, and relayout() gives hidden parts no room.
    m_imageLabel->setVisible(!image.isNull());
    m_titleLabel->setVisible(!title.isEmpty());
    m_subtitleLabel->setVisible(!subtitle.isEmpty());
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this]() { dismiss(true); });
    setCursor(Qt::PointingHandCursor);
}

DropDownBanner::~DropDownBanner()
{
    // Undoes the filter that showBanner() put on the window. A banner that was never shown may
    // have no parent.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

DropDownBanner* DropDownBanner::current()
{
    DropDownBanner* banner = currentRef();
    return banner && !banner->isDismissing() ? banner : nullptr;
}

int DropDownBanner::defaultDuration()
{
    return defaultDurationRef();
}

void DropDownBanner::setDefaultDuration(int ms)
{
    defaultDurationRef() = ms;
}

DropDownBanner* DropDownBanner::showMessage(const QString& title, const QString& subtitle, const QString& imageName,
                                            const QColor& background)
{
    auto* banner =
        new DropDownBanner(title, subtitle, ImageAssets::pixmap(imageName, QSize(imageSize, imageSize)), background);
    const QColor white = UIColor::customWhite();
    for (QLabel* label : {banner->titleLabel(), banner->subtitleLabel()}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, white);
        label->setPalette(palette);
    }
    banner->titleLabel()->setFont(UIFont::boldValueFont());
    banner->subtitleLabel()->setFont(UIFont::regularValueFont());
    banner->setDismissesOnTap(true);
    banner->setDismissesOnSwipe(true);
    QPointer<DropDownBanner> guard(banner);
    banner->showBanner();
    return guard;
}

void DropDownBanner::showBanner(QWidget* window)
{
    if (!window)
        window = WindowLookup::activeWindow();
    if (!window) {
        deleteLater();
        return;
    }
    // This has to come before the shared pointer is set, because current() would then return this
    // banner and the old one would stay. The old one goes without a slide, so the two don't move
    // over each other.
    if (DropDownBanner* showing = current(); showing && showing != this)
        showing->dismiss(false);
    currentRef() = this;
    setParent(window);
    window->installEventFilter(this);
    // The layout sets the height, from which the starting position above the edge is taken below.
    relayout();
    raise();
    show();

    const int height = this->height();
    auto* slide = new QPropertyAnimation(this, "pos");
    slide->setDuration(AnimationSettings::duration(slideDuration));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setStartValue(QPoint(0, -height));
    slide->setEndValue(QPoint(0, 0));
    move(0, -height);
    // The display time counts from the end of the slide. A banner dismissed while still coming
    // down must not start its timer again.
    AnimationSettings::run(slide, this, [this]() {
        if (!m_dismissing)
            m_timer->start(m_duration);
    });
}

void DropDownBanner::dismiss(bool animated)
{
    if (m_dismissing)
        return;
    // Set before anything else, so that a second call, such as a tap during the slide out, returns
    // early and dismissed() is emitted once.
    m_dismissing = true;
    m_timer->stop();
    if (currentRef() == this)
        currentRef() = nullptr;
    // deleteLater() keeps the object alive while receivers of dismissed() run, and also while the
    // mouse or timer handler that led here returns.
    auto finish = [this]() {
        hide();
        emit dismissed();
        deleteLater();
    };
    if (!animated || !isVisible()) {
        finish();
        return;
    }
    auto* slide = new QPropertyAnimation(this, "pos");
    slide->setDuration(AnimationSettings::duration(slideDuration));
    slide->setEasingCurve(QEasingCurve::InCubic);
    // Starts from the present position, so a banner dismissed halfway down goes back from there
    // without a jump.
    slide->setStartValue(pos());
    slide->setEndValue(QPoint(0, -height()));
    AnimationSettings::run(slide, this, finish);
}

// Stacks the visible labels beside the image and derives the banner's height from their wrapped
// text. It uses isVisibleTo(this) because it first runs before show(), when isVisible() would
// still be false for every label. With an image and a width of 375, the text starts at 16 + 36 +
// 12 = 64 and is 375 - 64 - 16 = 295 wide.
void DropDownBanner::relayout()
{
    const int width = parentWidget() ? parentWidget()->width() : 375;
    int textLeft = horizontalPadding;
    if (m_imageLabel->isVisibleTo(this))
        textLeft += imageSize + 12;
    const int textWidth = qMax(40, width - textLeft - horizontalPadding);
    int y = verticalPadding;
    if (m_titleLabel->isVisibleTo(this)) {
        const int h = m_titleLabel->heightForWidth(textWidth);
        m_titleLabel->setGeometry(textLeft, y, textWidth, h);
        y += h + 2;
    }
    if (m_subtitleLabel->isVisibleTo(this)) {
        const int h = m_subtitleLabel->heightForWidth(textWidth);
        m_subtitleLabel->setGeometry(textLeft, y, textWidth, h);
        y += h;
    }
    // A lone title 20 high leaves y at 14 + 20 + 2 = 36, so the content needs 50. The minimum of
    // 64 applies, and the text moves down by (64 - 50) / 2 = 7.
    const int height = qMax(bannerMinimumHeight, y + verticalPadding);
    if (m_imageLabel->isVisibleTo(this))
        m_imageLabel->setGeometry(horizontalPadding, (height - imageSize) / 2, imageSize, imageSize);
    // Text block centred vertically when the banner is at its minimum height.
    const int shift = (height - (y + verticalPadding)) / 2;
    if (shift > 0) {
        for (QLabel* label : {m_titleLabel, m_subtitleLabel})
            label->move(label->x(), label->y() + shift);
    }
    resize(width, height);
}

void DropDownBanner::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // A soft edge below, so the banner reads as lying over the screen.
    QLinearGradient shade(QPointF(0, height() - 4), QPointF(0, height()));
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 40));
    painter.fillRect(QRect(0, height() - 4, width(), 4), shade);
}

void DropDownBanner::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_swiped = false;
    m_pressPoint = event->position().toPoint();
    event->accept();
}

void DropDownBanner::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !m_dismissOnSwipe)
        return;
    const QPoint delta = event->position().toPoint() - m_pressPoint;
    // Any direction counts, with both axes added: 10 across and 6 down make 16 and are enough.
    // Clearing m_pressed keeps further moves, and the release that follows, from acting again.
    if (delta.manhattanLength() >= swipeDistance) {
        m_swiped = true;
        m_pressed = false;
        dismiss(true);
    }
}

void DropDownBanner::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    if (!wasPressed || m_swiped || !rect().contains(event->position().toPoint()))
        return;
    // Emitted even when taps don't dismiss, and before dismiss(), so receivers still find the
    // banner showing.
    emit tapped();
    if (m_dismissOnTap)
        dismiss(true);
}

bool DropDownBanner::eventFilter(QObject* watched, QEvent* event)
{
    // A new window width changes how the text wraps, so the height is computed again as well. The
    // event still goes on to the window.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        relayout();
    return QWidget::eventFilter(watched, event);
}
