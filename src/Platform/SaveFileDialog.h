#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks where to save a copy of a file. Tests answer ahead of time, so no test waits on a dialog.
class SaveFileDialog {
public:
    // The chosen path, or "" when the user cancelled.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath);

    // Test seam: the next question is answered with this path ("" answers Cancel), first in first out.
    static void setNextFileName(const QString& path);
    static void clearAnswers();
    // The suggested paths of the questions asked so far.
    static QStringList askedFor();
};
