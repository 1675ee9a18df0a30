/*
 * Builds one enciphered page of a user's grievances and loads demo grievances from a JSON file. A
 * list request passes the key check, the page check, the store query and the number search; then
 * just the rows of the asked page become plain entries and are enciphered value by value. Refusals
 * and results share one envelope. Nothing is kept between calls, since the store that is passed in
 * holds the data.
 */
#include "ComplaintList.h"

#include "ComplaintStore.h"
#include "ServiceCipher.h"
#include "UserStore.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

namespace devservice::ComplaintList {

namespace {
using nlohmann::json;

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads a field without ever failing on its type: an integer 7 becomes "7", while a missing key,
// 7.5, true or null becomes "".
std::string text(const json& object, const char* key)
{
    if (!object.is_object() || !object.contains(key))
        return {};
    const json& value = object[key];
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    return {};
}

json envelope(bool ok, const std::string& message)
{
    return {{"_resultflag", ok}, {"message", message}, {"errormsg", ok ? "" : message}};
}

// "page" as a page number from 1; nothing for anything but digits.
std::optional<int> pageNumber(const json& body)
{
    const std::string page = trimmed(text(body, "page"));
    if (page.empty())
        return 1;
    // The six-digit cap keeps std::stoi inside the range of int, so it cannot throw: "999999" is
    // the largest text let through. "-1" and "1.5" fail the digit test.
    if (page.size() > 6 || page.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(page);
    // "0" and "000" consist of digits but name no page.
    return number >= 1 ? std::optional<int>(number) : std::nullopt;
}
} // namespace

// Each value put in here has to be a string, because reply() calls get<std::string>() on all of
// them and the JSON library throws on another type. That is why the submitted flag travels as "1"
// or "0".
json entry(const StoredComplaint& complaint)
{
    const json& record = complaint.record;
    json out = json::object();
    out["grievancetoken"] = complaint.grievanceToken;
    out["id"] = complaint.id;
    for (const char* key : {"informerfirstname", "informermiddlename", "informerlastname", "victimfirstname",
                            "victimmiddlename", "victimlastname", "grivienceRelatedfor", "loadGrivienceAs"})
        out[key] = text(record, key);
    const std::string lodgedAs = text(record, "logingGrievanceAs");
    out["logingGrievanceAs"] = lodgedAs.empty() ? text(record, "loadGrivienceAs") : lodgedAs;
    out["GrievanceLodgedOn"] = complaint.lodgedOn;
    for (const char* key : {"griviecedescription", "isRegisterFIR", "firno", "nearestpolicestation", "victimaddress"})
        out[key] = text(record, key);
    out["status"] = complaint.submitted ? "1" : "0";
    out["grievancestatus"] = complaint.grievanceStatus;
    return out;
}

json reply(const ComplaintStore& store, const std::string& userId, const json& body, const std::string& passphrase)
{
    const std::string key = text(body, "access_token");
    if (trimmed(key).empty())
        return envelope(false, "access_token is required");
    const auto page = pageNumber(body);
    if (!page)
        return envelope(false, "Invalid page");
    const std::string number = lower(trimmed(text(body, "searchbycomplaintno")));

    std::vector<StoredComplaint> found = store.forUser(userId);
    // The search runs before the page is cut out, so both the page bounds and "total_record" count
    // the matches alone.
    if (!number.empty())
        std::erase_if(found, [&](const StoredComplaint& c) { return lower(trimmed(c.grievanceToken)) != number; });
    // Both ends are clamped to the size: with 45 matches, page 3 covers 40 to 45, and page 4 would
    // start at 60 but gets 45 to 45, an empty list.
    const size_t first = std::min(found.size(), size_t(*page - 1) * kPageSize);
    const size_t last = std::min(found.size(), first + kPageSize);

    json list = json::array();
    for (size_t i = first; i < last; ++i) {
        json plain = entry(found[i]);
        for (auto& [name, value] : plain.items())
            value = cipher::encrypt(value.get<std::string>(), key, passphrase);
        list.push_back(std::move(plain));
    }
    // No match is still a success. A page past the end keeps the "found" message, because the text
    // depends on all matches and not on the page.
    json out = envelope(true, found.empty() ? "No record found" : "Complaint list found");
    out["complantlist"] = std::move(list);
    out["total_record"] = static_cast<int>(found.size());
    return out;
}

void seedDemoComplaints(ComplaintStore& store, const UserStore& users, const std::filesystem::path& seedFile)
{
    std::ifstream in(seedFile);
    if (!in)
        return;
    // With exceptions off, broken JSON gives a discarded value, which is no array, so it ends at
    // the next check as well.
    const json seed = json::parse(in, nullptr, false);
    if (!seed.is_array())
        return;
    for (const auto& item : seed) {
        const auto owner = users.findByAddress(text(item, "owner"));
        // The first item of an owner inserts all of that owner's items below. Later items of the
        // same owner find the store filled and are skipped, and so is the whole owner when a kept
        // database is opened again.
        if (!owner || !store.forUser(*owner).empty())
            continue;
        // The file lists the oldest first; the list shows the newest first.
        for (const auto& complaint : seed) {
            if (text(complaint, "owner") != text(item, "owner"))
                continue;
            StoredComplaint stored;
            stored.userId = *owner;
            stored.submitted = complaint.value("submitted", false);
            stored.grievanceStatus = text(complaint, "grievanceStatus");
            stored.lodgedOn = text(complaint, "lodgedOn");
            stored.record = complaint.value("record", json::object());
            store.insert(stored);
        }
    }
}

} // namespace devservice::ComplaintList
