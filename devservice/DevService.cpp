#include "DevService.h"

#include "ComplaintEndpoints.h"
#include "ComplaintList.h"
#include "ComplaintStore.h"
#include "ConnectionCutter.h"
#include "MasterData.h"
#include "RegistrationForm.h"
#include "ServiceCipher.h"
#include "UserStore.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace devservice {

namespace {
using nlohmann::json;
using Clock = std::chrono::system_clock;

// Used for the try that reaches the limit and for each one after it, so both read alike.
constexpr const char* kOtpVoidMessage = "Too many wrong OTP attempts, please request a new OTP";

std::string lower(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool isValidEmail(const std::string& text)
{
    const auto at = text.find('@');
    // Exactly one "@" is allowed, and not in first place.
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos)
        return false;
    const auto dot = text.find('.', at + 2);
    return dot != std::string::npos && dot + 1 < text.size() && text.find_first_of(" \t\r\n") == std::string::npos;
}

bool isValidMobile(const std::string& text)
{
    // The length is tested first, so text[0] exists when it is read.
    if (text.size() != 10 || text[0] < '6' || text[0] > '9')
        return false;
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// The key under which OTPs of one address are kept.
std::string addressKey(const std::string& emailOrMobile)
{
    const std::string address = trimmed(emailOrMobile);
    return UserStore::isEmailAddress(address) ? lower(address) : address;
}

// A plain parameter as text: numbers are accepted as their digits.
std::string textParam(const json& body, const std::string& key)
{
    if (!body.is_object() || !body.contains(key))
        return {};
    // 24 and "24" both give "24". Fractions, Booleans and null count as absent.
    const json& value = body[key];
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    return {};
}

// What a handler hands back. The status stays 200 even for a refused request, unless the handler
// picks another one.
struct Reply {
    int status = 200;
    json body;
};

// The extra keys are merged last, so one named like an envelope key would replace it.
Reply success(const std::string& message, json extra = json::object())
{
    json body = {{"_resultflag", true}, {"message", message}, {"errormsg", ""}};
    body.update(extra);
    return {200, std::move(body)};
}

// A refusal for the user to read: HTTP 200, with the failure told by "_resultflag" alone.
// statusReply() sends the same body under an HTTP error status.
Reply refusal(const std::string& message)
{
    return {200, {{"_resultflag", false}, {"message", message}, {"errormsg", message}}};
}

Reply statusReply(int status, const std::string& message)
{
    return {status, {{"_resultflag", false}, {"message", message}, {"errormsg", message}}};
}

Reply unauthorized()
{
    return statusReply(401, "Unauthorized access. Please login again.");
}

// A missing file and an empty one both give "", which the page routes turn into a 404.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Reads "ivPassphrase=" from the [service] section of the bundle's defaults file.
std::string passphraseFromDefaults(const std::string& iniPath)
{
    std::ifstream in(iniPath);
    std::string line;
    bool inService = false;
    // Lines are trimmed before they are compared, so indentation and Windows line ends don't
    // matter. Any other section header switches the search off again, and the first match wins.
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (!line.empty() && line.front() == '[')
            inService = line == "[service]";
        else if (inService && line.rfind("ivPassphrase=", 0) == 0)
            return trimmed(line.substr(13));
    }
    return {};
}

// Flattens a JSON value into names and plain texts: {"a":{"b":["x"]}} puts its element under
// "a.b[0]". "access_token" is left out at each object level. Numbers, Booleans, null and ordinary
// plain text make no entry.
void collectDecrypted(const json& value, const std::string& name, const std::string& key, const std::string& passphrase,
                      std::map<std::string, std::string>& out)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() != "access_token")
                collectDecrypted(it.value(), name.empty() ? it.key() : name + "." + it.key(), key, passphrase, out);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            collectDecrypted(value[i], name + "[" + std::to_string(i) + "]", key, passphrase, out);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (trimmed(text).empty()) {
            out[name] = "";
        } else if (cipher::looksLikeCipherText(text)) {
            // Cipher text that cannot be read leaves no entry, so a missing name in the record
            // differs from a blank value, which is stored as "".
            if (auto plain = cipher::decrypt(text, key, passphrase))
                out[name] = *plain;
        } else if (text.front() == '{' || text.front() == '[') {
            // JSON sent as text (a multipart field holding the grievance record)
            const json nested = json::parse(text, nullptr, false);
            // The nested record goes on under the outer name: "id" inside the field
            // "grievance_data" becomes "grievance_data.id".
            if (nested.is_object() || nested.is_array())
                collectDecrypted(nested, name, key, passphrase, out);
        }
    }
}

std::string isoNow()
{
    const std::time_t now = Clock::to_time_t(Clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &tm);
    return text;
}
} // namespace

// The state and the handlers behind Server. The order of the members matters, as they are
// destroyed from the last to the first: the endpoints keep references to the stores and the master
// data, and the routes in the HTTP server use all of them, so each must be declared after what it
// uses.
struct Server::Impl {
    struct Otp {
        std::string code;
        Clock::time_point expires;
        // Counts against this one code; a newly issued code starts at 0 again.
        int wrongTries = 0;
    };
    using ApiHandler = Reply (Impl::*)(const json& body, const RecordedRequest& record);

