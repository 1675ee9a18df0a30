#pragma once

// The grievance exchanges of the local service: the registration (submit or
// save as draft, with documents) and the details of one grievance, and the
// stored files behind "filesBaseUrl". The HTTP side stays in DevService.cpp.

#include "ComplaintStore.h"
#include "RegistrationForm.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace devservice {

class MasterData;
class UserStore;

struct EndpointReply {
    int status = 200;
    nlohmann::json body;
};

class ComplaintEndpoints {
public:
    ComplaintEndpoints(ComplaintStore& store, const UserStore& users, const MasterData& master, std::string passphrase);

    // The user a bearer token belongs to; known before the body is read, so
    // that only a logged-in user's files are written to disk.
    std::optional<std::string> tokenUser(const std::string& bearerToken) const;
    // A fresh folder for the files of one upload.
    std::filesystem::path spoolFolder() const;

    // "grievance_data" (JSON text with "access_token" and the encrypted
    // identity fields) and the file parts. New grievance or update of the
    // user's own draft ("id"); "removeFiles" drops stored files.
    EndpointReply registration(const RegistrationForm& form, const std::string& bearerToken);
    // "id" encrypted under "access_token"; the bearer must own the grievance.
    EndpointReply details(const nlohmann::json& body, const std::string& bearerToken, const std::string& rootUrl) const;

    // The file served under filesBaseUrl for a folder and a stored name; nothing
    // unless that grievance lists the name.
    std::optional<std::filesystem::path> storedFile(const std::string& folder, const std::string& name) const;
    static std::string contentTypeFor(const std::string& name);
    static std::string filesBaseUrl(const std::string& rootUrl, const std::string& folder);

    // Reply keys that travel as cipher text under the request's key: all but the Boolean "status".
    static bool isEncryptedDetailKey(const std::string& key);
    // The grievance as get-complaint-details sends it, plain: all 65 keys.
    static nlohmann::json detailRecord(const StoredComplaint& complaint, const std::string& rootUrl);

private:
    nlohmann::json titledRecord(const nlohmann::json& plain, const nlohmann::json& current) const;

    ComplaintStore& store_;
    const UserStore& users_;
    const MasterData& master_;
    std::string passphrase_;
};

} // namespace devservice
