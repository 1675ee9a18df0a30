#pragma once

// The master-data tree and the other seed contents (banners, demo users),
// read once from the seed file. Read-only after loading.

#include <nlohmann/json.hpp>

#include <string>

namespace devservice {

class MasterData {
public:
    // False when the file is missing or not the expected JSON object.
    bool load(const std::string& path);

    // Entries are {"id", "value"} (document types add "regularExpression"
    // and "placeHolderString"). Unknown parents give an empty list.
    nlohmann::json list(const std::string& key) const; // "natureofgrivience", "category", "countrylist", "documentlist"
    nlohmann::json states() const;
    nlohmann::json districts(const std::string& stateId) const;
    nlohmann::json talukas(const std::string& districtId) const;
    nlohmann::json pincodes(const std::string& stateId, const std::string& districtId) const;
    // An empty taluka id gives every station of the district.
    nlohmann::json policeStations(const std::string& stateId, const std::string& districtId,
                                  const std::string& talukaId) const;

    // Banners as in the seed: "image" is a file name under images/banners/,
    // "url" may be relative to the service root; "audience" is "all" or "user".
    const nlohmann::json& banners() const { return banners_; }
    const nlohmann::json& users() const { return users_; }

private:
    const nlohmann::json* district(const std::string& districtId, const std::string& stateId = {}) const;

    nlohmann::json states_ = nlohmann::json::array();
    nlohmann::json lists_ = nlohmann::json::object();
    nlohmann::json banners_ = nlohmann::json::array();
    nlohmann::json users_ = nlohmann::json::array();
};

} // namespace devservice
