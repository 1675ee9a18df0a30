/*
 * Sends multipart form uploads through libcurl, driven by Qt's event loop. post() builds a
 * Transfer, keeps it in m_transfers and adds its easy handle to one shared multi handle, created
 * on the first upload. libcurl then reports through the socket and timer callbacks what it waits
 * for; notifiers and m_timer feed those events back through act(), which collects ended transfers.
 * Completion, idle time-out and a failed start meet in finish(), which frees the transfer before
 * calling its completion. A handle that was added must leave the multi handle before finish()
 * cleans it up.
 */
#include "Network/CurlUploader.h"

#include "Network/WShandler.h"

#include "Base/LazyLibrary.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>

namespace {

// Reads of this size keep system calls few; libcurl caps it at 2 MiB.
constexpr long uploadBufferBytes = 1L << 20;

// libcurl (and the TLS, IDN and authentication libraries under it) opens with the first
// upload, not with the app. The members drop the prefix: some names are also macros.
// clang-format off
#define GRIEVANCE_CURL_FUNCTIONS(X) \
    X(curl_global_init, global_init) \
    X(curl_easy_init, easy_init) \
    X(curl_easy_cleanup, easy_cleanup) \
    X(curl_easy_setopt, easy_setopt) \
    X(curl_easy_getinfo, easy_getinfo) \
    X(curl_easy_strerror, easy_strerror) \
    X(curl_mime_init, mime_init) \
    X(curl_mime_free, mime_free) \
    X(curl_mime_addpart, mime_addpart) \
    X(curl_mime_name, mime_name) \
    X(curl_mime_data, mime_data) \
    X(curl_mime_data_cb, mime_data_cb) \
    X(curl_mime_filename, mime_filename) \
    X(curl_mime_type, mime_type) \
    X(curl_slist_append, slist_append) \
    X(curl_slist_free_all, slist_free_all) \
    X(curl_multi_init, multi_init) \
    X(curl_multi_cleanup, multi_cleanup) \
    X(curl_multi_setopt, multi_setopt) \
    X(curl_multi_add_handle, multi_add_handle) \
    X(curl_multi_remove_handle, multi_remove_handle) \
    X(curl_multi_socket_action, multi_socket_action) \
    X(curl_multi_info_read, multi_info_read)
// clang-format on
GRIEVANCE_LAZY_LIBRARY(Curl, libcurl, "curl", 4, "upload library", GRIEVANCE_CURL_FUNCTIONS)

bool curlUsable()
{
    // Evaluated once per process, so a failed load or initialisation is remembered and not tried
    // again. The && keeps global_init from being called through a library that did not load.
    static const bool usable = libcurl().loaded && libcurl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return usable;
}

// Maps libcurl's result to the app's failure codes, 0 meaning that a response arrived. An HTTP
// error is no failure here: a 500 reply ends as CURLE_OK and gives failure 0 with httpStatus 500.
int failureFor(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return WShandler::notConnectedToInternet;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return WShandler::cannotFindHost;
    case CURLE_OPERATION_TIMEDOUT:
        return WShandler::timedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return WShandler::unsupportedURL;
    case CURLE_TOO_MANY_REDIRECTS:
        return WShandler::tooManyRedirects;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
        return WShandler::secureConnectionFailed;
    // Also reached when readFile aborts the transfer because a file could not be read.
    default:
        return WShandler::unknownError;
    }
}

} // namespace

// Everything one upload needs until it ends. libcurl holds plain pointers to the mime tree, the
// header list, the error buffer and the struct itself, so its address must not change; m_transfers
// therefore owns it through a unique_ptr.
struct CurlUploader::Transfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::vector<Part> parts; // keeps the files open while they are sent
    QByteArray body;
    QTimer* idle = nullptr;
    // -1 differs from every real byte count, so the first progress call counts as movement even at
    // 0 bytes.
    curl_off_t lastSent = -1;
    curl_off_t lastReceived = -1;
    Progress progress;
    Done done;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the mime tree and the headers. The
    // files in parts close after this body has run, when nothing can read them any more. idle is
    // null if finish() has already taken it over.
    ~Transfer()
    {
        if (easy)
            libcurl().easy_cleanup(easy);
        libcurl().mime_free(mime);
        libcurl().slist_free_all(headers);
        delete idle;
    }
};

