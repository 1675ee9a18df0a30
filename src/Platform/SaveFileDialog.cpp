/*
 * Answers a save question from a static queue when an answer is waiting and opens the Qt dialog
 * otherwise, recording the suggested path either way.
 */
#include "Platform/SaveFileDialog.h"

#include <QFileDialog>
#include <QList>

namespace {
QList<QString>& answers()
{
    static QList<QString> queue;
    return queue;
}
QStringList& asked()
{
    static QStringList list;
    return list;
}
} // namespace

QString SaveFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath)
{
    asked().append(suggestedPath);
    // A queued empty string is still an answer, so the queue's emptiness is tested, not the text.
    if (!answers().isEmpty())
        return answers().takeFirst();
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath);
}

void SaveFileDialog::setNextFileName(const QString& path)
{
    answers().append(path);
}

void SaveFileDialog::clearAnswers()
{
    answers().clear();
    asked().clear();
}

QStringList SaveFileDialog::askedFor()
{
    return asked();
}
