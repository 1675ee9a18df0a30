/*
 * Follows the keyboard focus through the whole application and keeps a previous/next/done toolbar
 * in the window whose text field is being edited. focusChanged() records the field in m_field;
 * refreshToolbar() derives the buttons, the reserved room and the bar's place from it, and
 * keepFieldVisible() then scrolls the field clear of the bar. The toolbar's buttons only move or
 * clear the focus, so their effect comes back through focusChanged(). The event filter ends
 * editing on a press outside the field and tracks the mouse button, which setKeyboardHeight()
 * needs in order to delay giving room back during a click.
 */
#include "Platform/KeyboardManager.h"

#include "Platform/KeyboardToolbar.h"
#include "Platform/ViewController.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int visibleMargin = 12;

// The screen a field belongs to: its nearest screen, else its window.
QWidget* scopeOf(QWidget* field)
{
    for (QWidget* widget = field->parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<ViewController*>(widget))
            return widget;
    }
    return field->window();
}

// A read-only field can still take the focus, but it gets no toolbar and previous/next skip it.
bool isEditable(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

// The text field a widget is part of (a text edit's viewport belongs to the text edit).
QWidget* fieldContaining(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (KeyboardManager::isTextField(w))
            return w;
        // A dialog's or popup's parent can be a widget in another window, so the walk ends at the
        // window: focus in a dialog opened from a field does not count as focus in that field.
        if (w->isWindow())
            break;
    }
    return nullptr;
}
} // namespace

KeyboardManager& KeyboardManager::shared()
{
    // The manager is never deleted, so it can't be torn down in the wrong order at exit. install()
    // runs on each call because an earlier one may have come before the application object
    // existed.
    static KeyboardManager* manager = new KeyboardManager();
    manager->install();
    return *manager;
}

KeyboardManager::KeyboardManager() = default;

void KeyboardManager::install()
{
    // A second connection would handle every focus change twice.
    if (m_installed)
        return;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, &KeyboardManager::focusChanged);
        app->installEventFilter(this);
        m_installed = true;
        // The manager outlives the application object; let go of it in time.
        connect(app, &QObject::destroyed, this, [this]() { m_installed = false; });
    }
}

bool KeyboardManager::isTextField(const QWidget* widget)
{
    if (!widget)
        return false;
    const bool textual = qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
                         qobject_cast<const QPlainTextEdit*>(widget);
    if (!textual)
        return false;
    // The line edits inside combo and spin boxes belong to those controls.
    const QWidget* parent = widget->parentWidget();
    return !(qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent));
}

void KeyboardManager::releaseFocusWithin(QWidget* leaving)
{
    QWidget* focused = QApplication::focusWidget();
    // Once the manager is installed, clearing the focus reaches focusChanged(), which forgets the
    // field and hides the bar while the leaving widgets still exist.
    if (leaving && focused && (focused == leaving || leaving->isAncestorOf(focused)))
        focused->clearFocus();
}

void KeyboardManager::setEnable(bool enabled)
{
    // m_field is kept while disabled, so enabling again brings the bar back for a field still
    // being edited.
    m_enabled = enabled;
    refreshToolbar();
}

void KeyboardManager::setEnableAutoToolbar(bool enabled)
{
    m_autoToolbar = enabled;
    refreshToolbar();
}

void KeyboardManager::setPreviousNextDisplayMode(PreviousNextDisplayMode mode)
{
    m_displayMode = mode;
    refreshToolbar();
}

void KeyboardManager::addToolbarPreviousNextAllowedClass(const QString& className)
{
    if (!m_allowedClasses.contains(className))
        m_allowedClasses.append(className);
}

void KeyboardManager::setToolbarTintColor(const QColor& colour)
{
    // The bar is created only when first needed; attachToolbar() applies the stored colour then.
    m_tint = colour;
    if (m_toolbar)
        m_toolbar->setTintColor(colour);
}

QWidget* KeyboardManager::toolbar() const
{
    return m_toolbar && m_toolbar->isVisible() ? m_toolbar.data() : nullptr;
}