// Static functions with the signatures libcurl expects; the user pointer carries either the
// uploader or the Transfer.
struct CurlUploader::Callbacks {
    static int socket(CURL*, curl_socket_t socket, int what, void* self, void*)
    {
        auto* uploader = static_cast<CurlUploader*>(self);
        if (what == CURL_POLL_REMOVE)
            uploader->unwatchSocket(socket);
        else
            uploader->watchSocket(socket, what);
        return 0;
    }

    static int timer(CURLM*, long timeoutMs, void* self)
    {
        // Only scheduled here: libcurl must not be re-entered from its own callback.
        auto* uploader = static_cast<CurlUploader*>(self);
        // A negative value means that libcurl wants no timer. Others are capped at 24 hours,
        // 86,400,000 ms, so that the long fits an int; 0 fires on the next pass of the event loop.
        if (timeoutMs < 0)
            uploader->m_timer->stop();
        else
            uploader->m_timer->start(int(qMin<long>(timeoutMs, 24L * 3600 * 1000)));
        return 0;
    }

    // Gathers the response in memory. Returning anything but the full byte count would make
    // libcurl fail the transfer.
    static size_t write(char* data, size_t size, size_t count, void* transfer)
    {
        static_cast<Transfer*>(transfer)->body.append(data, qsizetype(size * count));
        return size * count;
    }

    // libcurl also calls this when nothing has moved, so only a changed count restarts the idle
    // timer. With a 60-second limit and the last byte at 50 seconds, the transfer times out at
    // 110. A non-zero return would abort it.
    static int progress(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
    {
        auto* transfer = static_cast<Transfer*>(data);
        if (sent != transfer->lastSent || received != transfer->lastReceived) {
            transfer->lastSent = sent;
            transfer->lastReceived = received;
            transfer->idle->start(); // bytes moved: the idle time-out starts again
        }
        return 0;
    }

    static int uploadProgress(void* data, curl_off_t totalDown, curl_off_t received, curl_off_t totalUp,
                              curl_off_t sent)
    {
        auto* transfer = static_cast<Transfer*>(data);
        // Must be read before progress() is called, which overwrites lastSent.
        const bool moved = sent != transfer->lastSent;
        progress(data, totalDown, received, totalUp, sent);
        // Skipped while the total is unknown (0) and when only response bytes arrived. The
        // function runs inside a libcurl callback, so it must not start another upload directly.
        if (moved && transfer->progress && totalUp > 0)
            transfer->progress(qint64(sent), qint64(totalUp));
        return 0;
    }

    static size_t readFile(char* buffer, size_t size, size_t count, void* file)
    {
        const qint64 read = static_cast<QFile*>(file)->read(buffer, qint64(size * count));
        // 0 tells libcurl that the data has ended, so a read error needs the separate abort value.
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    }

    // Lets libcurl rewind a file when it has to send the body again, for example after a reused
    // connection turned out to be closed.
    static int seekFile(void* file, curl_off_t offset, int origin)
    {
        if (origin != SEEK_SET)
            return CURL_SEEKFUNC_CANTSEEK;
        return static_cast<QFile*>(file)->seek(qint64(offset)) ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }
};

CurlUploader::CurlUploader(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlUploader::~CurlUploader()
{
    // Handles leave the multi handle before clear() cleans them up, and the multi handle goes
    // last. Uploads still running are dropped without their completion being called.
    for (auto& [easy, transfer] : m_transfers)
        libcurl().multi_remove_handle(m_multi, easy);
    m_transfers.clear();
    for (auto& [socket, watch] : m_sockets) {
        delete watch.read;
        delete watch.write;
    }
    if (m_multi)
        libcurl().multi_cleanup(m_multi);
}

bool CurlUploader::ensureMulti()
{
    if (m_multi)
        return true;
    if (!curlUsable())
        return false;
    m_multi = libcurl().multi_init();
    if (!m_multi)
        return false;
    // From here on libcurl announces its sockets and time-outs through these callbacks, with this
    // uploader as their user pointer.
    libcurl().multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Callbacks::socket);
    libcurl().multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    libcurl().multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Callbacks::timer);
    libcurl().multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    return true;
}

