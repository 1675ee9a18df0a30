#pragma once

#include "Files/Core/PreviewKind.h"
#include "Platform/ViewController.h"

#include <QPointer>
#include <QString>

class FilePreviewDataSource;
class QLabel;
class QScrollArea;
class QPlainTextEdit;

// The app's own file previewer: pictures, PDFs and plain text; anything else gets a
// "no preview" panel with the file's name. Nothing is ever handed to a desktop program.
class FilePreviewController : public ViewController {
    Q_OBJECT
public:
    explicit FilePreviewController(QWidget* parent = nullptr);
    ~FilePreviewController() override;

    // Weak: a data source that is a QObject and is destroyed counts as absent.
    void setDataSource(FilePreviewDataSource* source);
    FilePreviewDataSource* dataSource() const;

    void loadView() override;
    void viewDidLoad() override;
    // Asks the data source again and shows its first item.
    void reloadData();

    PreviewKind shownKind() const { return m_kind; }
    QString shownPath() const { return m_path; }
    // The widget showing the item ("imagePreview", "pdfPreview", "textPreview", "noPreviewPanel").
    QWidget* contentView() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeImageView(const QString& path);
    QWidget* makePdfView(const QString& path);
    QWidget* makeTextView(const QString& path);
    QWidget* makeNoPreviewPanel(const QString& name);
    void fitImage();
    void setContent(QWidget* content, PreviewKind kind);
    void clearContent();

    FilePreviewDataSource* m_source = nullptr;
    QPointer<QObject> m_sourceObject;
    bool m_sourceIsObject = false;
    QPointer<QWidget> m_content;
    QPointer<QLabel> m_imageLabel;
    QImage m_image;
    PreviewKind m_kind = PreviewKind::none;
    QString m_path;
};
