/*
 * Keeps a layer as large as its window and passes size changes on to the dimming views and the
 * presented screen. The event filter follows the window's resize, setGeometry() leads to
 * resizeEvent(), and that calls layoutPresented(). ViewController is a friend and sets the covered
 * screen, the original parent and the layout suspension directly.
 */
#include "Platform/PresentationContainer.h"

#include "Platform/DimmingView.h"
#include "Platform/ModalPresentation.h"
#include "Platform/ViewController.h"

#include <QEvent>

PresentationContainer::PresentationContainer(QWidget* window, ViewController* presenting, ViewController* presented,
                                             std::shared_ptr<ModalPresentation> presentation)
    : QWidget(window), m_presenting(presenting), m_presented(presented), m_presentation(std::move(presentation))
{
    setObjectName(QStringLiteral("presentationContainer"));
    setAttribute(Qt::WA_NoSystemBackground);
    if (window) {
        setGeometry(window->rect());
        window->installEventFilter(this);
    }
}

PresentationContainer::~PresentationContainer()
{
    // Deleted with the window: the screens must not reach back into a container that is gone.
    if (m_presented && m_presented->m_container == this) {
        m_presented->m_container = nullptr;
        m_presented->m_presenting = nullptr;
    }
    // Clears the link only if the presenter still presents this container's screen, so a newer
    // presentation is kept.
    if (m_presenting && m_presenting->m_presented == m_presented)
        m_presenting->m_presented = nullptr;
}

void PresentationContainer::layoutPresented()
{
    // Suspended while a transition animates, since setting the frame would fight an animation of
    // the same position; a screen already moved to another parent is left alone.
    if (m_presented && m_presented->parentWidget() == this && !m_layoutSuspended)
        m_presented->setGeometry(m_presentation->frameOfPresentedView(rect()));
}

bool PresentationContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PresentationContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Dimming added by a presentation covers the whole window.
    const auto dimming = findChildren<DimmingView*>(QString(), Qt::FindDirectChildrenOnly);
    for (DimmingView* view : dimming)
        view->setGeometry(rect());
    layoutPresented();
}