    Options options;
    std::string passphrase;
    // The folder of the master data file; demo grievances, pages and banner images are looked up
    // beside it.
    std::filesystem::path seedDir;
    MasterData master;
    std::unique_ptr<UserStore> users;
    std::unique_ptr<ComplaintStore> complaints;
    std::unique_ptr<ComplaintEndpoints> complaintEndpoints;
    httplib::Server http;
    std::thread listener;
    // 0 until start() has bound a port. Replies build their own addresses from it.
    int port = 0;

    // Guards the members below it, from the recorded requests to the stop flag; a delayed reply
    // also waits on it.
    mutable std::mutex mutex;
    std::vector<RecordedRequest> recorded;
    // One plan per endpoint name. For a page, the name is its path without the first slash.
    std::map<std::string, Failure> failures;
    std::map<std::string, Otp> otps;
    std::condition_variable wake;
    bool stopping = false;

    explicit Impl(Options o);
    void routes();
    void api(const std::string& endpoint, ApiHandler handler);
    void page(const std::string& pattern, const std::string& endpointPrefix,
              std::function<void(const httplib::Request&, httplib::Response&)> serve);

    RecordedRequest makeRecord(const httplib::Request& req, const std::string& endpoint) const;
    void keep(const RecordedRequest& record);
    // True when the failure plan answered (or cut) the request itself.
    bool misbehave(const std::string& endpoint, const httplib::Request& req, httplib::Response& res);
    static void send(httplib::Response& res, const Reply& reply);
    bool bodyTooLarge(const httplib::Request& req) const;
    Reply tooLarge() const;

    // An identity field: absent or blank gives "", anything else must be
    // cipher text under the request's key (nullopt otherwise).
    std::optional<std::string> identity(const json& body, const std::string& field) const;
    std::string accessToken(const json& body) const { return textParam(body, "access_token"); }
    json encryptedUser(const json& user, const std::string& key) const;
    // The logged-in user the bearer token and the encrypted "userid" agree on.
    std::optional<std::string> authorizedUser(const json& body, const RecordedRequest& record) const;

    void issueOtp(const std::string& address, const std::string& code);

    Reply sendOtp(const json& body, const RecordedRequest& record);
    Reply verifyOtp(const json& body, const RecordedRequest& record);
    Reply userDetail(const json& body, const RecordedRequest& record);
    Reply editProfile(const json& body, const RecordedRequest& record);
    Reply bannerList(const json& body, const RecordedRequest& record);
    Reply states(const json& body, const RecordedRequest& record);
    Reply districts(const json& body, const RecordedRequest& record);
    Reply talukas(const json& body, const RecordedRequest& record);
    Reply pincodes(const json& body, const RecordedRequest& record);
    Reply policeStations(const json& body, const RecordedRequest& record);
    Reply natureOfGrievance(const json& body, const RecordedRequest& record);
    Reply victimCategory(const json& body, const RecordedRequest& record);
    Reply nationality(const json& body, const RecordedRequest& record);
    Reply documentList(const json& body, const RecordedRequest& record);
    Reply complaintDetails(const json& body, const RecordedRequest& record);
    Reply complaintList(const json& body, const RecordedRequest& record);
};

Server::Impl::Impl(Options o) : options(std::move(o))
{
    // The options come first, then the environment, then the defaults file. A variable that is set
    // but empty counts as not set.
    passphrase = options.ivPassphrase;
    if (passphrase.empty()) {
        const char* env = std::getenv("GRIEVANCE_IV_PASSPHRASE");
        passphrase = env && *env ? env : passphraseFromDefaults(DEVSERVICE_DEFAULTS_INI);
    }
    const std::string seedFile =
        options.seedFile.empty() ? std::string(DEVSERVICE_SEED_DIR) + "/masterdata.json" : options.seedFile;
    seedDir = std::filesystem::path(seedFile).parent_path();
    master.load(seedFile);

    std::string dbPath;
    // Without a data folder the paths stay empty, and ComplaintStore then keeps its records in
    // memory and its files in a temporary folder.
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        dbPath = (std::filesystem::path(options.dataDir) / "devservice.sqlite").string();
    }
    users = std::make_unique<UserStore>(dbPath);
    complaints = std::make_unique<ComplaintStore>(
        options.dataDir.empty() ? std::string()
                                : (std::filesystem::path(options.dataDir) / "complaints.sqlite").string(),
        options.dataDir.empty() ? std::string() : (std::filesystem::path(options.dataDir) / "uploads").string());
    // The endpoints get references to both stores and a passphrase, so all three have to be
    // settled by now.
    complaintEndpoints = std::make_unique<ComplaintEndpoints>(*complaints, *users, master, passphrase);
    if (options.seedUsers) {
        for (const auto& seedUser : master.users()) {
            const std::string address = seedUser.value("email", seedUser.value("mobile", ""));
            // A user who is already known is left alone, so profile changes in a kept database
            // outlast a restart.
            if (address.empty() || users->findByAddress(address))
                continue;
            const std::string id = users->ensure(address);
            for (auto it = seedUser.begin(); it != seedUser.end(); ++it)
                if (it.value().is_string())
                    users->setField(id, it.key(), it.value().get<std::string>());
        }
        // Follows the users, because each grievance finds its owner by address.
        ComplaintList::seedDemoComplaints(*complaints, *users, seedDir / "complaints.json");
    }
    // This just registers the handlers; nothing is answered before start().
    routes();
}

