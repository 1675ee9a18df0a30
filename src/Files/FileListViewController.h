#pragma once

#include "Files/Core/BrowserFile.h"
#include "Files/Core/FileParser.h"
#include "Platform/IndexPath.h"
#include "Platform/ViewController.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class FileListModel;
class PreviewManager;
class QLabel;
class QListView;
class QToolButton;
class SectionIndexView;

// One folder of the file browser: its items in alphabetical sections with an index strip.
// A folder opens a list of its own on the same stack; a file goes to the host's callback
// (within the size limit) or, without one, to a preview. Items can be deleted, by the
// context menu or the Delete key, when editing is allowed.
class FileListViewController : public ViewController {
    Q_OBJECT
public:
    using SelectFile = std::function<void(const BrowserFile&)>;

    // The list of a folder. A nil title leaves the screen without one; "" uses the folder's name.
    FileListViewController(const QUrl& folder, bool showCancelButton, const std::optional<QString>& title,
                           QWidget* parent = nullptr);
    // A list without a folder or bar buttons; its caller fills it.
    explicit FileListViewController(QWidget* parent = nullptr);
    ~FileListViewController() override;

    SelectFile didSelectFile;
    QList<BrowserFile> files;
    std::optional<QUrl> initialPath;
    FileParser& parser = FileParser::shared();
    PreviewManager* previewManager = nullptr;
    QList<QList<BrowserFile>> sections;
    bool allowEditing = false;
    QString cancelButtonTitle;
    QString strNoFileFound;
    QColor navigationBarColor = Qt::white;
    QList<BrowserFile> filteredFiles;
    // The folder the browser was opened on; nothing outside it is ever deleted.
    QString rootFolder;

    // The 27 section titles, which are also the index titles.
    static QStringList sectionTitles();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    virtual void showInfoWithSender(QWidget* sender);
    virtual void groupFilesIntoSections();
    virtual void showNoFileFoundLabel();
    virtual void filterFiles(const QString& searchText);

    void dismissWithButton();
    // A tap on the row of a file or folder.
    void didSelectRow(const IndexPath& indexPath);
    // Deletes the item, a folder only once the user confirms; nothing unless editing is allowed.
    void deleteRow(const IndexPath& indexPath);
    // Scrolls to the section of an index title.
    void scrollToSectionIndex(int index);
    // The item at a section and row, if any.
    std::optional<BrowserFile> item(const IndexPath& indexPath) const;
    // The view row of an item, for tests and keyboard use.
    int viewRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForViewRow(int viewRow) const;

    // The bar's title and button colour over a bar colour: dark on light bars, white on dark ones.
    static QColor barForegroundColor(const QColor& barColor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QListView* tableView = nullptr;
    SectionIndexView* sectionIndex = nullptr;
    QLabel* lblNoFileFound = nullptr;
    QToolButton* btnInfo = nullptr;
    QToolButton* btnCancel = nullptr;

    void setUpBarButtons(bool showCancelButton);
    void keepBackButtonOnPushedList();
    void styleNavigationBar();
    void styleBarButtons(const QColor& tint);
    void performDelete(const BrowserFile& file);
    void reloadFiles();
    void showContextMenu(const QPoint& position);
    void layoutOverlays();

    FileListModel* m_model = nullptr;
    bool m_hasInfoButton = false;
    QPointer<QWidget> m_rightGroup;
};
