#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// `value` has no declared type, so no column affinity: each value keeps the storage class it was written
// with (a REAL stays REAL, -0.0 included; a TEXT that looks like a number stays TEXT). SQLite keeps the
// definition in its schema as "CREATE TABLE " and this text.
constexpr const char* kTableDefinition = "prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// The objects of the file that are, or act on, a prefs table other than the store's own definition and
// key index, one "type name" row each. The store makes nothing else there, so anything listed (a table of
// another shape or without its key, a view, a trigger or an index that acts on every write) was put there
// by hand or by another program.
constexpr const char* kForeignSchema =
    "SELECT type || ' ' || name FROM sqlite_master WHERE (name = 'prefs' OR tbl_name = 'prefs') AND NOT ("
    "(type = 'table' AND name = 'prefs' AND sql = 'CREATE TABLE ' || ?1) OR "
    "(type = 'index' AND name = 'sqlite_autoindex_prefs_1' AND sql IS NULL))";

// Runs `sql`, with ?1 bound to `parameter` when there is one, and adds the first column of each row to
// `lines`. Gives SQLITE_OK, or the failing code with `error` set.
int ReadLines(sqlite3* db, const char* sql, const char* parameter, std::vector<std::string>& lines,
              std::string& error) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK && parameter) code = sqlite3_bind_text(statement, 1, parameter, -1, SQLITE_STATIC);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            lines.emplace_back(text ? text : "");
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code != SQLITE_OK) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return code;
}

std::string Joined(const std::vector<std::string>& lines, const char* separator) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!joined.empty()) joined += separator;
        joined += line;
    }
    return joined;
}

// Long enough to ride out another process (a second client on the same folder) holding the write lock.
constexpr int kBusyTimeoutMs = 2000;

// Whether a failed open is the file's own fault, so that setting it aside helps. A header whose schema
// format number is past what SQLite reads fails with a plain SQLITE_ERROR and only this text to tell it.
bool IsNotADatabase(int code, const std::string& error) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
           (primary == SQLITE_ERROR && error == "unsupported file format");
}

// The name of set-aside copy `index`: 0 is the newest (".corrupt"), then ".corrupt.1" and so on.
std::string SetAsideName(const std::string& path, int index) {
    return path + ".corrupt" + (index == 0 ? std::string() : "." + std::to_string(index));
}

bool SetAsideExists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(name, ignored) || std::filesystem::exists(name + "-wal", ignored);
}

// Moves a damaged file and its WAL companions aside as the newest copy; a stale WAL left beside a new
// database would be replayed into it. Earlier copies move one place down, so none is overwritten; past
// PrefsStore::kMaxSetAsideCopies the oldest is dropped, and said so. Returns the lines to log.
std::vector<std::string> MoveAside(const std::string& path) {
    std::vector<std::string> lines;
    constexpr int last = PrefsStore::kMaxSetAsideCopies - 1;
    const std::string oldest = SetAsideName(path, last);
    if (SetAsideExists(oldest)) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::remove(oldest + suffix, ignored);
        }
        lines.push_back("PrefsStore: dropped the oldest set-aside copy " + oldest + " (" +
                        std::to_string(PrefsStore::kMaxSetAsideCopies) + " are kept)");
    }
    for (int index = last - 1; index >= 0; --index) {
        const std::string from = SetAsideName(path, index);
        if (!SetAsideExists(from)) continue;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            if (std::filesystem::exists(from + suffix, ignored)) {
                std::filesystem::rename(from + suffix, SetAsideName(path, index + 1) + suffix, ignored);
            }
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        const std::filesystem::path from(path + suffix);
        if (std::filesystem::exists(from, ignored)) {
            std::filesystem::rename(from, SetAsideName(path, 0) + suffix, ignored);
        }
    }
    return lines;
}

}  // namespace

