#pragma once

// The grievance list of the local service ("get-complaint-list"): one page of a
// user's grievances, newest first, every field enciphered under the request's
// "access_token". Also the demo grievances of the seed users.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace devservice {

class ComplaintStore;
class UserStore;
struct StoredComplaint;

namespace ComplaintList {

constexpr int kPageSize = 20;

// The reply body for `userId` (already checked against the bearer): "page" from 1
// (blank: 1), "searchbycomplaintno" keeps the grievance of that complaint number
// (blanks around it and letter case aside). Pages past the end are empty; "total_record"
// counts the search's grievances over all pages.
nlohmann::json reply(const ComplaintStore& store, const std::string& userId, const nlohmann::json& body,
                     const std::string& passphrase);

// One grievance as a list entry, plain text.
nlohmann::json entry(const StoredComplaint& complaint);

// Adds the grievances of seed/complaints.json to their owners ("owner": a seed
// user's e-mail address or mobile number) who have none yet.
void seedDemoComplaints(ComplaintStore& store, const UserStore& users, const std::filesystem::path& seedFile);

} // namespace ComplaintList
} // namespace devservice
