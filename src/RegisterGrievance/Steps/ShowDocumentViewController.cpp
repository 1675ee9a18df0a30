/*
 * Shows one attached document by the plainest means that can display it. Loading the view checks
 * the address and starts a single fetch, and the reply is sorted by its bytes and content type
 * into a PDF view, an image view or, when neither can show it, a web page engine. Each outcome
 * sets m_shown and then emits documentFinished, except an address that does not parse, which ends
 * without a signal. The m_loading flag pairs the show of the shared activity indicator with its
 * hide.
 */
#include "RegisterGrievance/Steps/ShowDocumentViewController.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Base/Localization.h"
#include "Base/Log.h"
#include "Platform/ImageView.h"
#include "Platform/PdfViewerLoader.h"
#include "Platform/WebPageEngineLoader.h"
#include "RegisterGrievance/Core/DocumentAddress.h"
#include "UI/AppStoryboard.h"
#include "UI/CustomActivityIndicator.h"
#include "UI/HeaderView.h"
#include "UI/LabelStyle.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

REGISTER_SCREEN(AppStoryboard::showDocument, ShowDocumentViewController)

namespace {
// One value for all instances, used for the fetch and for the web engine's page load alike.
int g_timeoutMs = DocumentFetch::timeoutMs;
}

void ShowDocumentViewController::setTimeoutForTesting(int ms)
{
    // Zero or a negative number puts the default back, so a test can undo its own change by
    // passing 0.
    g_timeoutMs = ms > 0 ? ms : DocumentFetch::timeoutMs;
}

int ShowDocumentViewController::timeoutMs()
{
    return g_timeoutMs;
}

ShowDocumentViewController::ShowDocumentViewController(QWidget* parent) : HeaderViewController(parent)
{
    setObjectName(QStringLiteral("ShowDocumentViewController"));
}

ShowDocumentViewController::~ShowDocumentViewController()
{
    // No fetch or page call reaches a screen that is going.
    m_fetch.cancel();
    // The engine's callbacks hold a bare this, so the engine goes before the rest of the screen is
    // torn down.
    m_engine.reset();
    // A screen closed in mid-load never reaches finishLoading, so its indicator is taken down
    // here.
    if (m_loading)
        CustomActivityIndicator::shared().hide(this);
}

void ShowDocumentViewController::loadView()
{
    HeaderViewController::loadView();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    viewMain = new QWidget(this);
    viewMain->setObjectName(QStringLiteral("viewMain"));
    viewMain->setAutoFillBackground(true);
    QPalette palette = viewMain->palette();
    palette.setColor(QPalette::Window, UIColor::customWhite());
    viewMain->setPalette(palette);
    root->addWidget(viewMain);
    auto* fill = new QVBoxLayout(viewMain);
    fill->setContentsMargins(0, 0, 0, 0);
    lblMessage = new QLabel(viewMain);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    lblMessage->setContentsMargins(24, 0, 24, 0);
    lblMessage->setFont(UIFont::regularValueFont());
    LabelStyle::setTextColor(lblMessage, UIColor::customBlack());
    // Stays hidden unless setupWebView refuses the address.
    lblMessage->hide();
    fill->addWidget(lblMessage);
}

void ShowDocumentViewController::viewDidLoad()
{
    HeaderViewController::viewDidLoad();
    viewHeader->lblHeaderTitle->setText(localizedString(QStringLiteral("Document")));
    showBackIcon();
    setupWebView();
}

void ShowDocumentViewController::setupWebView()
{
    const QUrl url = DocumentAddress::parse(documentURLStr);
    // An address that does not parse leaves the page empty.
    if (url.isEmpty())
        return;
    if (!DocumentAddress::isAllowed(url)) {
        logValues(QStringLiteral("Refused document address :- ") + DocumentAddress::forLog(url));
        // No indicator has been started yet, so finishLoading is not needed. The signal goes out
        // while the view is still loading: a listener has to be connected before that. m_address
        // stays empty, which tells that nothing was fetched.
        m_shown = Shown::refused;
        lblMessage->setText(localizedString(QStringLiteral("This document cannot be opened in the app")));
        lblMessage->show();
        emit documentFinished();
        return;
    }
    // Stored before the fetch starts, because the error log strips this address from messages and
    // the web engine loads it.
    m_address = url;
    startLoading();
    m_fetch.start(
        url, this, [this](const DocumentFetchResult& result) { documentFetched(result); }, timeoutMs());
}

