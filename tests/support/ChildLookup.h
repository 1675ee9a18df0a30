#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace ScreenTest {

// The one object of type T and that object name under root, the way a screen test reaches a
// screen's parts. A missing or doubled name stops the run with a message that names it: a
// renamed widget should fail loudly, not let a test poke whichever match came first.
template <class T> T* child(const QObject* root, const char* name)
{
    const QList<T*> found = root ? root->findChildren<T*>(QString::fromLatin1(name)) : QList<T*>();
    if (found.size() != 1)
        qFatal("%lld %s named \"%s\" under %s \"%s\", one expected", static_cast<long long>(found.size()),
               T::staticMetaObject.className(), name, root ? root->metaObject()->className() : "no root",
               root ? qPrintable(root->objectName()) : "");
    return found.constFirst();
}

} // namespace ScreenTest
