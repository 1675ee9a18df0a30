/*
 * Shows one folder's files and carries out what the user does with them. viewDidLoad reads the
 * folder through the parser, and groupFilesIntoSections splits the result into sections for the
 * model and shows either the table or the empty label. Clicks, the context menu and the Delete key
 * all turn a view row into a section and row, then look the file up in the sections. Opening a
 * folder pushes a new list with this one's settings, and a deletion reads the folder again. The
 * settings must be in place before the view loads, since the bar buttons are styled only then.
 */
#include "Files/FileListViewController.h"

#include "Files/Core/FileSections.h"
#include "Files/Core/FileSizeLimit.h"
#include "Files/FileInfoViewController.h"
#include "Files/FileListModel.h"
#include "Files/FileRowDelegate.h"
#include "Files/PreviewManager.h"
#include "Files/SectionIndexView.h"
#include "Platform/ImageAssets.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/NavigationItem.h"
#include "Platform/PopoverPresentation.h"
#include "UI/ShowAlert.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {
const QColor systemBlue(0x00, 0x7A, 0xFF);
const QColor lightGray(0xAA, 0xAA, 0xAA);
constexpr int infoWidth = 200;
constexpr int infoHeight = 250;

QString folderName(const QUrl& folder)
{
    return QFileInfo(folder.toLocalFile()).fileName();
}
} // namespace

FileListViewController::FileListViewController(const QUrl& folder, bool showCancelButton,
                                               const std::optional<QString>& title, QWidget* parent)
    : FileListViewController(parent)
{
    initialPath = folder;
    // Right for the first list only; didSelectRow replaces it in a subfolder's list with the root
    // of the whole browser.
    rootFolder = folder.toLocalFile();
    if (title)
        setTitle(title->isEmpty() ? folderName(folder) : *title);
    setUpBarButtons(showCancelButton);
}

FileListViewController::FileListViewController(QWidget* parent)
    : ViewController(parent), previewManager(new PreviewManager(this))
{
    setObjectName(QStringLiteral("fileList"));
}

FileListViewController::~FileListViewController() = default;

QStringList FileListViewController::sectionTitles()
{
    return FileSections::sectionTitles();
}

QColor FileListViewController::barForegroundColor(const QColor& barColor)
{
    // Relative luminance, so a white or pale bar never carries white text.
    const QColor rgb = barColor.toRgb();
    // Green weighs most and blue least. White gives 1.0 and so black text; systemBlue gives about
    // 0.7152 * 0.478 + 0.0722 = 0.41 and so white text.
    const double luminance = 0.2126 * rgb.redF() + 0.7152 * rgb.greenF() + 0.0722 * rgb.blueF();
    return luminance > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

// Runs from the folder constructor, before the view exists. The icon and colours wait for
// styleBarButtons, as the bar colour is not known yet.
void FileListViewController::setUpBarButtons(bool showCancelButton)
{
    if (showCancelButton) {
        btnCancel = new QToolButton(this);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        btnCancel->setText(QStringLiteral("Cancel"));
        connect(btnCancel, &QToolButton::clicked, this, &FileListViewController::dismissWithButton);
        navigationItem()->setRightWidget(btnCancel);
    }
    btnInfo = new QToolButton(this);
    btnInfo->setObjectName(QStringLiteral("btnInfo"));
    btnInfo->setToolTip(QStringLiteral("How to add files"));
    btnInfo->setIconSize(QSize(24, 24));
    // The button is passed on as the anchor the popover points at.
    connect(btnInfo, &QToolButton::clicked, this, [this]() { showInfoWithSender(btnInfo); });
    navigationItem()->setLeftWidget(btnInfo);
    m_hasInfoButton = true;
}

void FileListViewController::loadView()
{
    ViewController::loadView();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_model = new FileListModel(this);
    tableView = new QListView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setModel(m_model);
    tableView->setItemDelegate(new FileRowDelegate(tableView));
    tableView->setFrameShape(QFrame::NoFrame);
    // Each row is measured on its own, so the delegate can give headers and files different
    // heights.
    tableView->setUniformItemSizes(false);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The index strip takes the right edge, as the platform's lists have no fixed scroll bar.
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list sees the table's key presses first, which eventFilter needs to catch the Delete
    // key.
    tableView->installEventFilter(this);
    connect(tableView, &QListView::clicked, this, [this](const QModelIndex& index) {
        // A header row has no index path, so a click on it does nothing.
        if (const std::optional<IndexPath> path = m_model->indexPath(index.row()))
            didSelectRow(*path);
    });
    connect(tableView, &QListView::customContextMenuRequested, this, &FileListViewController::showContextMenu);

    sectionIndex = new SectionIndexView(this);
    sectionIndex->setTitles(sectionTitles());
    connect(sectionIndex, &SectionIndexView::indexTapped, this, &FileListViewController::scrollToSectionIndex);

    lblNoFileFound = new QLabel(this);
    lblNoFileFound->setObjectName(QStringLiteral("lblNoFileFound"));
    lblNoFileFound->setAlignment(Qt::AlignCenter);
    lblNoFileFound->setStyleSheet(QStringLiteral("background: transparent; color: black; font-size: 17px;"));
    lblNoFileFound->hide();
    // Comes last because layoutOverlays checks only tableView and then uses the strip and the
    // label as well.
    layoutOverlays();
}

void FileListViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // A list without a folder skips this and reads nothing from disk.
    if (initialPath) {
        files = parser.listDirectory(*initialPath);
        groupFilesIntoSections();
    }
    styleNavigationBar();
    if (!cancelButtonTitle.isEmpty()) {
        // A custom title brings a Cancel button even when the constructor was told to show none,
        // or was the one without bar buttons.
        if (!btnCancel) {
            btnCancel = new QToolButton(this);
            btnCancel->setObjectName(QStringLiteral("btnCancel"));
            connect(btnCancel, &QToolButton::clicked, this, &FileListViewController::dismissWithButton);
        }
        btnCancel->setText(cancelButtonTitle);
        navigationItem()->setRightWidget(btnCancel);
    }
    // Done after the Cancel button may have been made, so a new one is styled too.
    styleBarButtons(barForegroundColor(navigationBarColor));
}

void FileListViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (NavigationController* nav = navigationController()) {
        nav->setNavigationBarHidden(false, false);
        keepBackButtonOnPushedList();
        // The bar is shared along the stack: the list coming back on top puts its colours back.
        styleNavigationBar();
    }
    if (files.isEmpty()) {
        // Once the list is in the window, so the popover can sit at the information button.
        QTimer::singleShot(0, this, [this]() {
            // Everything is checked again when the timer fires, since by then the list may be off
            // screen, have files or be presenting something. With the list as the timer's context,
            // the call is dropped if the list is destroyed first.
            if (isOnScreen() && files.isEmpty() && !presentedViewController())
                showInfoWithSender(btnInfo);
        });
    }
}

void FileListViewController::keepBackButtonOnPushedList()
{
    NavigationController* nav = navigationController();
    // The root list has nothing to go back to and keeps its left button. Once m_rightGroup is set
    // the buttons have already moved, so later appearances change nothing; a list without an
    // information button has nothing to move.
    if (!nav || nav->viewControllers().value(0) == this || m_rightGroup || !btnInfo)
        return;
    // A left button would take the back button's place, and there is no swipe back here:
    // a pushed list keeps its way back and carries the information button on the right.
    // Taken back from the bar first, so the bar does not put them away after they moved.
    navigationItem()->setLeftWidget(nullptr);
    navigationItem()->setRightWidget(nullptr);
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("rightButtons"));
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(btnInfo);
    if (btnCancel)
        layout->addWidget(btnCancel);
    // A button hidden on its way out of the bar would stay hidden in the new layout, so both are
    // shown explicitly.
    btnInfo->show();
    if (btnCancel)
        btnCancel->show();
    m_rightGroup = group;
    navigationItem()->setRightWidget(group);
}

void FileListViewController::styleNavigationBar()
{
    NavigationController* nav = navigationController();
    if (!nav)
        return;
    const QColor foreground = barForegroundColor(navigationBarColor);
    NavigationBar* bar = nav->navigationBar();
    bar->setBackgroundColor(navigationBarColor);
    bar->setTitleTextColor(foreground);
    // Only the title turns black on a light bar; the buttons turn blue. A white bar gives a black
    // title and blue buttons, a black bar gives white for both.
    bar->setTintColor(foreground == Qt::white ? foreground : systemBlue);
}

void FileListViewController::styleBarButtons(const QColor& foreground)
{
    // The same choice as for the bar's tint, so the list's own buttons match the back button's
    // colour.
    const QColor tint = foreground == Qt::white ? foreground : systemBlue;
    const QString style =
        QStringLiteral("QToolButton { color: %1; background: transparent; border: none; font-size: 17px; }")
            .arg(tint.name());
    if (btnCancel)
        btnCancel->setStyleSheet(style);
    if (btnInfo) {
        btnInfo->setStyleSheet(style);
        btnInfo->setIcon(ImageAssets::icon(QStringLiteral("info_white"), tint));
    }
    // The strip lies over the white list and not the bar, so it stays blue whatever the bar
    // colour.
    if (sectionIndex)
        sectionIndex->setTintColor(systemBlue);
}

