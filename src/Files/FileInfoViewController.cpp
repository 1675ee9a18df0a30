/*
 * Shows a short read-only text in a rounded frame that fills the view. The widgets are built in
 * loadView with the default text; viewDidLoad then styles them, turns off interaction and puts in
 * the steps if the app has a name. That order matters, since viewDidLoad uses both widgets without
 * a check.
 */
#include "Files/FileInfoViewController.h"

#include "Base/DeviceGlobals.h"
#include "Files/Core/FileInfoText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QTextEdit>
#include <QVBoxLayout>

FileInfoViewController::FileInfoViewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("fileInfo"));
}

QString FileInfoViewController::defaultText()
{
    return QStringLiteral("Add files to the app through your computer's file sharing.");
}

void FileInfoViewController::loadView()
{
    ViewController::loadView();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    viewMain = new QFrame(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    auto* inner = new QVBoxLayout(viewMain);
    inner->setContentsMargins(4, 4, 4, 4);
    txtViewInfo = new QTextEdit(viewMain);
    txtViewInfo->setObjectName(QStringLiteral("txtViewInfo"));
    txtViewInfo->setReadOnly(true);
    txtViewInfo->setFrameShape(QFrame::NoFrame);
    txtViewInfo->setPlainText(defaultText());
    inner->addWidget(txtViewInfo);
    layout->addWidget(viewMain);
}

void FileInfoViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The selector names viewMain, so the border is not drawn again around the text view, which is
    // a frame too.
    viewMain->setStyleSheet(
        QStringLiteral("QFrame#viewMain { border: 2px solid #AAAAAA; border-radius: 12px; background: white; }"));
    txtViewInfo->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: black; font-size: 12px; }"));
    // It cannot scroll (no interaction), so it never shows scroll bars.
    txtViewInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtViewInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtViewInfo->viewport()->setAutoFillBackground(false);
    // A text to read, not to edit or select.
    txtViewInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    txtViewInfo->setFocusPolicy(Qt::NoFocus);
    // With this, clicks pass through the text to the frame beneath it.
    txtViewInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString name = QCoreApplication::applicationName();
    // With no name the default text from loadView stays; otherwise the steps for this kind of
    // device replace it.
    if (name.isEmpty())
        return;
    txtViewInfo->setPlainText(FileInfoText::text(isIPad(), name));
}
