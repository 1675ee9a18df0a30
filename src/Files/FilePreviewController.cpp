/*
 * Asks a data source for its first item and shows it as one content widget that fills the screen.
 * reloadData() drives the work: it drops the old content, turns the item into a local path, picks
 * a kind, builds the matching widget and passes it to setContent(). A builder that returns null
 * sends the item to the "no preview" panel instead. The decoded picture is kept beside its label
 * so that a resize can scale it afresh.
 */
#include "Files/FilePreviewController.h"

#include "Files/BrowserFileImage.h"
#include "Files/Core/BrowserFile.h"
#include "Files/Core/PreviewText.h"
#include "Files/FilePreviewDataSource.h"
#include "Platform/PdfViewerLoader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Larger pictures are read scaled down: the screen never shows more.
constexpr int maxImageSide = 4096;
} // namespace

FilePreviewController::FilePreviewController(QWidget* parent) : ViewController(parent)
{
    setObjectName(QStringLiteral("filePreview"));
}

// Deletes the content while the members are still whole; left to the widget's base destructor, it
// would go only after them.
FilePreviewController::~FilePreviewController()
{
    clearContent();
}

// Deleting the content also deletes the image label inside it. The picture is dropped too, so
// fitImage() has nothing to draw until the next image is read.
void FilePreviewController::clearContent()
{
    delete m_content;
    m_imageLabel = nullptr;
    m_image = {};
}

// The interface is not a QObject, so the cast finds out whether the source can be watched.
// m_sourceIsObject keeps that answer, because a null m_sourceObject alone could mean either
// "destroyed" or "never a QObject".
void FilePreviewController::setDataSource(FilePreviewDataSource* source)
{
    m_source = source;
    m_sourceObject = dynamic_cast<QObject*>(source);
    m_sourceIsObject = m_sourceObject != nullptr;
}

// A source that is not a QObject can't be watched: it is returned as set and must outlive its use
// here.
FilePreviewDataSource* FilePreviewController::dataSource() const
{
    if (m_sourceIsObject && !m_sourceObject)
        return nullptr;
    return m_source;
}

void FilePreviewController::loadView()
{
    ViewController::loadView();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void FilePreviewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    reloadData();
}

void FilePreviewController::reloadData()
{
    // setContent() needs the layout that loadView() creates. Clearing comes after this call, so
    // content added while the view loads is removed as well.
    loadViewIfNeeded();
    clearContent();
    FilePreviewDataSource* source = dataSource();
    std::optional<QUrl> url;
    if (source && source->numberOfPreviewItems(this) > 0)
        url = source->previewItemAt(this, 0).previewItemURL();
    m_path = url ? url->toLocalFile() : QString();
    // No source, no items, no URL and a URL that is not a local file all end here, with a nameless
    // panel and the title left as it was.
    if (m_path.isEmpty()) {
        setContent(makeNoPreviewPanel(QString()), PreviewKind::none);
        return;
    }
    setTitle(QFileInfo(m_path).fileName());
    const BrowserFile file(QUrl::fromLocalFile(m_path));
    const PreviewKind kind = PreviewKinds::forContent(file);
    QWidget* content = nullptr;
    switch (kind) {
    case PreviewKind::image:
        content = makeImageView(m_path);
        break;
    case PreviewKind::pdf:
        content = makePdfView(m_path);
        break;
    case PreviewKind::text:
        content = makeTextView(m_path);
        break;
    case PreviewKind::propertyListText:
    case PreviewKind::none:
        break;
    }
    // Reached for a kind without a builder, and for a file whose builder failed, such as text over
    // the cap; the kind is then recorded as none.
    if (!content) {
        setContent(makeNoPreviewPanel(file.displayName()), PreviewKind::none);
        return;
    }
    setContent(content, kind);
}

void FilePreviewController::setContent(QWidget* content, PreviewKind kind)
{
    m_content = content;
    m_kind = kind;
    layout()->addWidget(content);
    content->show();
    if (kind == PreviewKind::image)
        fitImage();
}

QWidget* FilePreviewController::makeImageView(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size is asked for before decoding, so that a large picture is scaled while it is read:
    // 8000 x 6000 becomes 4096 x 3072. An unknown size is read unscaled.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxImageSide || size.height() > maxImageSide))
        reader.setScaledSize(size.scaled(maxImageSide, maxImageSide, Qt::KeepAspectRatio));
    m_image = reader.read();
    if (m_image.isNull())
        return nullptr;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("imagePreview"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidgetResizable(true);
    m_imageLabel = new QLabel;
    m_imageLabel->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_imageLabel);
    return scroll;
}

QWidget* FilePreviewController::makePdfView(const QString& path)
{
    PdfViewer* viewer = PdfViewerLoader::viewer();
    QWidget* view = viewer ? viewer->viewOfFile(path, nullptr) : nullptr;
    if (view)
        view->setObjectName(QStringLiteral("pdfPreview"));
    return view;
}

QWidget* FilePreviewController::makeTextView(const QString& path)
{
    const std::optional<QByteArray> bytes = PreviewText::readCapped(path);
    const std::optional<QString> text = bytes ? PreviewText::decodeUtf8(*bytes) : std::nullopt;
    if (!text)
        return nullptr;
    auto* view = new QPlainTextEdit;
    view->setObjectName(QStringLiteral("textPreview"));
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setPlainText(*text);
    return view;
}

QWidget* FilePreviewController::makeNoPreviewPanel(const QString& name)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("noPreviewPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("imgNoPreview"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(browserFileImage(BrowserFileType::Default, QSize(72, 72)));
    auto* lblName = new QLabel(name);
    lblName->setObjectName(QStringLiteral("lblFileName"));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setWordWrap(true);
    lblName->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: black;"));
    auto* lblMessage = new QLabel(QStringLiteral("No preview available"));
    lblMessage->setObjectName(QStringLiteral("lblNoPreview"));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setStyleSheet(QStringLiteral("font-size: 15px; color: #6D6D72;"));
    layout->addWidget(icon);
    layout->addWidget(lblName);
    layout->addWidget(lblMessage);
    return panel;
}

void FilePreviewController::fitImage()
{
    if (!m_imageLabel || m_image.isNull())
        return;
    // Before the screen has a size, the picture's own size stands in for it. Later, an 800 x 600
    // picture in a 400 x 400 area is shown at 400 x 300.
    const QSize area = size().isEmpty() ? m_image.size() : size();
    // Small pictures keep their own size; larger ones are fitted to the screen.
    const bool fits = m_image.width() <= area.width() && m_image.height() <= area.height();
    const QSize shown = fits ? m_image.size() : m_image.size().scaled(area, Qt::KeepAspectRatio);
    m_imageLabel->setPixmap(QPixmap::fromImage(m_image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void FilePreviewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    fitImage();
}