PrefsStore::PrefsStore(std::string filePath) : filePath_(std::move(filePath)) {
    const std::filesystem::path path(filePath_);
    if (path.has_parent_path()) {
        std::error_code ignored;  // a folder that cannot be made shows up as a failed open below
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::string error;
    int code = Open(error);
    if (IsNotADatabase(code, error)) {
        Close();
        for (const std::string& line : MoveAside(filePath_)) Report(line);
        Report("PrefsStore: " + filePath_ + " is damaged (" + error + "); moved it to .corrupt and started afresh");
        code = Open(error);
    }
    if (code != SQLITE_OK) {
        Close();
        throw Error("PrefsStore: cannot open " + filePath_ + ": " + error);
    }
}

PrefsStore::~PrefsStore() {
    Close();
}

int PrefsStore::Open(std::string& error) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(filePath_.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The first statement reads the header, so a file that is no database fails here. A file damaged past
    // its header opens, then fails every read and write as malformed: checked here, so it is set aside like
    // a file that is no database at all, before anything is written to it.
    code = IntegrityCheck(error);
    if (code != SQLITE_OK) return code;
    // A header whose write version is past what SQLite writes opens read-only, and every write would fail;
    // a file the process may write is read-only for no other reason.
    if (sqlite3_db_readonly(db_, "main") == 1 && ::access(filePath_.c_str(), W_OK) == 0) {
        error = "its header lets it open read-only";
        return SQLITE_CORRUPT;
    }
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return code;
        }
    }
    // Checked before the table is made, so a foreign file is set aside as it was found.
    code = CheckSchema(error);
    if (code != SQLITE_OK) return code;
    code = sqlite3_exec(db_, (std::string("CREATE TABLE IF NOT EXISTS ") + kTableDefinition).c_str(), nullptr,
                        nullptr, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return code;
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return code;
        }
    }
    return SQLITE_OK;
}

int PrefsStore::IntegrityCheck(std::string& error) {
    // The full check: the quick one passes a file whose key index disagrees with its rows, and every
    // lookup through that index then fails as malformed.
    std::vector<std::string> findings;
    const int code = ReadLines(db_, "PRAGMA integrity_check", nullptr, findings, error);
    if (code != SQLITE_OK) return code;
    std::erase(findings, "ok");
    if (findings.empty()) return SQLITE_OK;
    error = "integrity check: " + Joined(findings, "; ");
    return SQLITE_CORRUPT;
}

int PrefsStore::CheckSchema(std::string& error) {
    std::vector<std::string> foreign;
    const int code = ReadLines(db_, kForeignSchema, kTableDefinition, foreign, error);
    if (code != SQLITE_OK) return code;
    if (foreign.empty()) return SQLITE_OK;
    error = "not the store's schema: " + Joined(foreign, ", ");
    return SQLITE_CORRUPT;
}

void PrefsStore::Close() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

std::string PrefsStore::FailureText(const char* what) const {
    return std::string("PrefsStore: ") + what + " failed on " + filePath_ + ": " + sqlite3_errmsg(db_);
}

void PrefsStore::Report(const std::string& message) {
    if (std::shared_ptr<ConsoleHub> hub = ConsoleHub::Current()) {
        hub->Error(message);
    } else {
        std::fprintf(stderr, "[Error] %s\n", message.c_str());
    }
}

bool PrefsStore::KeyAllowed(const std::string& key, const char* what) const {
    if (key.size() <= kMaxKeyBytes) {
        return true;
    }
    if (what) {
        Report(std::string("PrefsStore: ") + what + " refused a key of " + std::to_string(key.size()) +
               " bytes (the limit is " + std::to_string(kMaxKeyBytes) + ")");
    }
    return false;
}