RecordedRequest Server::Impl::makeRecord(const httplib::Request& req, const std::string& endpoint) const
{
    RecordedRequest record;
    record.method = req.method;
    record.path = req.path;
    record.endpoint = endpoint;
    // Header names are case-insensitive in HTTP, so one spelling is kept for look-ups. When a
    // header is repeated, the last value stays.
    for (const auto& [name, value] : req.headers)
        record.headers[lower(name)] = value;
    for (const auto& [name, value] : req.params)
        record.query[name] = value;
    record.body = req.body;
    // An empty body and one that is no JSON both end as null, which api() answers with 400.
    record.json = req.body.empty() ? json(nullptr) : json::parse(req.body, nullptr, false);
    if (record.json.is_discarded())
        record.json = nullptr;
    const std::string authorization = req.get_header_value("Authorization");
    // Anything but this exact prefix of seven characters leaves the token empty, as if none had
    // been sent.
    if (authorization.rfind("Bearer ", 0) == 0)
        record.bearerToken = authorization.substr(7);
    // The key travels in the same body as the fields it enciphers, so the record can be deciphered
    // here with no login.
    if (record.json.is_object())
        collectDecrypted(record.json, {}, accessToken(record.json), passphrase, record.decrypted);
    return record;
}

void Server::Impl::keep(const RecordedRequest& record)
{
    std::lock_guard lock(mutex);
    recorded.push_back(record);
}

// The plan is copied under the lock and carried out afterwards, so that building a reply doesn't
// hold up other requests.
bool Server::Impl::misbehave(const std::string& endpoint, const httplib::Request& req, httplib::Response& res)
{
    Failure failure;
    {
        std::lock_guard lock(mutex);
        auto it = failures.find(endpoint);
        if (it == failures.end())
            return false;
        failure = it->second;
        // With a count of 2, the first request lowers it to 1 and the second removes the plan, yet
        // both fail, since they work on the copy. A negative count is not lowered and lasts until
        // it is replaced or cleared.
        if (it->second.times > 0 && --it->second.times == 0)
            failures.erase(it);
        if (failure.times == 0)
            return false;
    }
    switch (failure.kind) {
    case FailureKind::None:
        return false;
    case FailureKind::ResultFlagFalse:
        send(res, refusal(failure.message));
        return true;
    case FailureKind::Status:
        // A raw body goes out unchanged; whether it parses as JSON just decides its content type.
        if (failure.rawBody) {
            const bool isJson = !json::parse(*failure.rawBody, nullptr, false).is_discarded();
            res.status = failure.status;
            res.set_content(*failure.rawBody, isJson ? "application/json" : "text/plain; charset=utf-8");
        } else {
            send(res, statusReply(failure.status, failure.message.empty()
                                                      ? "Service failure " + std::to_string(failure.status)
                                                      : failure.message));
        }
        return true;
    case FailureKind::NotJson:
        res.status = 200;
        res.set_content("<html><body><h1>Service temporarily unavailable</h1></body></html>",
                        "text/html; charset=utf-8");
        return true;
    case FailureKind::JsonList:
        res.status = 200;
        res.set_content(R"([{"_resultflag":true,"message":"a list at top level"}])", "application/json");
        return true;
    case FailureKind::JsonScalar:
        res.status = 200;
        res.set_content(R"("a scalar at top level")", "application/json");
        return true;
    case FailureKind::EmptyBody:
        res.status = 200;
        res.set_content("", "application/json");
        return true;
    // A valid object, a NUL byte and a second object that contradicts the first. The NUL needs its
    // explicit length, because a string made from plain "\0" would be empty.
    case FailureKind::TrailingBytes: {
        static const std::string body = std::string(R"({"_resultflag":true,"message":"trailing bytes follow"})") +
                                        std::string("\0", 1) + "{\"_resultflag\":false}";
        res.status = 200;
        res.set_content(body, "application/json");
        return true;
    }
    // Waiting releases the mutex, so other requests go on. After the full delay this returns false
    // and the normal handler answers late; when the server stops, the wait ends early and the
    // handler is skipped.
    case FailureKind::Delay: {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::milliseconds(failure.delayMs), [this] { return stopping; });
        return stopping;
    }
    // The socket is found by its two ends, so the ports and the peer address must come from this
    // very request.
    case FailureKind::CutConnection:
        cutConnection(req.remote_addr, req.remote_port, req.local_port);
        res.status = 500; // never reaches the client: the socket is already shut down
        return true;
    }
    return false;
}

void Server::Impl::send(httplib::Response& res, const Reply& reply)
{
    res.status = reply.status;
    res.set_content(reply.body.dump(), "application/json");
}

