#pragma once

// The local stand-in for the grievance web service: a real HTTP server on
// 127.0.0.1. Tests run it in-process on an ephemeral port; the executable
// wraps the same class for running the app.
//
// It uses only the standard library, cpp-httplib, nlohmann-json, SQLite and
// OpenSSL, never the app's code, so a fault shared with the app cannot hide.

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devservice {

class ComplaintStore;

// How an endpoint misbehaves when told to.
enum class FailureKind {
    None,
    ResultFlagFalse, // status 200, {"_resultflag": false, "message": message, "errormsg": message}
    Status,          // the given HTTP status with body (a JSON envelope unless rawBody is set)
    NotJson,         // status 200 with a body that is not JSON
    JsonList,        // status 200 with a JSON list at top level
    JsonScalar,      // status 200 with a JSON scalar at top level
    EmptyBody,       // status 200 with an empty body
    TrailingBytes,   // status 200 with a valid success envelope followed by more bytes (a NUL among them)
    Delay,           // answers normally after delayMs
    CutConnection,   // closes the connection without an HTTP reply (after reading the request).
                     // Qt's client resends once on a fresh connection when that happens, so
                     // use times >= 2 (or -1) for the app to see the failure.
};

struct Failure {
    FailureKind kind = FailureKind::None;
    int status = 500;                   // for Status
    std::string message;                // for ResultFlagFalse and Status envelopes
    std::optional<std::string> rawBody; // for Status: sent as is
    int delayMs = 0;                    // for Delay
    int times = -1;                     // how many requests it applies to; -1 = until cleared
};

struct MultipartPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content; // for files larger than a few MB only the size is kept
    size_t size = 0;
};

struct RecordedRequest {
    std::string method;
    std::string path;                           // e.g. "/api/send-otp"
    std::string endpoint;                       // e.g. "send-otp"
    std::map<std::string, std::string> headers; // lower-case names
    std::string body;                           // raw body (empty for multipart)
    nlohmann::json json;                        // parsed JSON body, or null
    std::vector<MultipartPart> parts;           // multipart bodies
    // Identity fields the service decrypted with the request's "access_token"
    // (field name -> plain text), so tests can check what the app encrypted.
    std::map<std::string, std::string> decrypted;
    std::string bearerToken;                  // "" when no Authorization header
    std::map<std::string, std::string> query; // URL query parameters (web pages)
};

// Wrong OTPs an address may try before its OTP is void and a new one must be asked for.
constexpr int kMaxWrongOtpTries = 5;
// The largest document a registration takes: the app's limit, 4.0 MB counted in whole kilobytes.
constexpr size_t kMaxDocumentBytes = 4 * 1024 * 1024 + 1023;
// A request body larger than this is refused before it is read.
constexpr size_t kDefaultMaxBodyBytes = 64 * 1024 * 1024;

struct Options {
    int port = 0;             // 0: an ephemeral port
    std::string dataDir;      // SQLite file and OTP log live here; empty: in memory, no log file
    std::string seedFile;     // master-data seed; empty: the built-in path of devservice/seed/masterdata.json
    std::string ivPassphrase; // empty: GRIEVANCE_IV_PASSPHRASE or the app's bundle default
    bool devMode = true;      // writes each OTP to dataDir/otp.log
    int otpLifetimeSeconds = 600;
    bool seedUsers = true; // adds the seed file's demo users to an empty store
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

// What it serves (POST bodies are JSON objects; replies carry "_resultflag",
// "message" and "errormsg"; identity fields are cipher text under the
// request's "access_token"):
//   api/send-otp, api/verify-otp          OTP login; a user is made at the first login
//   api/get-user-detail, api/edit-profile bearer token of the user named by "userid", else 401
//   api/get-home-banner-list              guests: "language" only; with "userid" the bearer is checked
//   api/get-states, get-districts ("stateid"), get-talukas ("districtid"),
//   get-pincode and get-nearest-police-station ("stateid", "districtid", "talukaid"),
//   get-natureof-grivience, get-victim-category, get-nationality, get-document-list
//   api/grivience-registration            multipart "grievance_data" and documents of the bearer's user:
//                                         a new grievance, or an update of the user's own draft ("id")
//   api/get-complaint-details             one grievance of the bearer's user, identity fields enciphered
//   api/get-complaint-list                pages of 20 of the bearer's grievances ("page" from 1, newest
//                                         first; "searchbycomplaintno" keeps that complaint number), every
//                                         field enciphered; the seed user has a few (seed/complaints.json)
//   api/<other>                           404 envelope
//   GET /, /en/cms/<page>?mview_type=yes, /images/banners/<file>.png,
//       /uploads/<folder>/<name>        a grievance's stored files (its unguessable "filesBaseUrl")
// Failures are set per endpoint: "send-otp" for api/send-otp, "en/cms/about-us"
// for a page, "images/banners/banner-track.png" for an image.
class Server {
public:
    explicit Server(Options options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Starts listening on 127.0.0.1 on a background thread; returns the port (0 on failure).
    int start();
    void stop();
    int port() const;
    std::string rootUrl() const;    // "http://127.0.0.1:PORT/"
    std::string apiUrl() const;     // "http://127.0.0.1:PORT/api/"
    std::string passphrase() const; // the passphrase in use for the cipher's vector

    void setFailure(const std::string& endpoint, Failure failure);
    void clearFailures();

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& endpoint) const;
    void clearRequests();

    // The last OTP issued to an e-mail address or mobile number ("" when none).
    std::string lastOtp(const std::string& emailOrMobile) const;
    // Makes the last OTP of that address expire now.
    void expireOtp(const std::string& emailOrMobile);

    // Direct access to the user store, for test set-up.
    // Returns the user's id; creates the user when absent.
    std::string ensureUser(const std::string& emailOrMobile);
    void setUserField(const std::string& userId, const std::string& field, const std::string& value);
    nlohmann::json user(const std::string& userId) const; // all fields, plain text
    std::string tokenForUser(const std::string& userId) const;
    // The stored grievances and drafts, for test set-up and checks.
    ComplaintStore& complaints();

    // The service's own cipher (same algorithm as the app, separate code).
    std::string encrypt(const std::string& plain, const std::string& key) const;
    std::string decrypt(const std::string& cipher, const std::string& key) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace devservice
