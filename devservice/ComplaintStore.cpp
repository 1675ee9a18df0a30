/*
 * Keeps grievances as rows of one SQLite table and their uploads in folders on disk, with the
 * folder name held in the row. Writes share one binding routine, and reads share one query routine
 * that the finders call with a fixed condition. A mutex is held for the whole of each database
 * call. If the database cannot be opened or set up, the handle stays null, writes answer false and
 * searches find nothing.
 */
#include "ComplaintStore.h"

#include "ServiceCipher.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace devservice {

namespace {
using nlohmann::json;

// fromRow() reads these columns by position, so a change of order here needs the same change
// there.
constexpr const char* kColumns = "id, user_id, grievance_token, submitted, grievance_status, lodged_on, files_folder, "
                                 "files, record, created_at, updated_at";

std::string formatNow(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[40];
    std::strftime(text, sizeof(text), format, &tm);
    return text;
}

// The fallback also sets the expected type: "{}" where a list is due gives the empty list. One
// damaged column therefore doesn't keep the rest of the row from loading.
json parsedOr(const std::string& text, json fallback)
{
    json value = json::parse(text, nullptr, false);
    return value.is_discarded() || value.type() != fallback.type() ? fallback : value;
}

StoredComplaint fromRow(const SqliteStatement& s)
{
    StoredComplaint c;
    c.id = s.text(0);
    c.userId = s.text(1);
    c.grievanceToken = s.text(2);
    c.submitted = s.text(3) == "1";
    c.grievanceStatus = s.text(4);
    c.lodgedOn = s.text(5);
    c.filesFolder = s.text(6);
    for (const auto& name : parsedOr(s.text(7), json::array()))
        if (name.is_string())
            c.files.push_back(name.get<std::string>());
    c.record = parsedOr(s.text(8), json::object());
    c.createdAt = s.text(9);
    c.updatedAt = s.text(10);
    return c;
}

// Parameters 1 to 8 have to mean the same in both statements that use this. The insert reuses ?8
// for created_at, and the update adds ?9 for the id. The complaint number is not among them, so an
// update leaves the stored one as it is.
void bindContent(SqliteStatement& s, const StoredComplaint& c)
{
    s.bind(1, c.userId);
    s.bind(2, static_cast<long long>(c.submitted ? 1 : 0));
    s.bind(3, c.grievanceStatus);
    s.bind(4, c.lodgedOn);
    s.bind(5, c.filesFolder);
    s.bind(6, json(c.files).dump());
    s.bind(7, c.record.dump());
    s.bind(8, c.updatedAt);
}
} // namespace

ComplaintStore::ComplaintStore(const std::string& dbPath, const std::string& filesRoot)
{
    std::error_code ec;
    if (filesRoot.empty()) {
        // mkdtemp() replaces the X characters in place, hence the writable string. Ownership is
        // noted on success alone, so the destructor deletes just a folder that was made here.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "grievance-devservice-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            filesRoot_ = pattern;
            ownsFilesRoot_ = true;
        }
    } else {
        filesRoot_ = filesRoot;
        std::filesystem::create_directories(filesRoot_, ec);
    }

    const std::string name = dbPath.empty() ? std::string(":memory:") : dbPath;
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed.
        // Closing a null handle does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to two seconds for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
    // Ids start at 2001 so they look like the real service's.
    const char* schema = "CREATE TABLE IF NOT EXISTS complaints ("
                         "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
                         "grievance_token TEXT NOT NULL DEFAULT '', submitted INTEGER NOT NULL DEFAULT 0,"
                         "grievance_status TEXT NOT NULL DEFAULT '', lodged_on TEXT NOT NULL DEFAULT '',"
                         "files_folder TEXT NOT NULL UNIQUE, files TEXT NOT NULL DEFAULT '[]',"
                         "record TEXT NOT NULL DEFAULT '{}', created_at TEXT NOT NULL DEFAULT '',"
                         "updated_at TEXT NOT NULL DEFAULT '');"
                         "CREATE INDEX IF NOT EXISTS complaints_user ON complaints(user_id);"
                         "INSERT INTO sqlite_sequence(name, seq) SELECT 'complaints', 2000 "
                         "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'complaints')";
    // AUTOINCREMENT continues from the sequence row, so a seed of 2000 makes the first id 2001.
    // The row is added just when there is none, which keeps the counter of an existing database.
    if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

ComplaintStore::~ComplaintStore()
{
    sqlite3_close(db_);
    if (ownsFilesRoot_) {
        std::error_code ec;
        std::filesystem::remove_all(filesRoot_, ec);
    }
}