void CurlUploader::post(const QString& url, const QList<QByteArray>& headers, std::vector<Part> parts,
                        int idleTimeoutMs, Progress progress, Done done)
{
    if (!ensureMulti()) {
        // Reported from the event loop, as every other outcome.
        QTimer::singleShot(0, this, [done = std::move(done)] {
            done(Result{WShandler::unknownError, QStringLiteral("the upload library could not be loaded"), {}, {}});
        });
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = libcurl().easy_init();
    transfer->parts = std::move(parts);
    transfer->progress = std::move(progress);
    transfer->done = std::move(done);
    CURL* easy = transfer->easy;
    Transfer* raw = transfer.get();

    transfer->mime = libcurl().mime_init(easy);
    for (const Part& part : raw->parts) {
        curl_mimepart* field = libcurl().mime_addpart(transfer->mime);
        libcurl().mime_name(field, part.name.constData());
        if (part.file) {
            // The size given here lets libcurl know the total for the progress reports. Reading
            // begins at the file's current position, so the file must be open and at its start. No
            // free function is passed, because parts owns the file.
            libcurl().mime_data_cb(field, curl_off_t(part.file->size()), &Callbacks::readFile, &Callbacks::seekFile,
                                   nullptr, part.file.get());
        } else {
            // The data is copied, and the explicit size keeps zero bytes inside it intact.
            libcurl().mime_data(field, part.data.constData(), size_t(part.data.size()));
        }
        if (part.fileName)
            libcurl().mime_filename(field, part.fileName->constData());
        if (!part.contentType.isEmpty())
            libcurl().mime_type(field, part.contentType.constData());
    }

    // No "Expect: 100-continue" pause before the body.
    transfer->headers = libcurl().slist_append(transfer->headers, "Expect:");
    for (const QByteArray& header : headers)
        transfer->headers = libcurl().slist_append(transfer->headers, header.constData());

    const QByteArray address = url.toUtf8();
    // libcurl copies the string, so address may end with this method.
    libcurl().easy_setopt(easy, CURLOPT_URL, address.constData());
    libcurl().easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    libcurl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // Another scheme, such as ftp, ends as CURLE_UNSUPPORTED_PROTOCOL and is reported as
    // unsupportedURL.
    libcurl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    libcurl().easy_setopt(easy, CURLOPT_PROXY, ""); // as the JSON requests: no proxy from the environment
    libcurl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    libcurl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    libcurl().easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, uploadBufferBytes);
    libcurl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    libcurl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Callbacks::write);
    libcurl().easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    // Progress calls are off by default; without them the idle timer would never be restarted and
    // would cut off long uploads.
    libcurl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    libcurl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Callbacks::uploadProgress);
    libcurl().easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
    // collectFinished() reads this pointer back to get from the easy handle to its Transfer.
    libcurl().easy_setopt(easy, CURLOPT_PRIVATE, raw);

    transfer->idle = new QTimer();
    transfer->idle->setSingleShot(true);
    transfer->idle->setInterval(idleTimeoutMs);
    connect(transfer->idle, &QTimer::timeout, this, [this, raw] {
        libcurl().multi_remove_handle(m_multi, raw->easy);
        finish(raw, Result{WShandler::timedOut, QStringLiteral("The request timed out."), std::nullopt, {}});
    });
    transfer->idle->start();

    // Only ownership moves; raw stays valid until finish() erases the entry.
    m_transfers.emplace(easy, std::move(transfer));
    if (libcurl().multi_add_handle(m_multi, easy) != CURLM_OK) {
        // Reported from the event loop, as every other outcome.
        QTimer::singleShot(0, this, [this, raw] {
            finish(raw, Result{WShandler::unknownError, QStringLiteral("the transfer could not start"), {}, {}});
        });
    }
}

