#pragma once

// The service's grievances, submitted ones and drafts, in SQLite, with their
// uploaded files on disk. A file when the service runs for the app, memory (and
// a temporary folder for the files) when a test runs it. Safe to call from
// several threads.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace devservice {

struct StoredComplaint {
    std::string id; // decimal text, given by the store
    std::string userId;
    std::string grievanceToken;     // the complaint number the user sees, e.g. "GRV2026002001"
    bool submitted = false;         // false while it is a draft
    std::string grievanceStatus;    // "Draft", or the processing state of a submitted one ("Pending")
    std::string lodgedOn;           // "dd-MM-yyyy": when it was submitted (last saved, for a draft)
    std::string filesFolder;        // unguessable folder name under which its files are served
    std::vector<std::string> files; // stored file names, in upload order
    // The grievance as get-complaint-details answers it, by reply key, plain text.
    nlohmann::json record = nlohmann::json::object();
    std::string createdAt; // ISO 8601, local time
    std::string updatedAt;
};

class ComplaintStore {
public:
    // An empty dbPath keeps the records in memory; an empty filesRoot puts the
    // files into a fresh temporary folder that goes with the store.
    ComplaintStore(const std::string& dbPath, const std::string& filesRoot);
    ~ComplaintStore();
    ComplaintStore(const ComplaintStore&) = delete;
    ComplaintStore& operator=(const ComplaintStore&) = delete;

    bool isOpen() const { return db_ != nullptr; }

    // Gives the complaint its id, complaint number, files folder (when it has
    // none) and time stamps; false when it could not be stored.
    bool insert(StoredComplaint& complaint);
    // Replaces the stored complaint of that id and refreshes updatedAt.
    bool update(StoredComplaint& complaint);
    std::optional<StoredComplaint> find(const std::string& id) const;
    std::optional<StoredComplaint> findByFilesFolder(const std::string& folder) const;
    // The user's complaints, newest first.
    std::vector<StoredComplaint> forUser(const std::string& userId) const;

    // Where the files of a complaint live; created on demand.
    std::filesystem::path filesPath(const std::string& folder) const;
    const std::filesystem::path& filesRoot() const { return filesRoot_; }

    // A stored file name: only letters, digits, ".", "_" and "-", no leading dot,
    // at most 120 characters, never empty. Safe on disk, in a URL path and in
    // the comma-separated "files" list.
    static std::string safeFileName(const std::string& uploaded);
    // Whether a name could have come from safeFileName (checked before any file access).
    static bool isSafeFileName(const std::string& name);

private:
    std::vector<StoredComplaint> select(const std::string& where, const std::string& value) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path filesRoot_;
    bool ownsFilesRoot_ = false;
    mutable std::recursive_mutex mutex_;
};

} // namespace devservice
