/*
 * Passes named messages to registered handlers within the process. post() brings the call to the
 * application's thread, and deliver() runs the matching handlers one after another in order of
 * registration. The mutex guards the entry list but is not held while a handler runs.
 */
#include "Base/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject* observer, const QString& name, Handler handler)
{
    if (!observer || name.isEmpty() || !handler) {
        qWarning("NotificationCenter: an observer needs an object, a name and a handler");
        return;
    }
    std::lock_guard lock(m_mutex);
    purgeDestroyed();
    // Duplicates are not checked: the same object and name added twice get two entries, and both
    // handlers run.
    m_entries.append(Entry{m_nextId++, observer, name, std::move(handler)});
}

void NotificationCenter::removeObserver(QObject* observer, const QString& name)
{
    std::lock_guard lock(m_mutex);
    m_entries.removeIf([&](const Entry& e) {
        return e.observer.isNull() || (e.observer == observer && (name.isEmpty() || e.name == name));
    });
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo)
{
    QCoreApplication* app = QCoreApplication::instance();
    // From another thread the delivery is queued, with copies of the arguments, and post() returns
    // before it runs. On the application's thread, or without an application object, the handlers
    // finish first.
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [this, name, userInfo] { deliver(name, userInfo); }, Qt::QueuedConnection);
        return;
    }
    deliver(name, userInfo);
}

int NotificationCenter::observerCount(const QString& name) const
{
    std::lock_guard lock(m_mutex);
    int count = 0;
    for (const Entry& e : m_entries) {
        if (!e.observer.isNull() && e.name == name)
            ++count;
    }
    return count;
}

void NotificationCenter::deliver(const QString& name, const QVariantMap& userInfo)
{
    // A snapshot, so handlers may add or remove observers; each entry is checked
    // again before its call, so one removed or destroyed meanwhile is skipped.
    QList<Entry> targets;
    {
        std::lock_guard lock(m_mutex);
        purgeDestroyed();
        for (const Entry& e : m_entries) {
            if (e.name == name)
                targets.append(e);
        }
    }
    for (const Entry& e : targets) {
        // Ids are not reused, so an observer that an earlier handler removed and added again has a
        // new id and misses this message.
        if (e.observer.isNull() || !isRegistered(e.id))
            continue;
        e.handler(userInfo);
    }
}

bool NotificationCenter::isRegistered(quint64 id) const
{
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries) {
        if (e.id == id)
            return !e.observer.isNull();
    }
    return false;
}

void NotificationCenter::purgeDestroyed()
{
    // Takes no lock itself; the caller must hold m_mutex.
    m_entries.removeIf([](const Entry& e) { return e.observer.isNull(); });
}
