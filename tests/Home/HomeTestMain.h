/*
 * Supplies the main function of a Qt test program as a macro, so that web engine preparation and
 * application set-up run in a fixed order before the test object exists.
 */
#pragma once

#include <QApplication>
#include <QtTest>

#include "Home/WebEngineStartup.h"

/* AA_ShareOpenGLContexts is set before QApplication is constructed, because Qt reads it during
   that construction. TestObject is also turned into text for the application name, and the result
   of qExec becomes the exit code. */
#define HOME_TEST_MAIN(TestObject)                                                                                     \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        WebEngineStartup::prepare();                                                                                   \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                                    \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setOrganizationName(QStringLiteral("GrievanceHelpline"));                                        \
        QApplication::setApplicationName(QStringLiteral(#TestObject));                                                 \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