bool Server::Impl::bodyTooLarge(const httplib::Request& req) const
{
    const std::string length = req.get_header_value("Content-Length");
    // A missing or odd length passes here; the registration handler counts the bytes as they
    // arrive and stops at the cap.
    if (length.empty() || length.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // Up to 18 digits fit into 64 bits. Anything longer is taken as too large unread, so stoull()
    // cannot overflow.
    return length.size() > 18 || std::stoull(length) > options.maxBodyBytes;
}

// The cap is shown in whole megabytes, rounded down: 26214400 bytes read as 25 MB.
Reply Server::Impl::tooLarge() const
{
    return statusReply(413, "The request is larger than " + std::to_string(options.maxBodyBytes / (1024 * 1024)) +
                                " MB and was not accepted");
}

// Ties an endpoint name to a member function. The same name keys the recorded requests and the
// failure plans.
void Server::Impl::api(const std::string& endpoint, ApiHandler handler)
{
    http.Post("/api/" + endpoint, [this, endpoint, handler](const httplib::Request& req, httplib::Response& res) {
        const RecordedRequest record = makeRecord(req, endpoint);
        // Recorded before the failure plan is asked, so a request that is made to fail still shows
        // up in requests().
        keep(record);
        if (misbehave(endpoint, req, res))
            return;
        // Handlers can rely on an object, which identity() needs when it looks up a field.
        if (!record.json.is_object()) {
            send(res, statusReply(400, "The request body must be a JSON object"));
            return;
        }
        send(res, (this->*handler)(record.json, record));
    });
}

void Server::Impl::page(const std::string& pattern, const std::string& endpointPrefix,
                        std::function<void(const httplib::Request&, httplib::Response&)> serve)
{
    http.Get(pattern, [this, endpointPrefix, serve](const httplib::Request& req, httplib::Response& res) {
        // "/en/cms/about" is recorded as "en/cms/about", the name a failure plan for it must use.
        // For "/" nothing would be left, so the given prefix stands in.
        const std::string endpoint = req.path.size() > 1 ? req.path.substr(1) : endpointPrefix;
        keep(makeRecord(req, endpoint));
        if (misbehave(endpoint, req, res))
            return;
        serve(req, res);
    });
}

void Server::Impl::routes()
{
    // One thread serves one connection for as long as it is kept alive; the app, its
    // web view and a test's own client together open more than the default eight.
    http.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Small replies go out at once instead of waiting for the client's delayed ACK.
    http.set_tcp_nodelay(true);
    // A body over the cap is skipped, never kept, and answered 413.
    http.set_payload_max_length(options.maxBodyBytes);
    // The library calls this for other error replies too; they keep the body their handler has
    // set.
    http.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        if (res.status == 413)
            send(res, tooLarge());
    });

    // The names must match what clients request letter for letter, "grivience" included.
    api("send-otp", &Impl::sendOtp);
    api("verify-otp", &Impl::verifyOtp);
    api("get-user-detail", &Impl::userDetail);
    api("edit-profile", &Impl::editProfile);
    api("get-home-banner-list", &Impl::bannerList);
    api("get-states", &Impl::states);
    api("get-districts", &Impl::districts);
    api("get-talukas", &Impl::talukas);
    api("get-pincode", &Impl::pincodes);
    api("get-nearest-police-station", &Impl::policeStations);
    api("get-natureof-grivience", &Impl::natureOfGrievance);
    api("get-victim-category", &Impl::victimCategory);
    api("get-nationality", &Impl::nationality);
    api("get-document-list", &Impl::documentList);

    // The registration carries documents: its parts are streamed to disk, never held whole.
    api("get-complaint-details", &Impl::complaintDetails);
    api("get-complaint-list", &Impl::complaintList);
    // Taking a content reader means the body has not been read when this starts. So the handler
    // has to do by itself what api() does for the others: read, record, offer the request to the
    // failure plan, then answer.
    http.Post("/api/grivience-registration", [this](const httplib::Request& req, httplib::Response& res,
                                                    const httplib::ContentReader& reader) {
        const std::string endpoint = "grivience-registration";
        const std::string authorization = req.get_header_value("Authorization");
        const std::string bearer = authorization.rfind("Bearer ", 0) == 0 ? authorization.substr(7) : "";
        // Only a logged-in user's files are written to disk.
        RegistrationForm form(complaintEndpoints->tokenUser(bearer) ? complaintEndpoints->spoolFolder()
                                                                    : std::filesystem::path());
        std::string body;
        size_t received = 0;
        // Adds before it compares, so the count stays above the cap after a refusal. The check
        // after reading uses that to tell an oversized body from a part the form itself turned
        // down.
        const auto withinCap = [&](size_t length) {
            received += length;
            return received <= options.maxBodyBytes;
        };
        // Comes before any reading, so the oversized request is recorded with its headers but
        // without a body.
        if (bodyTooLarge(req)) {
            // Known from the header: no part of it reaches the form.
            reader([](const char*, size_t) { return false; });
            keep(makeRecord(req, endpoint));
            send(res, tooLarge());
            return;
        }
        if (req.is_multipart_form_data()) {
            // The library calls the first function at the start of each part and the second for
            // each piece of its content; false from either one ends the reading. finish() follows
            // in both cases.
            reader(
                [&](const httplib::MultipartFormData& file) {
                    return form.beginPart(file.name, file.filename, file.content_type);
                },
                [&](const char* data, size_t length) { return withinCap(length) && form.append(data, length); });
            form.finish();
        } else {
            // A body that is not multipart is gathered in memory, up to the cap, so that it can be
            // recorded. The form stays empty then.
            reader([&](const char* data, size_t length) {
                if (!withinCap(length))
                    return false;
                body.append(data, length);
                return true;
            });
        }
        if (received > options.maxBodyBytes) {
            // Sent without a length: stopped at the cap.
            keep(makeRecord(req, endpoint));
            send(res, tooLarge());
            return;
        }
        // The request is const and its body was left unread, so a copy carries the gathered text
        // into makeRecord(). For a multipart request that text is empty, and the fields are added
        // to the record below.
        httplib::Request copy = req;
        copy.body = std::move(body);
        RecordedRequest record = makeRecord(copy, endpoint);
        // The form's texts are put into one JSON object, so that collectDecrypted() can walk them
        // like any other body.
        json fields = json::object();
        for (const auto& [name, text] : form.fields())
            fields[name] = text;
        if (!fields.empty()) {
            // The key travels inside "grievance_data" (or, from older clients, beside it).
            std::string key = textParam(fields, "access_token");
            const json data = json::parse(textParam(fields, "grievance_data"), nullptr, false);
            // A key sent as a field of its own wins; the one inside the grievance data is read
            // when that field is missing or empty.
            if (key.empty() && data.is_object())
                key = textParam(data, "access_token");
            collectDecrypted(fields, {}, key, passphrase, record.decrypted);
        }
        record.parts = form.parts();
        keep(record);
        // Asked before registration() is called, so a planned failure leaves the stored grievances
        // untouched.
        if (misbehave(endpoint, req, res))
            return;
        const EndpointReply reply = complaintEndpoints->registration(form, record.bearerToken);
        send(res, {reply.status, reply.body});
    });
    // The folder must be 32 lower-case hex digits, and the name may use just the characters
    // safeFileName() lets through. No slash can match, so the address names one folder and one
    // file in it.
    page(R"(/uploads/([0-9a-f]{32})/([A-Za-z0-9._-]+))", "",
         [this](const httplib::Request& req, httplib::Response& res) {
             const auto path = complaintEndpoints->storedFile(req.matches[1], req.matches[2]);
             if (!path) {
                 res.status = 404;
                 return;
             }
             std::error_code ec;
             const std::uintmax_t size = std::filesystem::file_size(*path, ec);
             // The library calls the content provider after this handler has returned, so the open
             // stream has to live on with it; the shared pointer is copied into the function
             // below.
             auto file = std::make_shared<std::ifstream>(*path, std::ios::binary);
             // Removed or made unreadable since it was found: answer so, rather than promise
             // a length the failed size call made up.
             if (ec || !*file) {
                 // A vanished file is a 404. Any other trouble is a 500, including a file whose
                 // size is known but which cannot be opened.
                 res.status = ec == std::errc::no_such_file_or_directory ? 404 : 500;
                 return;
             }
             // Tells browsers to keep to the given content type instead of guessing one from the
             // uploaded bytes.
             res.set_header("X-Content-Type-Options", "nosniff");
             res.set_content_provider(static_cast<size_t>(size), ComplaintEndpoints::contentTypeFor(req.matches[2]),
                                      [file](size_t offset, size_t length, httplib::DataSink& sink) {
                                          // Hands over at most 64 KB a call, and the library asks
                                          // again from the new offset: a file of 150 KB takes
                                          // pieces of 64, 64 and 22. Reading nothing returns
                                          // false, which ends the transfer if the file has become
                                          // shorter.
                                          std::vector<char> buffer(std::min<size_t>(length, 64 * 1024));
                                          file->seekg(static_cast<std::streamoff>(offset));
                                          file->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                                          const auto got = static_cast<size_t>(file->gcount());
                                          return got > 0 && sink.write(buffer.data(), got);
                                      });
         });

    // The library takes the first route that matches, so this catch-all has to stay behind the
    // endpoints above. Unknown names are recorded and can be made to fail as well.
    http.Post(R"(/api/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string endpoint = req.matches[1];
        keep(makeRecord(req, endpoint));
        if (misbehave(endpoint, req, res))
            return;
        send(res, statusReply(404, "No such service: " + endpoint));
    });

    page("/", "", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<!DOCTYPE html><html><head><title>Grievance local service</title></head>"
                        "<body><p>Grievance local service is running.</p></body></html>",
                        "text/html; charset=utf-8");
    });
    page(R"(/en/cms/([a-z0-9-]+))", "", [this](const httplib::Request& req, httplib::Response& res) {
        // The pattern allows neither a dot nor a slash, so the name stays inside the pages folder,
        // and style sheet addresses fall through to their own route.
        const std::string html = readFile(seedDir / "pages" / (std::string(req.matches[1]) + ".html"));
        if (html.empty()) {
            res.status = 404;
            res.set_content("<!DOCTYPE html><html><body><h1>Page not found</h1></body></html>",
                            "text/html; charset=utf-8");
            return;
        }
        res.set_content(html, "text/html; charset=utf-8");
    });
    // The pages' shared look.
    page(R"(/en/cms/([a-z0-9-]+)\.css)", "", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string css = readFile(seedDir / "pages" / (std::string(req.matches[1]) + ".css"));
        if (css.empty()) {
            res.status = 404;
            return;
        }
        res.set_content(css, "text/css; charset=utf-8");
    });
    page(R"(/images/banners/([A-Za-z0-9_-]+)\.(png|jpg))", "",
         [this](const httplib::Request& req, httplib::Response& res) {
             // The second group of the pattern picks both the file on disk and the content type.
             const std::string extension = req.matches[2];
             const std::string bytes = readFile(seedDir / "images" / (std::string(req.matches[1]) + "." + extension));
             if (bytes.empty()) {
                 res.status = 404;
                 return;
             }
             res.set_content(bytes, extension == "png" ? "image/png" : "image/jpeg");
         });
}

