#include "engine/store/SqlStatement.h"

#include <utility>

namespace engine {

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement::SqlStatement(SqlStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

int SqlStatement::prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

int SqlStatement::bindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty key or value is still text.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may expire before step.
    return sqlite3_bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int SqlStatement::bindInt64(int index, int64_t value) { return sqlite3_bind_int64(stmt_, index, value); }

int SqlStatement::step() { return sqlite3_step(stmt_); }

// sqlite3_reset keeps bound values, so they are cleared separately; a parameter not bound again
// reads as NULL.
void SqlStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

}  // namespace engine
