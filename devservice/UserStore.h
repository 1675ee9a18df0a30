#pragma once

// The service's users in SQLite: a file when the service runs for the app,
// memory when a test runs it. Safe to call from several threads.

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace devservice {

class UserStore {
public:
    // An empty path keeps the store in memory.
    explicit UserStore(const std::string& path);
    ~UserStore();
    UserStore(const UserStore&) = delete;
    UserStore& operator=(const UserStore&) = delete;

    bool isOpen() const { return db_ != nullptr; }

    // Fields a user record has besides "id"; the only column names ever used.
    static bool isField(const std::string& field);
    static bool isEmailAddress(const std::string& emailOrMobile);

    std::optional<std::string> findByAddress(const std::string& emailOrMobile) const;
    // The user's id; creates the user with that e-mail address or mobile number when absent.
    std::string ensure(const std::string& emailOrMobile);
    bool setField(const std::string& userId, const std::string& field, const std::string& value);
    // Every field as text, "id" included; null when there is no such user.
    nlohmann::json user(const std::string& userId) const;
    // Another user than `userId` whose field holds that value (e-mail compared without case).
    std::optional<std::string> otherUserWith(const std::string& field, const std::string& value,
                                             const std::string& userId) const;

    // Sessions a user keeps at once; a login past that ends the oldest.
    static constexpr int kSessionsPerUser = 8;

    // A new session; the user's earlier sessions stay valid.
    std::string issueToken(const std::string& userId);
    // The user's newest token, issuing one when the user has none.
    std::string token(const std::string& userId);
    std::optional<std::string> userForToken(const std::string& token) const;

private:
    std::optional<std::string> queryText(const std::string& sql, const std::string& a, const std::string& b = {},
                                         int binds = 1) const;
    bool exec(const std::string& sql);

    sqlite3* db_ = nullptr;
    mutable std::recursive_mutex mutex_;
};

} // namespace devservice