QList<QWidget*> KeyboardManager::fieldsAround(QWidget* field) const
{
    if (!field)
        return {};
    QWidget* scope = scopeOf(field);
    QList<QWidget*> fields;
    const auto candidates = scope->findChildren<QWidget*>();
    for (QWidget* candidate : candidates) {
        if (!isTextField(candidate) || !isEditable(candidate))
            continue;
        // The current field is exempt from these checks so that indexOf() can still find its place
        // among the others, even when it doesn't accept Tab.
        if (candidate != field &&
            (!candidate->isVisible() || !candidate->isEnabled() || !(candidate->focusPolicy() & Qt::TabFocus)))
            continue;
        // Fields of a nested screen belong to that screen.
        if (scopeOf(candidate) != scope)
            continue;
        fields.append(candidate);
    }
    if (m_behaviour == ToolbarManageBehaviour::byPosition) {
        std::stable_sort(fields.begin(), fields.end(), [scope](QWidget* a, QWidget* b) {
            // Positions are compared in the scope's coordinates, since the fields may have
            // different parents. Rows go by exact y: a field at (200, 40) comes before one at (10,
            // 41).
            const QPoint pa = a->mapTo(scope, QPoint(0, 0));
            const QPoint pb = b->mapTo(scope, QPoint(0, 0));
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
    } else if (m_behaviour == ToolbarManageBehaviour::byTag) {
        // A field without a tag counts as 0; the stable sort keeps equal tags in the order
        // findChildren() gave.
        std::stable_sort(fields.begin(), fields.end(), [](QWidget* a, QWidget* b) {
            return a->property("tag").toInt() < b->property("tag").toInt();
        });
    }
    return fields;
}

bool KeyboardManager::goPrevious()
{
    const QList<QWidget*> fields = fieldsAround(m_field);
    const qsizetype index = fields.indexOf(m_field.data());
    // Covers both the first field (0) and no current field (-1, from an empty list). There is no
    // wrapping round.
    if (index <= 0)
        return false;
    // m_field is not set here: the focus change does it through focusChanged().
    fields.at(index - 1)->setFocus(Qt::BacktabFocusReason);
    return true;
}

bool KeyboardManager::goNext()
{
    const QList<QWidget*> fields = fieldsAround(m_field);
    const qsizetype index = fields.indexOf(m_field.data());
    if (index < 0 || index + 1 >= fields.size())
        return false;
    fields.at(index + 1)->setFocus(Qt::TabFocusReason);
    return true;
}

void KeyboardManager::endEditing()
{
    // The field that has the focus now comes first; the remembered one is used when the focus is
    // elsewhere.
    QWidget* focused = QApplication::focusWidget();
    if (QWidget* field = fieldContaining(focused))
        field->clearFocus();
    else if (m_field)
        m_field->clearFocus();
}

void KeyboardManager::focusChanged(QWidget* old, QWidget* now)
{
    Q_UNUSED(old)
    QWidget* field = fieldContaining(now);
    if (field && isEditable(field)) {
        // The order matters: the toolbar is built from m_field, and keepFieldVisible() measures
        // against the bar's final position.
        m_field = field;
        refreshToolbar();
        keepFieldVisible();
        return;
    }
    // Focus moved onto the toolbar itself (it takes none) or away from every field.
    if (now && m_toolbar && m_toolbar->isAncestorOf(now))
        return;
    // `now` is also null when the application loses the focus, so the bar goes away then too.
    m_field = nullptr;
    refreshToolbar();
}

void KeyboardManager::attachToolbar()
{
    // Needs m_field to be set. One bar serves all windows and moves to the field's window;
    // setParent() hides it, so the caller has to show it again.
    QWidget* window = m_field->window();
    if (!m_toolbar) {
        m_toolbar = new KeyboardToolbar(window);
        connect(m_toolbar, &KeyboardToolbar::previousTapped, this, &KeyboardManager::goPrevious);
        connect(m_toolbar, &KeyboardToolbar::nextTapped, this, &KeyboardManager::goNext);
        connect(m_toolbar, &KeyboardToolbar::doneTapped, this, &KeyboardManager::endEditing);
    } else if (m_toolbar->parentWidget() != window) {
        m_toolbar->setParent(window);
    }
    m_toolbar->setTintColor(m_tint);
}

void KeyboardManager::refreshToolbar()
{
    const bool wanted = m_enabled && m_autoToolbar && m_field && m_field->isVisible();
    if (!wanted) {
        if (m_toolbar)
            m_toolbar->hide();
        setKeyboardHeight(nullptr, 0);
        return;
    }
    attachToolbar();
    const QList<QWidget*> fields = fieldsAround(m_field);
    const qsizetype index = fields.indexOf(m_field.data());
    // By default the buttons appear only with more than one field. With alwaysShow and a single
    // field they show, but both are disabled.
    bool showPreviousNext = fields.size() > 1;
    if (m_displayMode == PreviousNextDisplayMode::alwaysShow)
        showPreviousNext = true;
    else if (m_displayMode == PreviousNextDisplayMode::alwaysHide)
        showPreviousNext = false;
    m_toolbar->setPreviousNextShown(showPreviousNext);
    m_toolbar->setPreviousEnabled(index > 0);
    m_toolbar->setNextEnabled(index >= 0 && index + 1 < fields.size());

    QWidget* window = m_toolbar->parentWidget();
    const int height = KeyboardToolbar::standardHeight();
    // First the content makes room (as it does for a phone's keyboard), then the bar goes in.
    setKeyboardHeight(window, height);
    int y = window->height() - height;
    // A field the bar would cover, and that no scroll area can move, gets the bar above it.
    const QRect fieldRect(m_field->mapTo(window, QPoint(0, 0)), m_field->size());
    const bool scrollable = [this]() {
        for (QWidget* w = m_field->parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<QScrollArea*>(w))
                return true;
        }
        return false;
    }();
    // In an 800-pixel window with a bar 44 high, y starts at 756. A field at top 750 and height 30
    // has its bottom at 779, so the bar moves up to 706; qMax keeps it inside the window.
    if (!scrollable && fieldRect.bottom() >= y)
        y = qMax(0, fieldRect.top() - height);
    m_toolbar->setGeometry(0, y, window->width(), height);
    m_toolbar->show();
    m_toolbar->raise();
}

// Reserves `height` at the bottom of `window`, or gives the room back when `window` is null. The
// flag is set afresh on each call, so a field that takes the focus during the same click cancels a
// pending return of the room.
void KeyboardManager::setKeyboardHeight(QWidget* window, int height)
{
    // A click that ends editing must not move its button away under the pointer: the content
    // takes the space back once the click is over.
    m_restoreAfterClick = !window && m_mouseDown;
    if (m_restoreAfterClick)
        return;
    // Only one window has room reserved at a time; the former one is reset before the new one is
    // recorded.
    if (m_insetWindow && m_insetWindow != window)
        m_insetWindow->setProperty(keyboardHeightProperty, 0);
    m_insetWindow = window;
    if (window && window->property(keyboardHeightProperty).toInt() != height)
        window->setProperty(keyboardHeightProperty, height);
}

void KeyboardManager::keepFieldVisible()
{
    if (!m_field)
        return;
    // Only the nearest scroll area around the field is moved.
    for (QWidget* w = m_field->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area)
            continue;
        int bottomMargin = visibleMargin;
        if (QWidget* bar = toolbar()) {
            // The part of the viewport under the toolbar does not count as visible.
            const QWidget* viewport = area->viewport();
            const int viewportBottom = viewport->mapTo(bar->parentWidget(), QPoint(0, viewport->height())).y();
            // With the viewport ending at 800 and the bar at 756 the margin is 800 - 756 + 12 =
            // 56. A viewport ending at 700 would give -44, so the plain 12 applies.
            bottomMargin = qMax(visibleMargin, viewportBottom - bar->y() + visibleMargin);
        }
        const QPoint inContent = m_field->mapTo(area->widget(), QPoint(0, 0));
        QScrollBar* vertical = area->verticalScrollBar();
        const int top = inContent.y() - visibleMargin;
        const int bottom = inContent.y() + m_field->height() + bottomMargin;
        const int visibleHeight = area->viewport()->height();
        // With value 100, visible height 300 and margin 56, a field at y 380 and 30 high needs 466
        // to be visible, so the value becomes 166. setValue() keeps it within the scroll bar's
        // range.
        if (top < vertical->value())
            vertical->setValue(top);
        else if (bottom > vertical->value() + visibleHeight)
            vertical->setValue(bottom - visibleHeight);
        return;
    }
}