std::optional<std::string> Server::Impl::identity(const json& body, const std::string& field) const
{
    if (!body.contains(field) || body[field].is_null())
        return std::string();
    // A number is refused here although textParam() would take it, since an identity field has to
    // arrive as cipher text.
    if (!body[field].is_string())
        return std::nullopt;
    const auto& text = body[field].get_ref<const std::string&>();
    if (trimmed(text).empty())
        return std::string();
    // Empty text and no value mean different things to callers: the first asks the user to fill in
    // a field, the second says that the request could not be read.
    return cipher::decrypt(text, accessToken(body), passphrase);
}

// Sends a fixed set of fields, each of them present: one the user lacks goes out as an enciphered
// empty text. Anything else in the user's record stays out of the reply.
json Server::Impl::encryptedUser(const json& user, const std::string& key) const
{
    json out = json::object();
    for (const char* field :
         {"id", "first_name", "middle_name", "last_name", "email", "mobile", "gender", "date_of_birth"})
        out[field] = cipher::encrypt(user.value(field, ""), key, passphrase);
    return out;
}

std::optional<std::string> Server::Impl::authorizedUser(const json& body, const RecordedRequest& record) const
{
    const auto tokenUser = users->userForToken(record.bearerToken);
    if (!tokenUser)
        return std::nullopt;
    const auto claimed = identity(body, "userid");
    // The token alone is not enough: a "userid" that is missing, unreadable or someone else's
    // refuses the request. The id returned is the one the token stands for.
    if (!claimed || trimmed(*claimed) != *tokenUser)
        return std::nullopt;
    return tokenUser;
}

