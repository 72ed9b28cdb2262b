/*
 * Runs SQL on one SQLite connection and hands out result rows. Both run() and forEachRow() end in
 * query(), which prepares a statement, binds its values, steps through the rows and finalises it.
 * A Row only points at the running statement, so it is valid only during the visit.
 */
#include "core/database/SqliteFile.h"

#include <sqlite3.h>

namespace {

int bind(sqlite3_stmt* statement, int index, const SqliteFile::Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    // A null pointer would be bound as NULL. The text outlives the statement, so it needs no copy.
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), nullptr);
}

}  // namespace

int SqliteFile::Row::integer(int column) const {
    return sqlite3_column_int(statement_, column);
}

float SqliteFile::Row::real(int column) const {
    return static_cast<float>(sqlite3_column_double(statement_, column));
}

std::string SqliteFile::Row::text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    // The length is asked for after the text, because fetching the text may convert the value and
    // so change its size.
    return text == nullptr ? std::string() : std::string(text, text + sqlite3_column_bytes(statement_, column));
}

int SqliteFile::open(const std::filesystem::path& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails, and that one must be closed
    // too.
    connection_ = {connection, sqlite3_close};
    if (result != SQLITE_OK) close();
    return result;
}

int SqliteFile::query(std::string_view sql, std::initializer_list<Value> values,
                      const std::function<void(const Row&)>& visit) const {
    if (!connection_) return SQLITE_CANTOPEN;
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        // SQLite numbers parameters from 1. After the first error the remaining values are
        // skipped.
        if (result == SQLITE_OK) result = bind(prepared, ++index, value);
    }
    if (result != SQLITE_OK) return result;
    // Statements without rows, such as BEGIN, also run only when stepped. SQLITE_DONE is the
    // normal end and is returned as 0.
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (visit) visit(Row(prepared));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}