void FileListViewController::groupFilesIntoSections()
{
    sections = FileSections::group(files);
    // The model and the widgets below exist only once the view is loaded, and a caller may fill
    // the list before that. During viewDidLoad the view is already there.
    loadViewIfNeeded();
    // The model is filled in both cases, so an empty folder also clears the rows of the one shown
    // before.
    m_model->setSections(sectionTitles(), sections);
    if (!files.isEmpty()) {
        tableView->show();
        sectionIndex->show();
        lblNoFileFound->hide();
        return;
    }
    showNoFileFoundLabel();
    tableView->hide();
    sectionIndex->hide();
}

void FileListViewController::showNoFileFoundLabel()
{
    lblNoFileFound->setText(strNoFileFound);
    lblNoFileFound->show();
    lblNoFileFound->raise();
    layoutOverlays();
}

void FileListViewController::filterFiles(const QString& searchText)
{
    // The matches are only stored; the sections and the table keep showing all files.
    filteredFiles = FileSections::filter(files, searchText);
}

void FileListViewController::dismissWithButton()
{
    dismiss(true);
}

void FileListViewController::showInfoWithSender(QWidget* sender)
{
    // One presented screen at a time: a second click, or the automatic popover of an empty list,
    // does not stack another on top.
    if (presentedViewController())
        return;
    auto* info = new FileInfoViewController;
    info->setModalPresentationStyle(ModalPresentationStyle::custom);
    // A list without bar buttons has no information button to pass, so the popover is anchored to
    // the list itself.
    QWidget* anchor = sender ? sender : static_cast<QWidget*>(this);
    info->setModalPresentation(std::make_shared<PopoverPresentation>(anchor, QSize(infoWidth, infoHeight), lightGray));
    present(info, true);
}

// The result is a copy, so it stays usable after a reload replaces the sections. An index outside
// them, such as one kept from before a deletion, gives nothing.
std::optional<BrowserFile> FileListViewController::item(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= sections.size())
        return std::nullopt;
    const QList<BrowserFile>& section = sections.at(indexPath.section);
    if (indexPath.row < 0 || indexPath.row >= section.size())
        return std::nullopt;
    return section.at(indexPath.row);
}

int FileListViewController::viewRow(const IndexPath& indexPath) const
{
    // There is no model until the view is loaded, and until then no item has a row.
    return m_model ? m_model->viewRow(indexPath) : -1;
}

std::optional<IndexPath> FileListViewController::indexPathForViewRow(int viewRow) const
{
    return m_model ? m_model->indexPath(viewRow) : std::nullopt;
}

void FileListViewController::didSelectRow(const IndexPath& indexPath)
{
    // The row should not still look chosen when the user comes back to this list.
    tableView->clearSelection();
    const std::optional<BrowserFile> file = item(indexPath);
    if (!file)
        return;
    NavigationController* nav = navigationController();
    if (file->isDirectory()) {
        if (!nav)
            return;
        // The empty string counts as a given title, so the new list takes the folder's name; a nil
        // title would leave it without one. The folder becomes the new list's initialPath.
        auto* list = new FileListViewController(file->filePath(), true, QString());
        list->didSelectFile = didSelectFile;
        // A subfolder behaves as the list it was opened from.
        list->allowEditing = allowEditing;
        list->cancelButtonTitle = cancelButtonTitle;
        list->strNoFileFound = strNoFileFound;
        list->navigationBarColor = navigationBarColor;
        // The constructor set this to the subfolder. Passing the browser's root down keeps one
        // limit for deletions at every depth: after opening A and then A/B, a deletion in B is
        // still checked against A.
        list->rootFolder = rootFolder;
        // Pushed last, so every setting is in place before the new list loads its view.
        nav->push(list, true);
        return;
    }
    if (didSelectFile) {
        // The size is judged before the callback, so the host never gets a file over the limit. A
        // file that cannot be read is passed over without a message. With a callback set no
        // preview opens, whatever the decision.
        switch (FileSizeLimit::decide(*file)) {
        case FileSizeLimit::Decision::hand:
            didSelectFile(*file);
            break;
        case FileSizeLimit::Decision::tooLarge:
            showAlert(FileSizeLimit::alertTitle(), FileSizeLimit::alertMessage(), AlertStyle::alert, this,
                      {FileSizeLimit::alertAction()});
            break;
        case FileSizeLimit::Decision::unreadable:
            break;
        }
        return;
    }
    if (nav)
        nav->push(previewManager->previewViewController(*file, true), true);
}