// Replaces the whole entry of the address, so an earlier code stops working and the count of wrong
// tries starts afresh.
void Server::Impl::issueOtp(const std::string& address, const std::string& code)
{
    {
        std::lock_guard lock(mutex);
        otps[addressKey(address)] = {code, Clock::now() + std::chrono::seconds(options.otpLifetimeSeconds)};
    }
    // Written after the lock is released, so a slow disk doesn't hold up other requests.
    if (options.devMode && !options.dataDir.empty()) {
        // No mail or SMS here: the developer reads the OTP from this log.
        std::ofstream log(std::filesystem::path(options.dataDir) / "otp.log", std::ios::app);
        log << isoNow() << ' ' << address << ' ' << code << '\n';
    }
}

Reply Server::Impl::sendOtp(const json& body, const RecordedRequest&)
{
    const std::string key = accessToken(body);
    // The key comes first, because the address is deciphered with it and the reply enciphered.
    if (trimmed(key).empty())
        return refusal("access_token is required");
    const auto address = identity(body, "emailormobile");
    if (!address)
        return refusal("Could not read the Email Id / Mobile No.");
    const std::string plain = trimmed(*address);
    if (plain.empty())
        return refusal("Please enter Email Id / Mobile No.");
    // The kind of address decides which of the two tests applies.
    if (UserStore::isEmailAddress(plain) ? !isValidEmail(plain) : !isValidMobile(plain))
        return refusal("Please enter a valid Email Id / Mobile No.");
    issueOtp(plain, cipher::randomDigits(6));
    // The OTP itself stays out of the reply: it only goes to the address (here: the log).
    return success("OTP has been sent successfully", {{"mobile", cipher::encrypt(plain, key, passphrase)}});
}

Reply Server::Impl::verifyOtp(const json& body, const RecordedRequest&)
{
    const std::string key = accessToken(body);
    if (trimmed(key).empty())
        return refusal("access_token is required");
    const auto address = identity(body, "emailormobile");
    const auto otp = identity(body, "otp");
    if (!address || !otp)
        return refusal("Could not read the request");
    const std::string plain = trimmed(*address);
    if (plain.empty())
        return refusal("Please enter Email Id / Mobile No.");
    if (trimmed(*otp).empty())
        return refusal("Please enter OTP");
    {
        std::lock_guard lock(mutex);
        // The look-up, the checks and the removal stay under one lock, so two requests at the same
        // moment cannot both log in with one code.
        auto it = otps.find(addressKey(plain));
        if (it == otps.end())
            return refusal("Invalid OTP");
        // Six digits fall to guessing unless the tries are few.
        if (it->second.wrongTries >= kMaxWrongOtpTries)
            return refusal(kOtpVoidMessage);
        if (it->second.code != *otp) {
            // The try that reaches the limit already gets the final message. The entry is kept, so
            // even the right code is refused until a new OTP is issued.
            return ++it->second.wrongTries >= kMaxWrongOtpTries ? refusal(kOtpVoidMessage) : refusal("Invalid OTP");
        }
        // Tested after the code, so a wrong code is called invalid and counted even when the OTP
        // has run out. Equality counts as expired, which lets expireOtp() work at once.
        if (Clock::now() >= it->second.expires) {
            otps.erase(it);
            return refusal("OTP has expired, please request a new OTP");
        }
        // A code works once; the same one sent again is answered with "Invalid OTP".
        otps.erase(it);
    }
    const std::string userId = users->ensure(plain);
    const std::string token = users->issueToken(userId);
    if (userId.empty() || token.empty())
        return statusReply(500, "Could not log in, please try again");
    const json user = users->user(userId);
    json userData = encryptedUser(user, key);
    // The id goes out beside the user data as "userid". The token is the one value here that is
    // not enciphered.
    userData.erase("id");
    return success("Login successfully",
                   {{"userid", cipher::encrypt(userId, key, passphrase)}, {"token", token}, {"userData", userData}});
}

Reply Server::Impl::userDetail(const json& body, const RecordedRequest& record)
{
    const auto userId = authorizedUser(body, record);
    if (!userId)
        return unauthorized();
    return success("User detail found", {{"userdetail", encryptedUser(users->user(*userId), accessToken(body))}});
}

