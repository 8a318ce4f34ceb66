#pragma once
// A prepared SQLite statement that finalizes itself. Binding and stepping return SQLite result
// codes so the caller decides what a failure means; nothing here logs or throws.
#include <sqlite3.h>

#include <cstdint>
#include <string_view>

namespace engine {

class SqlStatement {
public:
    SqlStatement() = default;
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // SQLITE_OK or the error; on error the statement stays empty.
    int prepare(sqlite3* db, std::string_view sql);
    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    // Parameters count from 1, as in SQLite.
    int bindText(int index, std::string_view text);
    int bindInt64(int index, int64_t value);
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step();
    // Makes the statement ready to run again and drops its bound values.
    void reset();

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
