// The local service's request parsing: the first byte picks an endpoint, the
// second whether the request carries a logged-in user's bearer token, the rest
// is the body: JSON for every endpoint but the registration, which takes it as
// a multipart form (boundary "fuzzboundary").
//
// So that the fuzzer reaches past the cipher checks, these words in the body
// are replaced before sending, all under the request key the seeds use:
//   $UID  the logged-in user's id, enciphered
//   $ME   that user's e-mail address, enciphered
//   $OTP  the last OTP sent to that address, enciphered

#include "DevService.h"

#include <httplib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char* kPassphrase = "fuzzingivpassphrasexyz";
constexpr const char* kRequestKey = "5C0FFEE5-1D2B-4C8A-9E77-0123456789AB";
constexpr const char* kAddress = "fuzz@example.in";
constexpr const char* kBoundary = "fuzzboundary";

constexpr std::array kEndpoints = {"send-otp",
                                   "verify-otp",
                                   "get-user-detail",
                                   "edit-profile",
                                   "get-home-banner-list",
                                   "get-states",
                                   "get-districts",
                                   "get-talukas",
                                   "get-pincode",
                                   "get-nearest-police-station",
                                   "get-natureof-grivience",
                                   "get-victim-category",
                                   "get-nationality",
                                   "get-document-list",
                                   "get-complaint-details",
                                   "get-complaint-list",
                                   "no-such-endpoint",
                                   "grivience-registration"};

struct Harness {
    devservice::Server server;
    std::unique_ptr<httplib::Client> client;
    std::string userId;
    std::string token;

    Harness() : server(options())
    {
        if (server.start() == 0)
            std::abort();
        userId = server.ensureUser(kAddress);
        token = server.tokenForUser(userId);
        client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(10, 0);
    }

    static devservice::Options options()
    {
        devservice::Options o;
        o.ivPassphrase = kPassphrase;
        o.devMode = false;
        return o;
    }

    void replace(std::string& body, const std::string& word, const std::string& plain) const
    {
        for (size_t at = body.find(word); at != std::string::npos; at = body.find(word, at + 1)) {
            const std::string cipher = server.encrypt(plain, kRequestKey);
            body.replace(at, word.size(), cipher);
            at += cipher.size() - 1;
        }
    }

    void run(const uint8_t* data, size_t size)
    {
        const std::string endpoint = kEndpoints[data[0] % kEndpoints.size()];
        std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
        replace(body, "$UID", userId);
        replace(body, "$ME", kAddress);
        if (body.find("$OTP") != std::string::npos)
            replace(body, "$OTP", server.lastOtp(kAddress));

        httplib::Headers headers;
        if (data[1] & 1)
            headers.emplace("Authorization", "Bearer " + token);
        const bool multipart = endpoint == "grivience-registration";
        const std::string type =
            multipart ? std::string("multipart/form-data; boundary=") + kBoundary : std::string("application/json");
        client->Post(("/api/" + endpoint).c_str(), headers, body, type.c_str());
        // The request log would otherwise grow with every input.
        server.clearRequests();
    }
};

Harness* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = new Harness;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    harness->run(data, size);
    return 0;
}