// Reads and checks all fields before the first one is stored, so a refused request changes
// nothing.
Reply Server::Impl::editProfile(const json& body, const RecordedRequest& record)
{
    const auto userId = authorizedUser(body, record);
    if (!userId)
        return unauthorized();
    // The request's names on the left, the stored columns on the right.
    static const std::vector<std::pair<std::string, std::string>> fields = {
        {"firstname", "first_name"}, {"middlename", "middle_name"}, {"lastname", "last_name"},
        {"gender", "gender"},        {"mobile", "mobile"},          {"email", "email"}};
    std::map<std::string, std::string> values;
    for (const auto& [param, column] : fields) {
        const auto value = identity(body, param);
        if (!value)
            return refusal("Could not read " + param);
        // A field that was not sent becomes "" and is stored as such below, so a client must send
        // the optional ones along to keep them.
        values[column] = trimmed(*value);
    }
    if (values["first_name"].empty())
        return refusal("Please enter first name");
    if (values["last_name"].empty())
        return refusal("Please enter last name");
    if (!values["email"].empty() && !isValidEmail(values["email"]))
        return refusal("Please enter a valid Email Id");
    if (!values["mobile"].empty() && !isValidMobile(values["mobile"]))
        return refusal("Please enter a valid Mobile No.");
    const std::string& gender = values["gender"];
    // Compared letter for letter: "male" passes, "Male" does not. An empty gender is allowed.
    if (!gender.empty() && gender != "male" && gender != "female" && gender != "transgender")
        return refusal("Please select a valid gender");
    if (users->otherUserWith("email", values["email"], *userId))
        return refusal("This Email Id is already registered with another account");
    if (users->otherUserWith("mobile", values["mobile"], *userId))
        return refusal("This Mobile No. is already registered with another account");
    for (const auto& [column, value] : values)
        users->setField(*userId, column, value);
    return success("Profile updated successfully");
}

Reply Server::Impl::bannerList(const json& body, const RecordedRequest& record)
{
    // A guest sends "language" only; a logged-in user also sends its id and must show its token.
    const bool asUser = body.contains("userid") || body.contains("access_token");
    if (asUser && !authorizedUser(body, record))
        return unauthorized();
    // Built for each request, because the port is not known before start() has bound it.
    const std::string root = "http://127.0.0.1:" + std::to_string(port) + "/";
    json list = json::array();
    for (const auto& banner : master.banners()) {
        // A banner that names no audience is for everybody; those for users are left out for
        // guests.
        if (banner.value("audience", "all") == "user" && !asUser)
            continue;
        std::string url = banner.value("url", "");
        // A relative address is completed with this server's root. A full one stays as it is, and
        // an empty one stays empty.
        if (!url.empty() && url.find("://") == std::string::npos)
            url = root + url;
        list.push_back({{"id", banner.value("id", "")},
                        {"image", root + "images/banners/" + banner.value("image", "")},
                        {"text", banner.value("text", "")},
                        {"date", banner.value("date", "")},
                        {"url", url}});
    }
    return success("Banner list found", {{"data_dashboard", {{"bannerlist", list}}}});
}

// The master lists are open: neither this handler nor those that follow, down to the document
// list, checks a token or deciphers anything.
Reply Server::Impl::states(const json&, const RecordedRequest&)
{
    return success("State list found", {{"statelist", master.states()}});
}

Reply Server::Impl::districts(const json& body, const RecordedRequest&)
{
    const std::string stateId = textParam(body, "stateid");
    if (trimmed(stateId).empty())
        return refusal("Please select state");
    return success("District list found", {{"districtlist", master.districts(stateId)}});
}

Reply Server::Impl::talukas(const json& body, const RecordedRequest&)
{
    const std::string districtId = textParam(body, "districtid");
    if (trimmed(districtId).empty())
        return refusal("Please select district");
    return success("Taluka list found", {{"talukalist", master.talukas(districtId)}});
}

Reply Server::Impl::pincodes(const json& body, const RecordedRequest&)
{
    const std::string stateId = textParam(body, "stateid");
    const std::string districtId = textParam(body, "districtid");
    if (trimmed(stateId).empty() || trimmed(districtId).empty())
        return refusal("Please select state and district");
    return success("Pincode list found", {{"pincodelist", master.pincodes(stateId, districtId)}});
}

Reply Server::Impl::policeStations(const json& body, const RecordedRequest&)
{
    const std::string stateId = textParam(body, "stateid");
    const std::string districtId = textParam(body, "districtid");
    if (trimmed(stateId).empty() || trimmed(districtId).empty())
        return refusal("Please select state and district");
    // The taluka is optional: when it is absent, "" is passed on instead of a refusal.
    return success("Police station list found",
                   {{"policestationlist", master.policeStations(stateId, districtId, textParam(body, "talukaid"))}});
}

Reply Server::Impl::natureOfGrievance(const json&, const RecordedRequest&)
{
    return success("Nature of grievance list found", {{"natureofgrivience", master.list("natureofgrivience")}});
}

Reply Server::Impl::victimCategory(const json&, const RecordedRequest&)
{
    return success("Category list found", {{"category", master.list("category")}});
}

Reply Server::Impl::nationality(const json&, const RecordedRequest&)
{
    return success("Nationality list found", {{"countrylist", master.list("countrylist")}});
}

Reply Server::Impl::documentList(const json&, const RecordedRequest&)
{
    return success("Document list found", {{"documentlist", master.list("documentlist")}});
}

// Checks no login itself; the raw token goes to details(), which decides on the access. The root
// address lets the reply point to files on this server.
Reply Server::Impl::complaintDetails(const json& body, const RecordedRequest& record)
{
    const EndpointReply reply =
        complaintEndpoints->details(body, record.bearerToken, "http://127.0.0.1:" + std::to_string(port) + "/");
    return {reply.status, reply.body};
}