void ShowDocumentViewController::startLoading()
{
    if (m_loading)
        return;
    m_loading = true;
    CustomActivityIndicator::shared().show(this);
}

void ShowDocumentViewController::finishLoading(Shown shown)
{
    // The state is final before the signal goes out, so a listener can read shown() and
    // isLoading() at once.
    m_shown = shown;
    if (m_loading) {
        m_loading = false;
        CustomActivityIndicator::shared().hide(this);
    }
    emit documentFinished();
}

void ShowDocumentViewController::logLoadError(const QString& description, int code)
{
    // An error text may quote the address, so it is taken out before either line is logged.
    const QString shown = DocumentAddress::withoutAddress(description, m_address);
    logValues(QStringLiteral("Error loading url :- ") + shown);
    logValues(QStringLiteral("Error %1: %2").arg(code).arg(shown));
}

void ShowDocumentViewController::documentFetched(const DocumentFetchResult& result)
{
    if (!result.ok) {
        logLoadError(result.errorText, result.errorCode);
        finishLoading(Shown::failed);
        return;
    }
    auto* fill = static_cast<QVBoxLayout*>(viewMain->layout());
    // A case that succeeds returns; one that breaks goes on to the web engine. That covers a PDF
    // when there is no viewer and an image whose bytes do not decode.
    switch (DocumentAddress::kindOf(result.bytes, result.contentType)) {
    case DocumentAddress::Kind::pdf:
        if (PdfViewer* viewer = PdfViewerLoader::viewer()) {
            // The viewer is given the member, which lives as long as the screen, and not the
            // reply, which belongs to the caller.
            m_bytes = result.bytes;
            pdfView = viewer->viewOfBytes(m_bytes, viewMain);
            pdfView->setObjectName(QStringLiteral("pdfView"));
            fill->addWidget(pdfView);
            // A layout shows a new child only on the next turn of the loop.
            pdfView->show();
            finishLoading(Shown::pdf);
            return;
        }
        break;
    case DocumentAddress::Kind::image: {
        const QImage image = QImage::fromData(result.bytes);
        if (image.isNull())
            break;
        m_bytes = result.bytes;
        imageView = new ImageView(viewMain);
        imageView->setObjectName(QStringLiteral("imageView"));
        imageView->setContentMode(ImageView::ContentMode::scaleAspectFit);
        imageView->setImage(image);
        fill->addWidget(imageView);
        imageView->show();
        finishLoading(Shown::image);
        return;
    }
    case DocumentAddress::Kind::other:
        break;
    }
    showInWebEngine();
}

void ShowDocumentViewController::showInWebEngine()
{
    // The engine requests the address itself; the fetched bytes are not handed to it, so
    // documentBytes() stays empty on this path.
    m_engine = WebPageEngineLoader::create(viewMain);
    if (!m_engine) {
        logLoadError(QStringLiteral("no web page engine"), 0);
        finishLoading(Shown::failed);
        return;
    }
    static_cast<QVBoxLayout*>(viewMain->layout())->addWidget(m_engine->widget());
    // Scripts are switched off and both callbacks set before load, so they apply from the first
    // request on.
    m_engine->setScriptsEnabled(false);
    m_engine->decideNavigation = [this](const QUrl& url, WebPageEngine::NavigationType type, bool isMainFrame) {
        return decideNavigation(url, type, isMainFrame);
    };
    m_engine->loadFinished = [this](bool ok) {
        if (!ok)
            logLoadError(QStringLiteral("the page did not load"), -1);
        finishLoading(ok ? Shown::web : Shown::failed);
    };
    m_engine->load(m_address, timeoutMs());
}

bool ShowDocumentViewController::decideNavigation(const QUrl& url, WebPageEngine::NavigationType type, bool isMainFrame)
{
    // The document itself (and redirects on the service's host) load; no link or form leads anywhere.
    if (type == WebPageEngine::NavigationType::linkClicked || type == WebPageEngine::NavigationType::formSubmitted)
        return false;
    // Frames embedded in the page are refused whatever their address.
    if (!isMainFrame)
        return false;
    // Checked again here, since a redirect can lead to another address than the one setupWebView
    // allowed.
    return DocumentAddress::isAllowed(url);
}
