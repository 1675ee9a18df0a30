#pragma once

#include "Files/Core/BrowserFile.h"
#include "Files/Core/FileParser.h"
#include "Platform/NavigationController.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class FileListViewController;

// The file browser: a navigation stack over a folder's list, presented modally by a host,
// which sets the selection callback and the exclusions. The list's Cancel closes it.
class DocumentBrowser : public NavigationController {
    Q_OBJECT
public:
    // No initial path means the app's Documents folder. A title of "" uses the folder's name.
    explicit DocumentBrowser(const std::optional<QUrl>& initialPath = std::nullopt, bool allowEditing = true,
                             bool showCancelButton = true, const QString& cancelButtonTitle = {},
                             const QString& title = {}, const QString& strNoFileFound = {},
                             const QColor& navigationBarColor = Qt::white, QWidget* parent = nullptr);
    // A browser without a list of its own: it shows what its caller pushes.
    explicit DocumentBrowser(ViewController* rootViewController, QWidget* parent = nullptr);
    ~DocumentBrowser() override;

    FileParser& parser = FileParser::shared();
    QPointer<FileListViewController> fileList;

    std::optional<QStringList> excludesFileExtensions() const { return m_excludesFileExtensions; }
    // A list reaches the parser (shared by every browser); nil leaves the parser's list as it was.
    void setExcludesFileExtensions(const std::optional<QStringList>& extensions);
    std::optional<QList<QUrl>> excludesFilepaths() const { return m_excludesFilepaths; }
    // Always copied to the parser, nil included.
    void setExcludesFilepaths(const std::optional<QList<QUrl>>& paths);
    std::function<void(const BrowserFile&)> didSelectFile() const { return m_didSelectFile; }
    // Reaches the root list at once; lists opened later take it from the list that opens them.
    void setDidSelectFile(std::function<void(const BrowserFile&)> callback);

private:
    std::optional<QStringList> m_excludesFileExtensions;
    std::optional<QList<QUrl>> m_excludesFilepaths;
    std::function<void(const BrowserFile&)> m_didSelectFile;
};
