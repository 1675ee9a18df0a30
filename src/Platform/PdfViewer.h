#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// What the app asks of a PDF viewer. The viewer lives in a module of its own that is loaded
// when the first PDF is shown (PdfViewerLoader), so the PDF libraries never start with the
// app. This header is all the module and the app share.
class PdfViewer {
public:
    virtual ~PdfViewer() = default;

    // A multi-page view fitted to its width of the PDF in `bytes`, which the view keeps.
    virtual QWidget* viewOfBytes(const QByteArray& bytes, QWidget* parent) = 0;
    // A view of the PDF file at `path`; nothing when it does not open or has no pages.
    virtual QWidget* viewOfFile(const QString& path, QWidget* parent) = 0;
    // The pages of the document a view made here shows (0 while it loads).
    virtual int pageCount(const QWidget* view) = 0;
};

// The module's one entry point: the viewer, owned by the caller.
using PdfViewerFactory = PdfViewer* (*)();
inline constexpr const char* pdfViewerFactoryName = "grievanceCreatePdfViewer";