// The login has to be settled here, because ComplaintList::reply() takes the user id it is given
// as already checked.
Reply Server::Impl::complaintList(const json& body, const RecordedRequest& record)
{
    const auto userId = authorizedUser(body, record);
    if (!userId)
        return unauthorized();
    return {200, ComplaintList::reply(*complaints, *userId, body, passphrase)};
}

Server::Server(Options options) : d(std::make_unique<Impl>(std::move(options))) {}

// The listener has to be joined before the members go: its handlers use them, and destroying a
// thread that is still joinable ends the process.
Server::~Server()
{
    stop();
}

int Server::start()
{
    // Already started: a second call changes nothing and gives the same port.
    if (d->listener.joinable())
        return d->port;
    // The library writes with plain send(): a client that hangs up early must not kill the process.
    // A handler someone else installed stays.
    if (const auto previous = std::signal(SIGPIPE, SIG_IGN); previous != SIG_DFL && previous != SIG_ERR)
        std::signal(SIGPIPE, previous);
    // Port 0 lets the system choose a free one; a fixed port is used as given or not at all. Both
    // bind to the loopback address, so other machines cannot connect.
    const int bound = d->options.port == 0
                          ? d->http.bind_to_any_port("127.0.0.1")
                          : (d->http.bind_to_port("127.0.0.1", d->options.port) ? d->options.port : -1);
    if (bound <= 0)
        return 0;
    d->port = bound;
    d->listener = std::thread([this] { d->http.listen_after_bind(); });
    // stop() only works once the loop runs, so wait for it.
    for (int i = 0; i < 2000 && !d->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // After about two seconds without a running loop the start is given up, and 0 tells the caller
    // so.
    if (!d->http.is_running()) {
        stop();
        return 0;
    }
    return d->port;
}

void Server::stop()
{
    // Returns at once if the server was not started or has been stopped already, so the destructor
    // can call this in any case.
    if (!d->listener.joinable())
        return;
    {
        std::lock_guard lock(d->mutex);
        // Set under the mutex, so that a delayed request cannot test the flag, miss the wake-up
        // and then sleep through its whole delay.
        d->stopping = true;
    }
    d->wake.notify_all();
    // New connections are ended first and the open ones cut afterwards; the other way round, one
    // accepted in between could keep join() waiting.
    d->http.stop();
    cutAllConnections(d->port);
    d->listener.join();
}

int Server::port() const
{
    return d->port;
}

std::string Server::rootUrl() const
{
    return "http://127.0.0.1:" + std::to_string(d->port) + "/";
}

std::string Server::apiUrl() const
{
    return rootUrl() + "api/";
}

std::string Server::passphrase() const
{
    return d->passphrase;
}

// A new plan replaces the old one together with its remaining count. The kind None or a count of 0
// takes the plan away.
void Server::setFailure(const std::string& endpoint, Failure failure)
{
    std::lock_guard lock(d->mutex);
    if (failure.kind == FailureKind::None || failure.times == 0)
        d->failures.erase(endpoint);
    else
        d->failures[endpoint] = std::move(failure);
}

void Server::clearFailures()
{
    std::lock_guard lock(d->mutex);
    d->failures.clear();
}

// Returns a copy, so the caller can go through it while further requests are being recorded.
std::vector<RecordedRequest> Server::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->recorded;
}

std::vector<RecordedRequest> Server::requestsTo(const std::string& endpoint) const
{
    std::lock_guard lock(d->mutex);
    std::vector<RecordedRequest> matching;
    for (const auto& r : d->recorded)
        if (r.endpoint == endpoint)
            matching.push_back(r);
    return matching;
}

void Server::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->recorded.clear();
}

// An expired code is still returned as long as no login attempt has removed it. After a successful
// login the answer is "".
std::string Server::lastOtp(const std::string& emailOrMobile) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->otps.find(addressKey(emailOrMobile));
    return it == d->otps.end() ? std::string() : it->second.code;
}

// Moves just the expiry and keeps the code, so the next login with the right code gets the message
// that it has expired.
void Server::expireOtp(const std::string& emailOrMobile)
{
    std::lock_guard lock(d->mutex);
    const auto it = d->otps.find(addressKey(emailOrMobile));
    if (it != d->otps.end())
        it->second.expires = Clock::now();
}

std::string Server::ensureUser(const std::string& emailOrMobile)
{
    return d->users->ensure(emailOrMobile);
}

// Writes straight to the user store, without the checks that editProfile() makes on a client's
// values.
void Server::setUserField(const std::string& userId, const std::string& field, const std::string& value)
{
    d->users->setField(userId, field, value);
}

nlohmann::json Server::user(const std::string& userId) const
{
    return d->users->user(userId);
}

std::string Server::tokenForUser(const std::string& userId) const
{
    return d->users->token(userId);
}

// The reference stays valid for as long as this Server exists. The store has its own lock, so it
// can be used while requests are served.
ComplaintStore& Server::complaints()
{
    return *d->complaints;
}

// Enciphers with the service's own passphrase, so a caller can build fields that identity() is
// able to read.
std::string Server::encrypt(const std::string& plain, const std::string& key) const
{
    return cipher::encrypt(plain, key, d->passphrase);
}

// Text that cannot be deciphered and an enciphered empty text both come back as "".
std::string Server::decrypt(const std::string& cipherText, const std::string& key) const
{
    return cipher::decrypt(cipherText, key, d->passphrase).value_or(std::string());
}

} // namespace devservice
