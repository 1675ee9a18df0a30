#pragma once

#include <QApplication>
#include <QByteArray>
#include <QtTest>

#include <unistd.h>

// Chromium refuses to start as root with its sandbox on (CI runs as root); only then is it
// turned off. Offscreen there is no GPU to use.
inline void prepareWebEngineForTests()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto add = [&flags](const QByteArray& flag) {
        if (flags.contains(flag))
            return;
        if (!flags.isEmpty())
            flags.append(' ');
        flags.append(flag);
    };
    if (geteuid() == 0)
        add("--no-sandbox");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        add("--disable-gpu");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

#define HOME_TEST_MAIN(TestObject)                                                                                     \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        prepareWebEngineForTests();                                                                                    \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("GrievanceHelpline"));                                        \
        QApplication::setApplicationName(QStringLiteral(#TestObject));                                                 \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
