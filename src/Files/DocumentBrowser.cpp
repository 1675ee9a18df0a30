/*
 * Builds the root list for a folder, hands it to the navigation stack and passes the host's
 * settings down. The list is made and filled in before the base constructor runs, because the base
 * takes it as its root. Exclusions go on to the parser that all browsers share, while the
 * selection callback goes to this browser's own root list.
 */
#include "Files/DocumentBrowser.h"

#include "Files/FileListViewController.h"

namespace {
// The fields are set before the list is handed over because its viewDidLoad reads them: a cancel
// title or bar colour given after that would have no effect on the buttons.
FileListViewController* makeRootList(const std::optional<QUrl>& initialPath, bool allowEditing, bool showCancelButton,
                                     const QString& cancelButtonTitle, const QString& title,
                                     const QString& strNoFileFound, const QColor& navigationBarColor)
{
    const QUrl folder = initialPath.value_or(FileParser::documentsDirectory());
    auto* list = new FileListViewController(folder, showCancelButton, title);
    list->allowEditing = allowEditing;
    list->cancelButtonTitle = cancelButtonTitle;
    list->strNoFileFound = strNoFileFound;
    list->navigationBarColor = navigationBarColor;
    return list;
}
} // namespace

DocumentBrowser::DocumentBrowser(const std::optional<QUrl>& initialPath, bool allowEditing, bool showCancelButton,
                                 const QString& cancelButtonTitle, const QString& title, const QString& strNoFileFound,
                                 const QColor& navigationBarColor, QWidget* parent)
    : NavigationController(makeRootList(initialPath, allowEditing, showCancelButton, cancelButtonTitle, title,
                                        strNoFileFound, navigationBarColor),
                           parent)
{
    setObjectName(QStringLiteral("documentBrowser"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    if (!title.isEmpty())
        setTitle(title);
    // The root just made is the top of the stack here. The other constructor leaves fileList null,
    // so setDidSelectFile then only stores the callback.
    fileList = qobject_cast<FileListViewController*>(topViewController());
}

DocumentBrowser::DocumentBrowser(ViewController* rootViewController, QWidget* parent)
    : NavigationController(rootViewController, parent)
{
    setObjectName(QStringLiteral("documentBrowser"));
}

DocumentBrowser::~DocumentBrowser() = default;

void DocumentBrowser::setExcludesFileExtensions(const std::optional<QStringList>& extensions)
{
    m_excludesFileExtensions = extensions;
    if (extensions)
        parser._excludesFileExtensions = *extensions;
}

void DocumentBrowser::setExcludesFilepaths(const std::optional<QList<QUrl>>& paths)
{
    m_excludesFilepaths = paths;
    parser.excludesFilepaths = paths;
}

void DocumentBrowser::setDidSelectFile(std::function<void(const BrowserFile&)> callback)
{
    m_didSelectFile = std::move(callback);
    if (fileList)
        fileList->didSelectFile = m_didSelectFile;
}
