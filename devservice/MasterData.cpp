/*
 * Loads a JSON seed into memory and answers lookups down its tree: states, their districts, and
 * the talukas, pincodes and police stations below a district. load() comes first and fills the
 * members; the lookups only read them, and before a successful load they give empty arrays.
 * Lookups below district level find their node through district(). Replies pass through entries(),
 * which strips nested children and other keys.
 */
#include "MasterData.h"

#include <fstream>

namespace devservice {

namespace {
using nlohmann::json;

// Items have to be JSON objects, since value() throws on other types. A missing id or value
// becomes "", while the two optional keys are left out when absent.
json entries(const json& items)
{
    json out = json::array();
    if (!items.is_array())
        return out;
    for (const auto& item : items) {
        json entry = {{"id", item.value("id", "")}, {"value", item.value("value", "")}};
        if (item.contains("regularExpression"))
            entry["regularExpression"] = item["regularExpression"];
        if (item.contains("placeHolderString"))
            entry["placeHolderString"] = item["placeHolderString"];
        out.push_back(std::move(entry));
    }
    return out;
}

json arrayAt(const json& object, const char* key)
{
    return object.contains(key) && object[key].is_array() ? object[key] : json::array();
}
} // namespace

bool MasterData::load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return false;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so load() returns false before it has changed a member.
    const json seed = json::parse(in, nullptr, false);
    if (!seed.is_object())
        return false;
    // Kept untrimmed, because the later lookups need the districts nested inside.
    states_ = arrayAt(seed, "states");
    for (const char* key : {"natureofgrivience", "category", "countrylist", "documentlist"})
        lists_[key] = entries(arrayAt(seed, key));
    banners_ = arrayAt(seed, "banners");
    users_ = arrayAt(seed, "users");
    return true;
}

json MasterData::list(const std::string& key) const
{
    return lists_.contains(key) ? lists_[key] : json::array();
}

json MasterData::states() const
{
    return entries(states_);
}

json MasterData::districts(const std::string& stateId) const
{
    for (const auto& state : states_)
        if (state.value("id", "") == stateId)
            return entries(arrayAt(state, "districts"));
    return json::array();
}

// The result points into states_, so it is valid only until the next load(). An empty stateId
// searches across the states and takes the first match, which talukas() relies on.
const json* MasterData::district(const std::string& districtId, const std::string& stateId) const
{
    for (const auto& state : states_) {
        if (!stateId.empty() && state.value("id", "") != stateId)
            continue;
        if (!state.contains("districts"))
            continue;
        for (const auto& d : state["districts"])
            if (d.value("id", "") == districtId)
                return &d;
    }
    return nullptr;
}

json MasterData::talukas(const std::string& districtId) const
{
    const json* d = district(districtId);
    return d ? entries(arrayAt(*d, "talukas")) : json::array();
}

json MasterData::pincodes(const std::string& stateId, const std::string& districtId) const
{
    const json* d = district(districtId, stateId);
    return d ? entries(arrayAt(*d, "pincodes")) : json::array();
}

json MasterData::policeStations(const std::string& stateId, const std::string& districtId,
                                const std::string& talukaId) const
{
    const json* d = district(districtId, stateId);
    if (!d)
        return json::array();
    json matching = json::array();
    // The filter has to run before entries(), which drops "talukaid".
    for (const auto& station : arrayAt(*d, "policestations"))
        if (talukaId.empty() || station.value("talukaid", "") == talukaId)
            matching.push_back(station);
    return entries(matching);
}

} // namespace devservice
