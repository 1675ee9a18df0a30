#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <mutex>

// Names to observers. Handlers run on the main thread, in the order they were
// registered; an observer that is destroyed is dropped and never called.
class NotificationCenter {
public:
    using Handler = std::function<void(const QVariantMap& userInfo)>;

    static NotificationCenter& defaultCenter();

    void addObserver(QObject* observer, const QString& name, Handler handler);
    // Removes the observer's registrations for name, or for every name when name is empty.
    void removeObserver(QObject* observer, const QString& name = {});
    // Calls the handlers at once on the main thread; from another thread, queues them there.
    void post(const QString& name, const QVariantMap& userInfo = {});

    // Live registrations for name (tests).
    int observerCount(const QString& name) const;

private:
    struct Entry {
        quint64 id;
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };

    void deliver(const QString& name, const QVariantMap& userInfo);
    bool isRegistered(quint64 id) const;
    void purgeDestroyed();

    mutable std::recursive_mutex m_mutex;
    QList<Entry> m_entries;
    quint64 m_nextId = 1;
};

// The process's default centre, through which the app posts its notifications.
inline NotificationCenter& notificationCenter()
{
    return NotificationCenter::defaultCenter();
}