void CurlUploader::watchSocket(int socket, int what)
{
    // Creates an empty entry for a socket seen for the first time; later calls only switch its two
    // notifiers.
    Watch& watch = m_sockets[socket];
    if (!watch.read) {
        watch.read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
        watch.write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write, this);
        connect(watch.read, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_IN); });
        connect(watch.write, &QSocketNotifier::activated, this, [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    // what is a bit mask: CURL_POLL_INOUT (3) enables both notifiers, CURL_POLL_OUT (2) only the
    // one for writing.
    watch.read->setEnabled(what & CURL_POLL_IN);
    watch.write->setEnabled(what & CURL_POLL_OUT);
}

void CurlUploader::unwatchSocket(int socket)
{
    const auto it = m_sockets.find(socket);
    if (it == m_sockets.end())
        return;
    // Possibly inside that notifier's own signal: disabled now, deleted later.
    for (QSocketNotifier* notifier : {it->second.read, it->second.write}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    // Erased at once, because the system may give the same number to the next socket, which then
    // needs notifiers of its own.
    m_sockets.erase(it);
}

// Passes one socket event, or a time-out as CURL_SOCKET_TIMEOUT, to libcurl. Any such step may end
// transfers, so the finished ones are collected after each.
void CurlUploader::act(int socket, int events)
{
    int running = 0;
    libcurl().multi_socket_action(m_multi, curl_socket_t(socket), events, &running);
    collectFinished();
}

void CurlUploader::collectFinished()
{
    // Results are copied out first, since a message is no longer valid once its handle is removed.
    std::vector<std::pair<Transfer*, Result>> finished;
    int queued = 0;
    while (CURLMsg* message = libcurl().multi_info_read(m_multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        libcurl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode code = message->data.result;
        Result result;
        result.failure = failureFor(code);
        if (code == CURLE_OK) {
            long status = 0;
            libcurl().easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            if (status > 0)
                result.httpStatus = int(status);
            result.body = std::move(transfer->body);
        } else {
            // The transfer's own buffer has the more detailed text; if libcurl left it empty, the
            // general text for the code is used.
            result.description =
                QString::fromUtf8(transfer->error[0] ? transfer->error : libcurl().easy_strerror(code));
        }
        finished.emplace_back(transfer, std::move(result));
    }
    // Completions may start new transfers: they run once libcurl's list is read.
    for (auto& [transfer, result] : finished) {
        libcurl().multi_remove_handle(m_multi, transfer->easy);
        finish(transfer, std::move(result));
    }
}

// Takes the transfer out of the map, frees it and then reports the result. The caller must already
// have removed an added handle from the multi handle.
void CurlUploader::finish(Transfer* transfer, Result result)
{
    const auto it = m_transfers.find(transfer->easy);
    if (it == m_transfers.end())
        return;
    std::unique_ptr<Transfer> owned = std::move(it->second);
    m_transfers.erase(it);
    owned->idle->stop();
    // Moved out so that it outlives the transfer. When it runs, the entry, the handle and the
    // files are gone, so it may call post() again.
    const Done done = std::move(owned->done);
    // The idle timer may be the sender of this call: deleted once it has returned.
    owned->idle->setParent(nullptr);
    owned->idle->deleteLater();
    // Keeps the Transfer destructor from deleting the timer a second time.
    owned->idle = nullptr;
    owned.reset();
    if (done)
        done(result);
}