PrefsStore::Stored PrefsStore::Fetch(const std::string& key) const {
    Stored stored;
    if (!KeyAllowed(key, nullptr)) {
        return stored;
    }
    std::string error;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int code = sqlite3_step(select_);
        if (code == SQLITE_ROW) {
            stored.found = true;
            stored.kind = static_cast<Kind>(sqlite3_column_int(select_, 0));
            stored.type = sqlite3_column_type(select_, 1);
            if (stored.type == SQLITE_INTEGER) {
                stored.integer = sqlite3_column_int64(select_, 1);
            } else if (stored.type == SQLITE_FLOAT) {
                stored.real = sqlite3_column_double(select_, 1);
            } else if (stored.type == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
                stored.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
            }
        } else if (code != SQLITE_DONE) {
            error = FailureText("reading a key");
        }
        sqlite3_reset(select_);
        sqlite3_clear_bindings(select_);
    }
    if (!error.empty()) {
        Report(error);
    }
    return stored;
}

template <class Bind>
std::string PrefsStore::WriteLocked(sqlite3_stmt* statement, const Bind& bind, const char* what) {
    int code = sqlite3_step(begin_);
    sqlite3_reset(begin_);
    if (code != SQLITE_DONE) {
        return FailureText(what);
    }
    bind(statement);
    code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) {
        code = sqlite3_step(commit_);
        sqlite3_reset(commit_);
        if (code == SQLITE_DONE) {
            return std::string();
        }
    }
    std::string error = FailureText(what);
    if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    return error;
}

template <class Bind>
void PrefsStore::Write(sqlite3_stmt* PrefsStore::*statement, const Bind& bind, const char* what) {
    std::string error;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        error = WriteLocked(this->*statement, bind, what);
    }
    // Logged outside the lock: a receiver may well read preferences.
    if (!error.empty()) {
        Report(error);
    }
}

bool PrefsStore::HasKey(const std::string& key) const {
    return Fetch(key).found;
}

int32_t PrefsStore::GetInt(const std::string& key, int32_t def) const {
    const Stored stored = Fetch(key);
    if (!stored.found || stored.kind != Kind::Int || stored.type != SQLITE_INTEGER ||
        stored.integer < std::numeric_limits<int32_t>::min() || stored.integer > std::numeric_limits<int32_t>::max()) {
        return def;
    }
    return static_cast<int32_t>(stored.integer);
}

float PrefsStore::GetFloat(const std::string& key, float def) const {
    const Stored stored = Fetch(key);
    if (!stored.found || stored.kind != Kind::Float) {
        return def;
    }
    if (stored.type == SQLITE_FLOAT) {
        // Written from a float, so converting back is exact.
        return static_cast<float>(stored.real);
    }
    if (stored.type == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
    }
    return def;
}

std::string PrefsStore::GetString(const std::string& key, std::string def) const {
    Stored stored = Fetch(key);
    if (!stored.found || stored.kind != Kind::String || stored.type != SQLITE_TEXT) {
        return def;
    }
    return std::move(stored.text);
}

template <class BindValue>
void PrefsStore::Upsert(const std::string& key, Kind kind, const BindValue& bindValue, const char* what) {
    Write(&PrefsStore::upsert_, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, static_cast<int>(kind));
        bindValue(s);
    }, what);
}

void PrefsStore::SetInt(const std::string& key, int32_t value) {
    if (!KeyAllowed(key, "SetInt")) {
        return;
    }
    Upsert(key, Kind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); }, "SetInt");
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    if (!KeyAllowed(key, "SetFloat")) {
        return;
    }
    Upsert(key, Kind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); },
           "SetFloat");
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    if (!KeyAllowed(key, "SetString")) {
        return;
    }
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Report("PrefsStore: SetString refused a value of " + std::to_string(value.size()) + " bytes");
        return;
    }
    Upsert(key, Kind::String, [&value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }, "SetString");
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (!KeyAllowed(key, nullptr)) {
        return;  // no such key can exist
    }
    Write(&PrefsStore::delete_, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }, "DeleteKey");
}

void PrefsStore::DeleteAll() {
    Write(&PrefsStore::deleteAll_, [](sqlite3_stmt*) {}, "DeleteAll");
}

void PrefsStore::Save() {
    // Nothing is pending: every write committed when it was made.
}

}  // namespace engine
