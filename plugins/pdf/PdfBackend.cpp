// The PDF viewer on Qt PDF: a multi-page view fitted to its width inside a holder that owns
// its document too. The view comes first among the holder's children, so it is gone before
// its document: a document deleted under its view signals into it.

#include "Platform/PdfViewer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QVBoxLayout>

#include <memory>

namespace {

// The stock view stops its page-rendering thread when it goes but never deletes it, so
// each closed document left a thread object behind. Going back to rendering on this
// thread first stops the worker thread and deletes it.
class PdfView final : public QPdfView {
public:
    using QPdfView::QPdfView;
    ~PdfView() override
    {
        for (auto* renderer : findChildren<QPdfPageRenderer*>(Qt::FindDirectChildrenOnly))
            renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
    }
};

QWidget* makeHolder(QPdfDocument* document, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new PdfView(holder);
    view->setFrameShape(QFrame::NoFrame);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    layout->addWidget(view);
    document->setParent(holder);
    view->setDocument(document);
    return holder;
}

class QtPdfViewer final : public PdfViewer {
public:
    QWidget* viewOfBytes(const QByteArray& bytes, QWidget* parent) override
    {
        auto* document = new QPdfDocument(nullptr);
        auto* buffer = new QBuffer(document);
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        document->load(buffer);
        return makeHolder(document, parent);
    }

    QWidget* viewOfFile(const QString& path, QWidget* parent) override
    {
        auto document = std::make_unique<QPdfDocument>(nullptr);
        if (document->load(path) != QPdfDocument::Error::None || document->pageCount() <= 0)
            return nullptr;
        return makeHolder(document.release(), parent);
    }

    int pageCount(const QWidget* view) override
    {
        const auto* pdf = view ? view->findChild<QPdfView*>() : nullptr;
        return pdf && pdf->document() ? pdf->document()->pageCount() : 0;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT PdfViewer* grievanceCreatePdfViewer()
{
    return new QtPdfViewer;
}
