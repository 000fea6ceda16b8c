#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

using Number = std::int64_t;

/// One row of a query's result, by column name. NULL reads as 0 or the empty text.
class Row {
public:
    using Cell = std::variant<Number, std::string>;

    void set(const std::string& column, Cell cell) { cells_.emplace_back(column, std::move(cell)); }
    Number number(std::string_view column) const;
    std::string text(std::string_view column) const;
    const std::vector<std::pair<std::string, Cell>>& getCells() const { return cells_; }

private:
    const Cell& find(std::string_view column) const;

    std::vector<std::pair<std::string, Cell>> cells_;
};

/// What a file that is not a sound database throws.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server's SQLite file, for one thread at a time. Statements are literals and values are always bound, as ?1,
/// ?2 and so on. A failure throws `std::runtime_error`.
class Database {
public:
    using Values = std::initializer_list<Row::Cell>;

    /// Throws `DamagedDatabase` when the file is not a sound database.
    explicit Database(const std::filesystem::path& file);
    /// Opens the file and makes what `schema` asks that it lacks. A damaged one, or one whose tables and views are of
    /// another shape than `schema` makes them, is renamed (it is kept, with its journal) and a new one made in its
    /// place, and `log` is told where the old one went.
    static Database openSettingAsideDamage(const std::filesystem::path& file, const std::string& schema,
                                           const std::function<void(const std::string&)>& log);

    /// Any number of statements without values.
    void execute(const char* script);
    std::vector<Row> query(const char* sql, Values values = {});
    std::optional<Row> queryOne(const char* sql, Values values = {});
    /// The first column of the first row; 0 without one.
    Number queryNumber(const char* sql, Values values = {});
    void run(const char* sql, Values values = {}) { query(sql, values); }

    /// Keeps all that `work` changes, or nothing if it throws.
    void transact(const std::function<void()>& work);

private:
    /// Throws `DamagedDatabase` when a table or view that `schema` makes is here already, in another shape.
    void checkShape(const std::string& schema);
    /// The names of a table's or view's columns; none when it can't be read as the database stands.
    std::optional<std::vector<std::string>> columnsOf(const std::string& name);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace server
