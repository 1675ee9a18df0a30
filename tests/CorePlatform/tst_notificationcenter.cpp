/*
 * Drives one shared notification center through registration, posting and removal, and records in
 * local variables which handlers ran. The slots cover delivery order, observers that die or are
 * removed while a post is under way, refused registrations, and a post from a worker thread.
 * Handlers capture locals by reference, so whatever a test still has registered is taken out
 * before it returns.
 */
#include "Base/NotificationCenter.h"

#include <QThread>
#include <QtTest>

#include <memory>

class TestNotificationCenter : public QObject {
    Q_OBJECT
private:
    NotificationCenter center;

private slots:
    // The observer declared second registers first, so the expected "b", "a" can come only from
    // registration order. The absent "other" shows that posting one name leaves another name's
    // handlers alone.
    void handlersRunInRegistrationOrder()
    {
        QObject a, b;
        QStringList calls;
        center.addObserver(&b, "loginLogoutDone", [&](const QVariantMap&) { calls << "b"; });
        center.addObserver(&a, "loginLogoutDone",
                           [&](const QVariantMap& info) { calls << info.value("who").toString(); });
        center.addObserver(&a, "profileUpdated", [&](const QVariantMap&) { calls << "other"; });
        center.post("loginLogoutDone", {{"who", "a"}});
        QCOMPARE(calls, QStringList({"b", "a"}));
        center.removeObserver(&a);
        center.removeObserver(&b);
    }

    void destroyedObserverIsDropped()
    {
        int calls = 0;
        auto observer = std::make_unique<QObject>();
        center.addObserver(observer.get(), "refreshTrackGrievanceList", [&](const QVariantMap&) { ++calls; });
        QCOMPARE(center.observerCount("refreshTrackGrievanceList"), 1);
        observer.reset();
        center.post("refreshTrackGrievanceList");
        QCOMPARE(calls, 0);
        QCOMPARE(center.observerCount("refreshTrackGrievanceList"), 0);
    }

    // The first handler destroys the second observer in mid-post, so the center has to check that
    // an observer still lives just before calling it, not only when the post begins.
    void observerDestroyedDuringPostIsNotCalled()
    {
        QObject first;
        auto second = std::make_unique<QObject>();
        bool secondCalled = false;
        center.addObserver(&first, "skipDone", [&](const QVariantMap&) { second.reset(); });
        center.addObserver(second.get(), "skipDone", [&](const QVariantMap&) { secondCalled = true; });
        center.post("skipDone");
        QVERIFY(!secondCalled);
        center.removeObserver(&first);
    }

    // Changes made by a running handler: the removal of b counts at once, while c, added in the
    // same post, waits for the next one. Hence {"a"} after the first post and {"a", "c"} after the
    // second.
    void removalAndAdditionDuringPost()
    {
        QObject a, b, c;
        QStringList calls;
        center.addObserver(&a, "profileUpdated", [&](const QVariantMap&) {
            calls << "a";
            center.removeObserver(&b, "profileUpdated");
            center.addObserver(&c, "profileUpdated", [&](const QVariantMap&) { calls << "c"; });
        });
        center.addObserver(&b, "profileUpdated", [&](const QVariantMap&) { calls << "b"; });
        center.post("profileUpdated");
        QCOMPARE(calls, QStringList({"a"}));
        // With a still registered, the second post would run its handler again and register c once
        // more.
        center.removeObserver(&a);
        center.post("profileUpdated");
        QCOMPARE(calls, QStringList({"a", "c"}));
        center.removeObserver(&c);
    }

    void removeByNameKeepsOtherNames()
    {
        QObject a;
        int calls = 0;
        center.addObserver(&a, "loginLogoutDone", [&](const QVariantMap&) { ++calls; });
        center.addObserver(&a, "profileUpdated", [&](const QVariantMap&) { ++calls; });
        center.removeObserver(&a, "loginLogoutDone");
        center.post("loginLogoutDone");
        center.post("profileUpdated");
        QCOMPARE(calls, 1);
        center.removeObserver(&a);
        QCOMPARE(center.observerCount("profileUpdated"), 0);
    }

    // Both a null observer and an empty handler are refused with a warning; ignoreMessage also
    // fails the test if that warning never comes.
    void invalidRegistrationsAreRefused()
    {
        QObject a;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs an object"));
        center.addObserver(nullptr, "x", [](const QVariantMap&) {});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("needs an object"));
        center.addObserver(&a, "x", {});
        QCOMPARE(center.observerCount("x"), 0);
    }

    void postFromAnotherThreadRunsOnTheMainThread()
    {
        QObject a;
        QThread* handlerThread = nullptr;
        center.addObserver(&a, "loginLogoutDone",
                           [&](const QVariantMap&) { handlerThread = QThread::currentThread(); });
        std::unique_ptr<QThread> worker(QThread::create([this] { center.post("loginLogoutDone"); }));
        worker->start();
        // Waiting blocks this thread's event loop, so the worker's post must return without
        // waiting for the handler. The handler runs only once QTRY_COMPARE below processes events.
        QVERIFY(worker->wait(5000));
        QTRY_COMPARE_WITH_TIMEOUT(handlerThread, QThread::currentThread(), 2000);
        center.removeObserver(&a);
    }

    void defaultCenterIsShared() { QCOMPARE(&NotificationCenter::defaultCenter(), &notificationCenter()); }
};

QTEST_GUILESS_MAIN(TestNotificationCenter)
#include "tst_notificationcenter.moc"