// Installed on the application, so it sees the events of all its objects. It returns false on
// every path: the press that ends editing still reaches its target.
bool KeyboardManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_mouseDown) {
        m_mouseDown = false;
        // After the release has reached its widget: the click landed where it was aimed.
        if (m_restoreAfterClick)
            QTimer::singleShot(0, this, [this] {
                // Checked again because a field may have taken the focus before the timer ran. If
                // another press has begun by then, setKeyboardHeight() postpones the change once
                // more.
                if (m_restoreAfterClick && !toolbar())
                    setKeyboardHeight(nullptr, 0);
            });
        return false;
    }
    // Must be set before clearFocus() below, whose focus change leads to setKeyboardHeight() while
    // the button is down.
    if (event->type() == QEvent::MouseButtonPress)
        m_mouseDown = true;
    // The application's filter also sees events sent to objects that aren't widgets, such as
    // QWindow; the widget check makes the cast below valid.
    if (event->type() != QEvent::MouseButtonPress || !m_enabled || !m_resignOnTouchOutside || !m_field ||
        !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    // A press inside a text edit arrives at its viewport, hence the ancestor test.
    if (target == m_field || m_field->isAncestorOf(target))
        return false;
    if (m_toolbar && (target == m_toolbar || m_toolbar->isAncestorOf(target)))
        return false;
    // Another field takes the focus itself; popups (menus, lists) are part of the editing.
    if (fieldContaining(target) || target->window()->windowType() == Qt::Popup)
        return false;
    m_field->clearFocus();
    return false;
}
