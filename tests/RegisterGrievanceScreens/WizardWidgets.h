#pragma once

#include "Platform/ViewController.h"
#include "RegisterGrievance/RegisterGrievanceContainerViewController.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <initializer_list>

// The wizard's widgets as a test finds them: by object name under a screen, never through
// the screen's members.
namespace WizardTest {

// The one widget of that type and name under `root`. A name that is missing or doubled ends
// the test program with the name, the type and the screen searched: a renamed widget fails
// loudly rather than letting a test drive whichever match came first.
template <class T = QWidget> T* widget(const QObject* root, const char* name)
{
    const QList<T*> found = root ? root->findChildren<T*>(QString::fromLatin1(name)) : QList<T*>();
    if (found.size() != 1)
        qFatal("%lld %s named \"%s\" under %s, one expected", static_cast<long long>(found.size()),
               T::staticMetaObject.className(), name, root ? root->metaObject()->className() : "a null screen");
    return found.constFirst();
}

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
        found << widget<T>(root, name);
    return found;
}

// The widgets under `root` whose names start with `prefix` and end with `suffix`, in the
// order the screen holds them.
template <class T = QWidget>
QList<T*> widgetsNamed(const QObject* root, const QString& prefix, const QString& suffix = QString())
{
    QList<T*> found;
    for (T* child : root->findChildren<T*>()) {
        if (child->objectName().startsWith(prefix) && child->objectName().endsWith(suffix))
            found << child;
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
