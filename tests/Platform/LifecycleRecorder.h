/*
 * Appends one "name.call" string per lifecycle call to a list passed in from outside, so that
 * screens sharing a list leave a single ordered trace, such as "a.viewDidLoad" followed by
 * "b.viewWillAppear".
 */
#pragma once

#include "Platform/ViewController.h"

#include <QStringList>

// A screen that writes each lifecycle call, with its name, into a shared log.
class LifecycleRecorder : public ViewController {
public:
    LifecycleRecorder(const QString& name, QStringList* log) : m_name(name), m_log(log) { setObjectName(name); }

    void viewDidLoad() override { record("viewDidLoad"); }
    void viewWillAppear(bool) override { record("viewWillAppear"); }
    void viewDidAppear(bool) override { record("viewDidAppear"); }
    void viewWillDisappear(bool) override { record("viewWillDisappear"); }
    void viewDidDisappear(bool) override { record("viewDidDisappear"); }
    // A null parent means the screen is leaving its container, so that case is logged under its
    // own name.
    void willMoveToParent(ViewController* parent) override { record(parent ? "willMoveToParent" : "willMoveToNil"); }
    void didMoveToParent(ViewController* parent) override { record(parent ? "didMoveToParent" : "didMoveToNil"); }

private:
    void record(const char* call) { m_log->append(m_name + QLatin1Char('.') + QLatin1String(call)); }

    QString m_name;
    // Not owned, so the list must outlive the screen.
    QStringList* m_log;
};
