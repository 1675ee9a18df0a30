/*
 * Sizes and places a small panel under an anchor widget and lays a clear click catcher behind it.
 * presentationWillBegin() stores the container first, because frameOfPresentedView() needs it to
 * convert the anchor's position; without a container, or with an anchor in another window, the
 * panel is centred. A click on the catcher goes to the presenting screen's dismiss(), and no
 * animation is supplied for either direction.
 */
#include "Platform/PopoverPresentation.h"

#include "Platform/DimmingView.h"
#include "Platform/PresentationContainer.h"
#include "Platform/ViewController.h"

#include <algorithm>

PopoverPresentation::PopoverPresentation(QWidget* anchor, const QSize& preferredContentSize,
                                         const QColor& backgroundColor)
    : m_anchor(anchor), m_size(preferredContentSize), m_background(backgroundColor)
{
}

PopoverPresentation::~PopoverPresentation() = default;

QRect PopoverPresentation::frameOfPresentedView(const QRect& containerBounds) const
{
    const QSize size(std::min(m_size.width(), containerBounds.width() - 2 * margin),
                     std::min(m_size.height(), containerBounds.height() - 2 * margin));
    // Below the anchor, centred on it, moved in where it would leave the window.
    QPoint origin((containerBounds.width() - size.width()) / 2, (containerBounds.height() - size.height()) / 2);
    if (m_anchor && m_container && m_anchor->window() == m_container->window()) {
        // Through the window: the anchor lies beside the container, not inside it.
        QWidget* window = m_container->window();
        const QPoint topLeft = m_container->mapFrom(window, m_anchor->mapTo(window, QPoint(0, 0)));
        const QRect anchor(topLeft, m_anchor->size());
        // QRect::bottom() is top + height - 1, hence the + 1: an anchor at y 10 and 30 high has
        // bottom 39, so the panel starts at 39 + 1 + 8 = 48.
        origin = QPoint(anchor.center().x() - size.width() / 2, anchor.bottom() + 1 + margin);
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. In a 400 wide container, a 300 wide panel under an anchor centred at 380 wants x
    // 230 and gets 400 - 8 - 300 = 92.
    origin.setX(std::clamp(origin.x(), margin, std::max(margin, containerBounds.width() - margin - size.width())));
    origin.setY(std::clamp(origin.y(), margin, std::max(margin, containerBounds.height() - margin - size.height())));
    return QRect(origin, size);
}

void PopoverPresentation::presentationWillBegin(PresentationContainer* container)
{
    m_container = container;
    if (!m_outside) {
        // Clear, so the screen stays readable behind the panel; it only catches the click.
        m_outside = new DimmingView(container, Qt::transparent);
        QPointer<PresentationContainer> guard(container);
        QObject::connect(m_outside, &DimmingView::tapped, container, [guard]() {
            if (guard && guard->presentingViewController())
                guard->presentingViewController()->dismiss(true);
        });
    }
    m_outside->setGeometry(container->rect());
    m_outside->lower();
    m_outside->show();
    if (ViewController* screen = container->presentedViewController()) {
        screen->setAutoFillBackground(true);
        QPalette palette = screen->palette();
        palette.setColor(QPalette::Window, m_background);
        screen->setPalette(palette);
        // ViewController::present() asks for the frame before this call, when m_container is not
        // yet this container, so the panel is placed again.
        screen->setGeometry(frameOfPresentedView(container->rect()));
    }
}

QAbstractAnimation* PopoverPresentation::transition(PresentationContainer* container, bool presenting)
{
    Q_UNUSED(container)
    Q_UNUSED(presenting)
    return nullptr;
}
