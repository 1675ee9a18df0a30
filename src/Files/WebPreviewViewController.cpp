/*
 * Shows a file's text as a page and lets the user save a copy of the file. The file member has to
 * be set before loadFile() or shareFile(), as both return at once without it. The text view is
 * made in the constructor, so loadFile() can fill it before the view is loaded. Later loadView()
 * puts it in a layout and viewDidLoad() adds the share button to the navigation item.
 */
#include "Files/WebPreviewViewController.h"

#include "Files/Core/PreviewText.h"
#include "Platform/ImageAssets.h"
#include "Platform/NavigationItem.h"
#include "Platform/SaveFileDialog.h"
#include "UI/ShowAlert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

WebPreviewViewController::WebPreviewViewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("webPreview"));
    webView = new QTextBrowser(this);
    webView->setObjectName(QStringLiteral("webView"));
    // Keeps a click on a link from replacing the page with the link's target.
    webView->setOpenLinks(false);
    webView->setOpenExternalLinks(false);
    webView->setFrameShape(QFrame::NoFrame);
    webView->setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: black; }"));
}

WebPreviewViewController::~WebPreviewViewController() = default;

void WebPreviewViewController::loadView()
{
    ViewController::loadView();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView);
}

void WebPreviewViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    btnShare = new QToolButton(this);
    btnShare->setObjectName(QStringLiteral("btnShare"));
    btnShare->setAutoRaise(true);
    btnShare->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    btnShare->setIcon(ImageAssets::icon(QStringLiteral("ic_share"), QColor(0x00, 0x7A, 0xFF)));
    btnShare->setIconSize(QSize(24, 24));
    btnShare->setToolTip(QStringLiteral("Share"));
    connect(btnShare, &QToolButton::clicked, this, &WebPreviewViewController::shareFile);
    navigationItem()->setRightWidget(btnShare);
}

void WebPreviewViewController::loadFile()
{
    if (!file)
        return;
    const std::optional<QString> text = PreviewText::textOf(*file);
    // Without a text, the page and m_html stay as they were.
    if (!text)
        return;
    m_html = PreviewText::page(*text);
    webView->setHtml(m_html);
}

void WebPreviewViewController::shareFile()
{
    if (!file)
        return;
    const QString source = file->localPath();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString target = SaveFileDialog::getSaveFileName(this, QStringLiteral("Save a Copy"),
                                                           QDir(folder).filePath(file->displayName()));
    if (target.isEmpty())
        return;
    // Saving onto the source itself would remove it before the copy, so that case ends here.
    // canonicalFilePath() resolves symbolic links, so another route to the same file is noticed
    // too; a target that does not exist yet gives an empty string and so differs from an existing
    // source.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        return;
    // The dialog has asked before replacing; a copy never goes over a folder.
    bool saved = !QFileInfo(target).isDir();
    // QFile::copy() does not overwrite, so an existing target has to go first.
    if (saved && QFileInfo::exists(target))
        saved = QFile::remove(target);
    if (saved)
        saved = QFile::copy(source, target);
    if (!saved)
        showAlert(QStringLiteral("Alert"), QStringLiteral("The copy could not be saved."), AlertStyle::alert, this,
                  {QStringLiteral("Ok")});
}
