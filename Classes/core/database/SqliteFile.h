#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// A connection to an SQLite file. Every operation returns SQLite's result code, 0 for success.
class SqliteFile {
public:
    using Value = std::variant<int, double, std::string_view>;

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

        int integer(int column) const;
        float real(int column) const;
        std::string text(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    /// Creates the file when there is none.
    int open(const std::filesystem::path& path);
    void close() { connection_.reset(); }

    /// Runs one statement with `values` bound to its parameters.
    int run(std::string_view sql, std::initializer_list<Value> values = {}) const { return query(sql, values, {}); }
    int forEachRow(std::string_view sql, const std::function<void(const Row&)>& visit) const {
        return query(sql, {}, visit);
    }

private:
    int query(std::string_view sql, std::initializer_list<Value> values,
              const std::function<void(const Row&)>& visit) const;

    std::shared_ptr<sqlite3> connection_;
};
