/*
 * Wraps one SQLite connection. Statements are prepared, bound, stepped to the end and finalized
 * within a single call, and their results are copied into `Row`s that need the connection no more.
 * Errors from SQLite pass through `fail`, which tells damage from other trouble.
 * `openSettingAsideDamage` builds on that: a damaged file, or one whose tables do not fit the
 * schema, is moved aside and replaced, while other errors reach the caller with the file left in
 * place.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

constexpr int kLockWaitMilliseconds = 5000;

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const std::string name = sqlite3_column_name(statement, column);
        // The type is asked before a value is read, as reading may convert it. What is not text is
        // read as a whole number, so NULL becomes 0 and a fraction is cut off.
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.set(name, std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.set(name, Number{sqlite3_column_int64(statement, column)});
        }
    }
    return row;
}

// SQLITE_STATIC makes SQLite use the caller's text without copying it, so the values must stay
// alive until the statement has been stepped through. Indexes start at 1.
int bind(sqlite3_stmt* statement, int index, const Row::Cell& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC)
                : sqlite3_bind_int64(statement, index, std::get<Number>(value));
}

} // namespace

// Throws `std::bad_variant_access` for a column that holds text, whereas `text` gives "" for one
// that holds a number.
Number Row::number(std::string_view column) const { return std::get<Number>(find(column)); }

std::string Row::text(std::string_view column) const {
    const auto* text = std::get_if<std::string>(&find(column));
    return text ? *text : "";
}

const Row::Cell& Row::find(std::string_view column) const {
    const auto cell = std::ranges::find_if(cells_, [column](const auto& each) { return each.first == column; });
    if (cell == cells_.end()) throw std::runtime_error("no column " + std::string(column));
    return cell->second;
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Kept before the result is looked at: SQLite may hand out a connection even when opening
    // fails, and `fail` needs it for the message before it is closed.
    connection_.reset(opened);
    if (result != SQLITE_OK) fail();
    // Set before the first statement that needs the file, so that another process has five seconds
    // to let go of its lock.
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
    // One connection holds the file, so the log's index can live in its memory: in a file of its own, mapped, a write
    // to a page that a full disk has no room for kills the process outright.
    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // A file can open well and still be damaged further in.
    if (const std::string verdict = query("PRAGMA quick_check").front().text("quick_check"); verdict != "ok") {
        // The check answers with the single row "ok" or with a row for each problem, the first of
        // which goes into the message.
        throw DamagedDatabase("database: " + verdict);
    }
}

Database Database::openSettingAsideDamage(const std::filesystem::path& file, const std::string& schema,
                                          const std::function<void(const std::string&)>& log) {
    try {
        Database opened(file);
        // This comes before the schema is run. `IF NOT EXISTS` would leave a table of the wrong
        // shape as it is, and a view or index over a missing column would fail as an ordinary
        // error, not as damage.
        opened.checkShape(schema);
        opened.execute(schema.c_str());
        return opened;
    } catch (const DamagedDatabase& damage) {
        // The connection was closed when the exception left the `try` block, so the file can be
        // moved. Earlier damaged files are kept: the names run `.damaged`, `.damaged2`,
        // `.damaged3`.
        std::filesystem::path aside = file.string() + ".damaged";
        for (int number = 2; std::filesystem::exists(aside); ++number) {
            aside = file.string() + ".damaged" + std::to_string(number);
        }
        std::filesystem::rename(file, aside);
        std::error_code absent;
        // The log can hold changes that are not yet in the main file, so it goes with it and does
        // not stay beside the new database. It may well be absent, which is no error.
        std::filesystem::rename(file.string() + "-wal", aside.string() + "-wal", absent);
        std::filesystem::remove(file.string() + "-shm", absent);
        log("the database " + file.string() + " was damaged (" + damage.what() + "); it is kept as " + aside.string() +
            ", and a new one is made");
    }
    Database made(file);
    made.execute(schema.c_str());
    return made;
}

// The schema is run on a database in memory, and that one's tables and views are the measure, so
// there is no second list of columns to keep up. A missing table passes, as the schema makes it
// afterwards; extra columns pass too, and column types are not compared.
void Database::checkShape(const std::string& schema) {
    Database model(":memory:");
    model.execute(schema.c_str());
    for (const Row& made : model.query("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view')")) {
        const std::string name = made.text("name");
        const auto found = queryOne("SELECT type FROM sqlite_master WHERE name = ?1", {name});
        if (!found) continue;
        if (found->text("type") != made.text("type"))
            throw DamagedDatabase("database: " + name + " is a " + found->text("type"));
        const auto columns = columnsOf(name);
        if (!columns) throw DamagedDatabase("database: the " + made.text("type") + " " + name + " cannot be read");
        const std::vector<std::string> wanted = model.columnsOf(name).value();
        for (const std::string& column : wanted) {
            if (std::ranges::find(*columns, column) == columns->end())
                throw DamagedDatabase("database: the " + made.text("type") + " " + name + " has no column " + column);
        }
    }
}

std::optional<std::vector<std::string>> Database::columnsOf(const std::string& name) {
    sqlite3_stmt* prepared = nullptr;
    const int result =
        sqlite3_prepare_v2(connection_.get(), "SELECT name FROM pragma_table_info(?1)", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (result != SQLITE_OK) fail();
    if (sqlite3_bind_text(prepared, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC) != SQLITE_OK) fail();
    std::vector<std::string> columns;
    for (int step; (step = sqlite3_step(prepared)) != SQLITE_DONE;) {
        // A view over a column that its table lacks.
        if (step == SQLITE_ERROR) return std::nullopt;
        // Other errors go to `fail`, so that corruption met here keeps its own exception.
        if (step != SQLITE_ROW) fail();
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
    }
    return columns;
}

void Database::execute(const char* script) {
    if (sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

// Takes a single statement, since SQLite compiles only the first in `sql`; `execute` is for
// scripts.
std::vector<Row> Database::query(const char* sql, Values values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 0; const Row::Cell& value : values) {
        if (server::bind(prepared, ++index, value) != SQLITE_OK) fail();
    }
    std::vector<Row> rows;
    for (int result; (result = sqlite3_step(prepared)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW) fail();
        rows.push_back(readRow(prepared));
    }
    return rows;
}

// The statement runs to its end even though one row is kept, so an UPDATE with RETURNING does all
// its work.
std::optional<Row> Database::queryOne(const char* sql, Values values) {
    const std::vector<Row> rows = query(sql, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

// The first column of the first row, or 0 when there is no row. That column must not be text.
Number Database::queryNumber(const char* sql, Values values) {
    const auto row = queryOne(sql, values);
    return row ? std::get<Number>(row->getCells().front().second) : 0;
}

void Database::transact(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for it happens before `work` has begun. It stands
    // outside the `try` because a failed start leaves nothing to roll back. SQLite refuses a BEGIN
    // within a transaction, so calls cannot be nested.
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // Called directly and not through `execute`, whose exception would take the place of the
        // one being passed on.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Does not return, and callers rely on that. It reads the connection's latest error, so it must be
// called before anything else uses the connection.
void Database::fail() const {
    const std::string message = std::string("database: ") + sqlite3_errmsg(connection_.get());
    const int code = sqlite3_errcode(connection_.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

} // namespace server
