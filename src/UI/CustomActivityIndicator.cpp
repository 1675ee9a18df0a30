/*
 * Moves one shared spinner into the view that is busy and swallows input meant for that view or
 * anything inside it. show() blocks the view and attaches the spinner, hide() undoes both, and an
 * event filter on the application enforces the block and recentres the spinner when its host is
 * resized. Blocked views are listed apart from the spinner's parent, so several views can be
 * blocked while the spinner sits on one of them.
 */
#include "UI/CustomActivityIndicator.h"

#include "UI/CustomActivityIndicatorView.h"
#include "UI/ViewHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The widget an event is for: shortcuts and actions are QObjects inside a widget.
QWidget* owningWidget(QObject* object)
{
    // Ends at null when no ancestor is a widget; such an event counts as not blocked.
    while (object && !object->isWidgetType())
        object = object->parent();
    return static_cast<QWidget*>(object);
}
} // namespace

CustomActivityIndicator& CustomActivityIndicator::shared()
{
    // Lives for the whole app; never destroyed after QApplication is gone.
    static auto* instance = new CustomActivityIndicator();
    return *instance;
}

CustomActivityIndicator::CustomActivityIndicator()
{
    setupIndicatorView();
    // Blocking and recentring both depend on this filter, so shared() must first be called once
    // the application object exists.
    if (qApp)
        qApp->installEventFilter(this);
}

void CustomActivityIndicator::setupIndicatorView()
{
    auto* view = new CustomActivityIndicatorView(QRect());
    view->setObjectName(QStringLiteral("activityIndicatorView"));
    view->setHidesWhenStopped(true);
    view->setClockWise(true);
    view->setVisible(false);
    m_activityIndicatorView = view;
}

CustomActivityIndicatorView* CustomActivityIndicator::activityIndicatorView()
{
    // The screen it sat on may have been destroyed with it.
    if (!m_activityIndicatorView)
        setupIndicatorView();
    return m_activityIndicatorView;
}

void CustomActivityIndicator::show(QWidget* view)
{
    if (!view)
        return;
    // Comes before the check of the spinner's parent, so a second view is blocked even while the
    // spinner stays on the first.
    setUserInteractionEnabled(view, false);
    CustomActivityIndicatorView* indicator = activityIndicatorView();
    if (indicator->parentWidget())
        return;
    indicator->setParent(view);
    // A screen that goes while the spinner shows must not take the shared spinner with it.
    disconnect(m_hostDestroyed);
    // The signal is emitted before the host deletes its children, so there is still time to take
    // the spinner out.
    m_hostDestroyed = connect(view, &QObject::destroyed, this, [this](QObject* host) {
        if (m_activityIndicatorView && m_activityIndicatorView->parent() == host) {
            m_activityIndicatorView->stopAnimating();
            m_activityIndicatorView->setParent(nullptr);
        }
    });
    setViewTag(indicator, kIndicatorTag);
    indicator->setFixedSize(kIndicatorHeight, kIndicatorHeight);
    // Needs the parent set above: centre() does nothing for a view that is not the spinner's host.
    centre(view);
    indicator->raise();
    indicator->startAnimating();
}

void CustomActivityIndicator::hide(QWidget* view)
{
    if (!view)
        return;
    // The view is unblocked even if the spinner sits elsewhere; in that case the spinner is left
    // where it is.
    setUserInteractionEnabled(view, true);
    auto* found = qobject_cast<CustomActivityIndicatorView*>(viewWithTag(view, kIndicatorTag));
    if (!found)
        return;
    found->stopAnimating();
    found->setParent(nullptr);
    disconnect(m_hostDestroyed);
}

void CustomActivityIndicator::setUserInteractionEnabled(QWidget* view, bool enabled)
{
    // Removing the old entry first keeps a view in the list at most once, so one hide() ends any
    // number of show() calls. Entries of destroyed views are dropped along the way.
    m_blockedViews.removeIf([view](const QPointer<QWidget>& blocked) { return !blocked || blocked == view; });
    if (!enabled)
        m_blockedViews.append(view);
}

bool CustomActivityIndicator::isUserInteractionBlocked(const QWidget* widget) const
{
    // The walk does not stop at a window, so a dialog whose parent lies in a blocked view is
    // blocked as well.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        for (const QPointer<QWidget>& blocked : m_blockedViews) {
            if (blocked == w)
                return true;
        }
    }
    return false;
}

void CustomActivityIndicator::centre(QWidget* host)
{
    if (!m_activityIndicatorView || m_activityIndicatorView->parentWidget() != host)
        return;
    const QSize size(kIndicatorHeight, kIndicatorHeight);
    // A host of 320 by 480 puts the spinner at (135, 215).
    m_activityIndicatorView->setGeometry(
        QRect(QPoint((host->width() - size.width()) / 2, (host->height() - size.height()) / 2), size));
}

bool CustomActivityIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_activityIndicatorView &&
        watched == m_activityIndicatorView->parentWidget()) {
        centre(static_cast<QWidget*>(watched));
        return false;
    }
    if (m_blockedViews.isEmpty() || !isInputEvent(event->type()))
        return false;
    if (!isUserInteractionBlocked(owningWidget(watched)))
        return false;
    // Returning true stops delivery to this widget; accepting also keeps Qt from offering a mouse
    // or wheel event to its parents.
    event->accept();
    return true;
}
