#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's preferences: typed values under text keys, kept in one SQLite file. Every write is its own
// committed transaction in WAL mode, so a write survives the process dying straight after it; only an
// operating-system crash or power loss can cost the last few. Safe from any thread (one connection
// behind a mutex).
//
// Getters and setters never throw. When the file fails underneath them (disk full, I/O error) they log
// an error through the current console hub (standard error when there is none) and act as if the key
// had no value.
class PrefsStore {
public:
    // Longer keys are refused: setters log an error and do nothing, getters return the default.
    static constexpr std::size_t kMaxKeyBytes = 1024;

    // Damaged files set aside and kept: ".corrupt" (the newest), ".corrupt.1", … up to this many.
    static constexpr int kMaxSetAsideCopies = 5;

    // Opens or creates the file, creating missing folders. A file that is not a database, has a header
    // SQLite cannot read or write, fails SQLite's integrity check, or holds a prefs table that is not the
    // store's (another shape, a view, a trigger or index on it), is moved aside to "<filePath>.corrupt"
    // and a new one started; earlier set-aside copies move down to ".corrupt.1", ".corrupt.2" …, and past
    // kMaxSetAsideCopies the oldest is dropped with a log line. Throws engine::Error when no usable file
    // can be opened at all.
    explicit PrefsStore(std::string filePath);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(const std::string& key) const;
    // A key holds one kind of value; reading it as another kind gives the default.
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, std::string def = "") const;

    // Setting a key with another kind replaces the old value and kind.
    void SetInt(const std::string& key, int32_t value);
    // Exact for every float; NaN comes back as a quiet NaN (SQLite keeps no NaN payload).
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes are committed as they happen; callers still mark their save points with this.
    void Save();

    const std::string& FilePath() const { return filePath_; }

private:
    // The kind numbers are stored in the file: never renumber them.
    enum class Kind : int { Int = 1, Float = 2, String = 3 };

    // One row as read, before it is checked against the kind the caller asked for.
    struct Stored {
        bool found = false;
        Kind kind = Kind::Int;
        int type = 0;  // SQLite storage class of the value
        int64_t integer = 0;
        double real = 0;
        std::string text;
    };

    // Returns the SQLite result code; `error` says what failed.
    int Open(std::string& error);
    // SQLITE_CORRUPT, with the findings in `error`, when the open file fails SQLite's integrity check.
    int IntegrityCheck(std::string& error);
    // SQLITE_CORRUPT, naming what does not belong, when the prefs table is not the store's own.
    int CheckSchema(std::string& error);
    void Close();
    Stored Fetch(const std::string& key) const;
    // Binds with `bind`, steps `statement` inside one transaction and resets it; returns the error text,
    // empty on success. Call with the mutex held.
    template <class Bind>
    std::string WriteLocked(sqlite3_stmt* statement, const Bind& bind, const char* what);
    template <class Bind>
    void Write(sqlite3_stmt* PrefsStore::*statement, const Bind& bind, const char* what);
    // Writes `key` with its kind; `bindValue` binds the value as the statement's third parameter.
    template <class BindValue>
    void Upsert(const std::string& key, Kind kind, const BindValue& bindValue, const char* what);
    bool KeyAllowed(const std::string& key, const char* what) const;
    std::string FailureText(const char* what) const;
    static void Report(const std::string& message);

    std::string filePath_;
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
