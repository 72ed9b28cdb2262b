#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One prepared statement. Values reach SQL only as bound parameters; a failure throws std::runtime_error.
class Statement {
public:
    Statement(sqlite3* connection, std::string_view sql);

    /// Each call fills the next parameter.
    void bind(std::int64_t number);
    void bind(std::string_view text);
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void bind(Enum value) { bind(static_cast<std::int64_t>(value)); }

    /// Moves to the next row; false when there is none.
    bool next();
    int integer(int column) const { return static_cast<int>(bigInteger(column)); }
    std::int64_t bigInteger(int column) const;
    std::string text(int column) const;

private:
    void check(int result) const;

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
};

/// The connection to the server's SQLite database. It is not safe for two threads at once.
class Database {
public:
    static constexpr const char* kInMemory = ":memory:";

    explicit Database(const std::string& path);

    template <typename... Values>
    Statement query(std::string_view sql, const Values&... values) {
        Statement statement(connection_.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }

    /// Gives the number of rows changed.
    template <typename... Values>
    int run(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
        return changedRows();
    }

    /// Gives the key of the new row.
    template <typename... Values>
    int insert(std::string_view sql, const Values&... values) {
        run(sql, values...);
        return lastKey();
    }

    template <typename... Values>
    bool exists(std::string_view sql, const Values&... values) {
        return query(sql, values...).next();
    }

    /// Runs statements that take no parameters.
    void runScript(const std::string& sql);

private:
    friend class Transaction;

    int changedRows() const;
    int lastKey() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Undoes everything since its construction unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace server
