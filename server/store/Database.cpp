/*
 * Wraps SQLite so that handles free themselves and errors become exceptions. Database::query()
 * prepares a Statement and binds its values in order, and the caller steps through the rows with
 * next(). Transaction brackets several such calls on the same connection.
 */
#include "store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

Statement::Statement(sqlite3* connection, std::string_view sql)
    : connection_(connection), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    // The length is passed, so the text needs no closing zero. Only the first statement in it is
    // compiled.
    check(sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    statement_.reset(prepared);
}

void Statement::bind(std::int64_t number) {
    // SQLite numbers parameters from 1, hence the increment before use.
    check(sqlite3_bind_int64(statement_.get(), ++bound_, number));
}

void Statement::bind(std::string_view text) {
    // A null pointer would bind NULL instead of the empty text.
    const char* bytes = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, since the statement may outlive the caller's
    // string.
    check(sqlite3_bind_text(statement_.get(), ++bound_, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Statement::next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(connection_);
    return result == SQLITE_ROW;
}

std::int64_t Statement::bigInteger(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
    // A NULL column reads as empty text.
    return bytes ? reinterpret_cast<const char*>(bytes) : "";
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) fail(connection_);
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite can hand over a connection even when opening fails, so it is owned before the result
    // is checked.
    connection_.reset(opened);
    if (result != SQLITE_OK) fail(opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    runScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::runScript(const std::string& sql) {
    if (sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(connection_.get());
}

int Database::changedRows() const {
    return sqlite3_changes(connection_.get());
}

int Database::lastKey() const {
    return static_cast<int>(sqlite3_last_insert_rowid(connection_.get()));
}

Transaction::Transaction(Database& database) : database_(database) {
    // Takes the write lock at once, so a read followed by a write cannot lose its turn to another
    // writer in between.
    database_.runScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Calls SQLite directly because runScript() may throw, and a throw from a destructor ends the
    // program.
    if (!committed_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    database_.runScript("COMMIT");
    // Set only after COMMIT worked; if it throws, the destructor rolls back.
    committed_ = true;
}

}  // namespace server