bool ComplaintStore::insert(StoredComplaint& complaint)
{
    std::lock_guard lock(mutex_);
    if (!db_)
        return false;
    // A caller that has already put files into a folder sets the name beforehand and keeps it.
    if (complaint.filesFolder.empty())
        complaint.filesFolder = cipher::randomHex(16);
    complaint.createdAt = complaint.updatedAt = formatNow("%Y-%m-%dT%H:%M:%S");
    SqliteStatement s(db_, "INSERT INTO complaints(user_id, submitted, grievance_status, lodged_on, files_folder, "
                           "files, record, updated_at, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8)");
    bindContent(s, complaint);
    if (s.step() != SQLITE_DONE)
        return false;
    // The row id belongs to the connection, so the lock must still be held from the insert on;
    // otherwise another thread's insert could slip in between.
    complaint.id = std::to_string(sqlite3_last_insert_rowid(db_));
    // The complaint number follows from the id, so it is unique too.
    char number[40];
    // Id 2001 stored in 2026 gives "GRV2026002001". Ids beyond six digits just make the number
    // longer. The id exists only after the insert, so the number needs a second statement.
    std::snprintf(number, sizeof(number), "GRV%s%06lld", formatNow("%Y").c_str(), std::atoll(complaint.id.c_str()));
    complaint.grievanceToken = number;
    SqliteStatement t(db_, "UPDATE complaints SET grievance_token = ?1 WHERE id = ?2");
    t.bind(1, complaint.grievanceToken);
    t.bind(2, complaint.id);
    return t.step() == SQLITE_DONE;
}

bool ComplaintStore::update(StoredComplaint& complaint)
{
    std::lock_guard lock(mutex_);
    if (!db_)
        return false;
    complaint.updatedAt = formatNow("%Y-%m-%dT%H:%M:%S");
    SqliteStatement s(db_, "UPDATE complaints SET user_id = ?1, submitted = ?2, grievance_status = ?3, lodged_on = ?4, "
                           "files_folder = ?5, files = ?6, record = ?7, updated_at = ?8 WHERE id = ?9");
    bindContent(s, complaint);
    s.bind(9, complaint.id);
    // An UPDATE with an unknown id also ends in SQLITE_DONE, having changed no row; the count
    // tells the two apart.
    return s.step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

std::vector<StoredComplaint> ComplaintStore::select(const std::string& where, const std::string& value) const
{
    std::lock_guard lock(mutex_);
    std::vector<StoredComplaint> found;
    if (!db_)
        return found;
    // `where` is one of the fixed conditions of this file; the value is bound.
    SqliteStatement s(db_, std::string("SELECT ") + kColumns + " FROM complaints WHERE " + where + " ORDER BY id DESC");
    s.bind(1, value);
    while (s.step() == SQLITE_ROW)
        found.push_back(fromRow(s));
    // Ids grow with each insert, so the descending id order is what makes the result newest first.
    return found;
}

std::optional<StoredComplaint> ComplaintStore::find(const std::string& id) const
{
    auto found = select("id = ?1", id);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::optional<StoredComplaint> ComplaintStore::findByFilesFolder(const std::string& folder) const
{
    auto found = select("files_folder = ?1", folder);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<StoredComplaint> ComplaintStore::forUser(const std::string& userId) const
{
    return select("user_id = ?1", userId);
}

// An error while creating the folder is dropped here, and the path is returned all the same; the
// caller notices when it opens a file in it.
std::filesystem::path ComplaintStore::filesPath(const std::string& folder) const
{
    const std::filesystem::path path = filesRoot_ / folder;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

std::string ComplaintStore::safeFileName(const std::string& uploaded)
{
    // Only the last path component of what the client called the file.
    const auto slash = uploaded.find_last_of("/\\");
    // Both kinds of slash count: "C:\docs\my id.pdf" is cut to "my id.pdf" and ends as
    // "my_id.pdf".
    const std::string base = slash == std::string::npos ? uploaded : uploaded.substr(slash + 1);
    std::string name;
    // This goes byte by byte, so a letter that takes two bytes in UTF-8 becomes two underscores.
    for (const char c : base) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        name += plain ? c : '_';
    }
    if (name.size() > 120)
        name.erase(0, name.size() - 120); // keep the extension
    // This has to follow the cut, which may leave a dot in front. A name of dots alone, such as
    // "..", shrinks to nothing and becomes "document".
    while (!name.empty() && name.front() == '.')
        name.erase(name.begin());
    return name.empty() ? std::string("document") : name;
}

// Works because safeFileName() returns its own results unchanged. A name with a slash, a leading
// dot or more than 120 characters comes back different and is refused.
bool ComplaintStore::isSafeFileName(const std::string& name)
{
    return !name.empty() && safeFileName(name) == name;
}

} // namespace devservice