void FileListViewController::deleteRow(const IndexPath& indexPath)
{
    if (!allowEditing)
        return;
    const std::optional<BrowserFile> file = item(indexPath);
    if (!file)
        return;
    // Only a real folder asks first. Files and links go at once, and that includes a link to a
    // folder, which isDirectory may report as a folder.
    if (!file->isDirectory() || QFileInfo(file->localPath()).isSymLink()) {
        performDelete(*file);
        return;
    }
    // The alert can outlive this list, so its handler holds a guarded pointer and does nothing
    // once the list is gone. It also holds a copy of the folder and not its index, which a reload
    // in the meantime could point at another item.
    QPointer<FileListViewController> self(this);
    const BrowserFile folder = *file;
    // Titles, styles and handlers are matched by position: Cancel comes first with an empty
    // handler, Delete second with the one that deletes.
    showAlert(QStringLiteral("Delete Folder"),
              QStringLiteral("\"%1\" and everything in it will be deleted.").arg(folder.displayName()),
              AlertStyle::alert, this, {QStringLiteral("Cancel"), QStringLiteral("Delete")},
              {AlertActionStyle::cancel, AlertActionStyle::destructive}, {{}, [self, folder](const AlertAction&) {
                                                                              if (self)
                                                                                  self->performDelete(folder);
                                                                          }});
}

void FileListViewController::performDelete(const BrowserFile& file)
{
    // A list made without a folder has no rootFolder; if its caller set initialPath later, that
    // folder is the limit.
    const QString root = rootFolder.isEmpty() && initialPath ? initialPath->toLocalFile() : rootFolder;
    const BrowserFile::DeleteResult result = file.deleteItem(root);
    if (result == BrowserFile::DeleteResult::outsideRoot)
        showAlert(QStringLiteral("Alert"), QStringLiteral("Only items inside the browsed folder can be deleted."),
                  AlertStyle::alert, this, {QStringLiteral("Ok")});
    // The folder is read again whatever the result, so the rows follow what is on disk.
    reloadFiles();
}

void FileListViewController::reloadFiles()
{
    // A list filled by its caller has no folder to read and keeps its files.
    if (initialPath) {
        files = parser.listDirectory(*initialPath);
        groupFilesIntoSections();
    }
}

void FileListViewController::scrollToSectionIndex(int index)
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    // A letter without files leads to the next section that has some: with files only in sections
    // 2 and 7, index 5 scrolls to the header of 7, and index 9 finds nothing and goes to the
    // bottom.
    const int row = m_model->viewRowForSection(index);
    if (row < 0) {
        tableView->scrollToBottom();
        return;
    }
    tableView->scrollTo(m_model->index(row), QAbstractItemView::PositionAtTop);
}

void FileListViewController::showContextMenu(const QPoint& position)
{
    if (!allowEditing)
        return;
    // A point below the last row has row -1, which gives no index path just as a header does, so
    // no menu opens there.
    const std::optional<IndexPath> path = m_model->indexPath(tableView->indexAt(position).row());
    if (!path)
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(QStringLiteral("Delete"));
    // The position is relative to the viewport, not to the table, so the viewport maps it. Closing
    // the menu without a choice returns null, which never equals the action.
    if (menu.exec(tableView->viewport()->mapToGlobal(position)) == remove)
        deleteRow(*path);
}

bool FileListViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            // The key acts on the current row, which outlives the cleared selection, so it works
            // on the row last clicked or reached with the arrow keys.
            if (const std::optional<IndexPath> path = m_model->indexPath(tableView->currentIndex().row()))
                deleteRow(*path);
            // The key is consumed even when nothing is deleted, so the table never handles it
            // itself.
            return true;
        }
    }
    return ViewController::eventFilter(watched, event);
}

void FileListViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    layoutOverlays();
}

void FileListViewController::layoutOverlays()
{
    // Resize events can arrive before loadView has made the widgets.
    if (!tableView)
        return;
    tableView->setGeometry(rect());
    // The strip is centred and never taller than the list. At a height of 600 and a wanted height
    // of 400 it starts at 100; at a height of 300 it is cut to 300 and starts at 0.
    const int stripHeight = std::min(height(), sectionIndex->sizeHint().height());
    sectionIndex->setGeometry(width() - SectionIndexView::stripWidth, (height() - stripHeight) / 2,
                              SectionIndexView::stripWidth, stripHeight);
    // The strip overlaps the table's right edge, so it must lie on top to be seen and tapped.
    sectionIndex->raise();
    lblNoFileFound->setGeometry(0, height() / 2 - 20, width(), 40);
}
