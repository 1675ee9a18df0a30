/*
 * Holds what one screen wants in the navigation bar and emits changed when a setter stores a
 * different value. The signal comes after the store, so a listener can read the new state back
 * straight away.
 */
#include "Platform/NavigationItem.h"

NavigationItem::NavigationItem(QObject* parent) : QObject(parent) {}

NavigationItem::~NavigationItem()
{
    // A widget whose parent is also the item's parent is left for that parent to delete. One lent
    // to a bar has the bar as its parent and would outlive the screen, so it is deleted here.
    for (QWidget* widget : {m_titleView.data(), m_leftWidget.data(), m_rightWidget.data()}) {
        if (widget && widget->parent() != parent())
            delete widget;
    }
}

void NavigationItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    if (m_titleView == view)
        return;
    m_titleView = view;
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides, bool animated)
{
    Q_UNUSED(animated)
    if (m_hidesBackButton == hides)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

void NavigationItem::setLeftWidget(QWidget* widget)
{
    if (m_leftWidget == widget)
        return;
    m_leftWidget = widget;
    emit changed();
}

void NavigationItem::setRightWidget(QWidget* widget)
{
    if (m_rightWidget == widget)
        return;
    m_rightWidget = widget;
    emit changed();
}
