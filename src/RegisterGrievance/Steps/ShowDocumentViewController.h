#pragma once

#include "Platform/WebPageEngine.h"
#include "RegisterGrievance/Core/DocumentFetch.h"
#include "UI/HeaderViewController.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class ImageView;
class QLabel;

// One attached document of a grievance under the header "Document". The document is
// fetched once: a PDF is shown by the PDF view, an image by an image view, anything
// else by the web engine (loaded only then, without scripts). Only http(s) documents
// on the service's own host are opened, and no link leads out of the document.
class ShowDocumentViewController : public HeaderViewController {
    Q_OBJECT
public:
    explicit ShowDocumentViewController(QWidget* parent = nullptr);
    ~ShowDocumentViewController() override;

    enum class Shown { nothing, refused, pdf, image, web, failed };

    // Set by the opener before the view loads: the document's absolute address.
    QString documentURLStr;

    void loadView() override;
    void viewDidLoad() override;
    virtual void setupWebView();

    Shown shown() const { return m_shown; }
    // The address fetched (empty when none was).
    QUrl address() const { return m_address; }
    // The bytes shown by the PDF or image view.
    QByteArray documentBytes() const { return m_bytes; }
    bool isLoading() const { return m_loading; }
    WebPageEngine* webView() const { return m_engine.get(); }

    static void setTimeoutForTesting(int ms);
    static int timeoutMs();

signals:
    void documentFinished();

private:
    QWidget* viewMain = nullptr;
    QLabel* lblMessage = nullptr;
    ImageView* imageView = nullptr;
    // The PDF module's view, when a PDF is shown.
    QWidget* pdfView = nullptr;

    void documentFetched(const DocumentFetchResult& result);
    void showInWebEngine();
    bool decideNavigation(const QUrl& url, WebPageEngine::NavigationType type, bool isMainFrame);
    void startLoading();
    void finishLoading(Shown shown);
    void logLoadError(const QString& description, int code);

    DocumentFetch m_fetch;
    std::unique_ptr<WebPageEngine> m_engine;
    QUrl m_address;
    QByteArray m_bytes;
    Shown m_shown = Shown::nothing;
    bool m_loading = false;
};
