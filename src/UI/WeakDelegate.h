#pragma once

#include <QObject>
#include <QPointer>

// A delegate held weakly: one that is a QObject and has been destroyed reads as none.
// Delegates that are no QObject are the owner's to keep alive.
template <class T> class WeakDelegate {
public:
    void set(T* delegate)
    {
        m_delegate = delegate;
        m_object = dynamic_cast<QObject*>(delegate);
        m_isObject = m_object != nullptr;
    }
    T* get() const { return m_isObject && !m_object ? nullptr : m_delegate; }

private:
    T* m_delegate = nullptr;
    QPointer<QObject> m_object;
    bool m_isObject = false;
};
