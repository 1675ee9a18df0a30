#pragma once

#include "Platform/ViewController.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"
#include "support/ChildLookup.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <initializer_list>

// What the wizard's tests find beyond one widget by name (ScreenTest::child): several widgets
// at once, a widget that may be gone, and the step screen of a tab.
namespace WizardTest {

// The widget of that name under `root`, or null while there is none.
template <class T = QWidget> T* widgetIfAny(const QObject* root, const char* name)
{
    return root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The widgets of those names, in the order given.
template <class T = QWidget> QList<T*> widgets(const QObject* root, std::initializer_list<const char*> names)
{
    QList<T*> found;
    for (const char* name : names)
        found << ScreenTest::child<T>(root, name);
    return found;
}

// The widgets under `root` whose names start with `prefix` and end with `suffix`, in the
// order the screen holds them.
template <class T = QWidget>
QList<T*> widgetsNamed(const QObject* root, const QString& prefix, const QString& suffix = QString())
{
    QList<T*> found;
    for (T* candidate : root->findChildren<T*>()) {
        if (candidate->objectName().startsWith(prefix) && candidate->objectName().endsWith(suffix))
            found << candidate;
    }
    return found;
}

// The wizard's step screen of `tab`: the one of the tab's class among the wizard's screens.
template <class Step = ViewController> Step* stepOfTab(const RegisterGrievanceContainerViewController* wizard, int tab)
{
    const auto& tabs = RegisterGrievanceContainerViewController::tabTable();
    if (!wizard || tab < 0 || tab >= tabs.size())
        return nullptr;
    for (ViewController* screen : wizard->findChildren<ViewController*>()) {
        if (qstrcmp(screen->metaObject()->className(), tabs.at(tab).className) == 0)
            return qobject_cast<Step*>(screen);
    }
    return nullptr;
}

} // namespace WizardTest
