#include "store/sqlite_db.h"

#include <sqlite3.h>

#include <cstring>

#include "store/message_text.h"

namespace korva {

namespace {

// SQLite's reason, with the system's own where SQLite has one ("disk I/O error: No space
// left on device").
std::string Reason(sqlite3* db, int code) {
  // SQLite's text can quote the file (a trigger's RAISE() text, a name): its first line,
  // without the control codes.
  std::string why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  why = MessageText(why.substr(0, why.find_first_of("\r\n")));
  if (db != nullptr) {
    const int sys = sqlite3_system_errno(db);
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    if (sys != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL)) {
      why += std::string(": ") + std::strerror(sys);
    }
  }
  return why;
}

[[noreturn]] void Throw(sqlite3* db, int code) {
  const int primary = (db != nullptr ? sqlite3_extended_errcode(db) : code) & 0xff;
  throw StoreError(Reason(db, code), primary, db != nullptr ? sqlite3_system_errno(db) : 0);
}

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) Throw(db, code);
}

// A path as a file: URI (for the immutable look), with the characters a URI gives a
// meaning escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    // A bare ? would start the URI's parameters and a # would end the path, so "a?b" becomes
    // "a%3Fb".
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

// Only the first statement in sql is compiled; anything after it is ignored.
Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
  Check(db_, sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may pass a temporary string.
  // Parameters count from 1.
  Check(db_, sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  Check(db_, sqlite3_bind_double(stmt_, index, value));
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  Check(db_, sqlite3_bind_int64(stmt_, index, value));
  return *this;
}

// True when a row is ready to read, false when the statement has finished, which is also how a
// plain INSERT ends.
bool Statement::Step() {
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The statement is reset so that it can be used again after the failure.
  const std::string why = Reason(db_, code);
  const int primary = sqlite3_extended_errcode(db_) & 0xff;
  const int sys = sqlite3_system_errno(db_);
  sqlite3_reset(stmt_);
  throw StoreError(why, primary, sys);
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset alone would keep the old values; once cleared, a parameter not bound again is
  // NULL.
  sqlite3_clear_bindings(stmt_);
}


// Ask for the type before reading the value: a read may convert the column, and its type is then
// undefined.
bool Statement::IsText(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_TEXT; }

bool Statement::IsInteger(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER; }

bool Statement::IsReal(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_FLOAT; }

bool Statement::IsNumber(int column) const {
  const int type = sqlite3_column_type(stmt_, column);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return {};
  // The length is asked for after the text, when any conversion to UTF-8 is done. Using it keeps
  // text beyond a zero byte.
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(stmt_, column); }

// A link in place of the file is never followed: the caller has resolved the path.
Database::Database(const std::string& path, Access access) {
  int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
  std::string name = path;
  if (access == Access::Look) {
    flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    name = FileUri(path) + "?immutable=1";
  } else {
    flags |= SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0);
  }
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string why = Reason(db_, code);
    const int primary = (db_ != nullptr ? sqlite3_extended_errcode(db_) : code) & 0xff;
    const int sys = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError(why, primary, sys);
  }
  sqlite3_extended_result_codes(db_, 1);
  // A file is data, never code: the schema's functions and views run nothing of the
  // file's, triggers never fire (a job file has none; the check refuses one, and these
  // keep one planted after the check from firing), and nothing can write the schema.
  for (const int option : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                           SQLITE_DBCONFIG_ENABLE_VIEW}) {
    const int on = option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0;
    if (sqlite3_db_config(db_, option, on, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
      throw StoreError("SQLite cannot be made safe for a job file");
    }
  }
}

// close_v2 waits for statements that are still alive, so a Statement may outlast its Database.
Database::~Database() { sqlite3_close_v2(db_); }

namespace {

// The image into the connection's schema, as a copy that SQLite owns. Its header is made
// to say rollback mode: a database in memory keeps no write-ahead log, and the image is a
// whole one (its log, if any, already taken in).
void Deserialize(sqlite3* db, const std::string& schema, const std::string& image) {
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size() > 0 ? image.size() : 1));
  if (copy == nullptr) throw StoreError("out of memory", SQLITE_NOMEM);
  std::memcpy(copy, image.data(), image.size());
  if (image.size() >= 20 && copy[18] == 2 && copy[19] == 2) copy[18] = copy[19] = 1;
  const auto size = static_cast<sqlite3_int64>(image.size());
  Check(db, sqlite3_deserialize(db, schema.c_str(), copy, size, size,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
}

}  // namespace

std::unique_ptr<Database> Database::FromImage(const std::string& image) {
  auto db = std::make_unique<Database>(":memory:", Access::Create);
  Deserialize(db->db_, "main", image);
  return db;
}

void Database::AttachImage(const std::string& schema, const std::string& image) {
  Statement attach(db_, "ATTACH ':memory:' AS " + schema);
  attach.Step();
  Deserialize(db_, schema, image);
}

// Runs every statement in sql and stops at the first failure; those before it stay done unless a
// transaction is rolled back.
void Database::Exec(const std::string& sql) { Check(db_, sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr)); }

std::int64_t Database::QueryInteger(const std::string& sql) {
  Statement s(db_, sql);
  // No row and a NULL both give 0.
  return s.Step() ? s.Integer(0) : 0;
}

std::string Database::QueryText(const std::string& sql) {
  Statement s(db_, sql);
  return s.Step() ? s.Text(0) : std::string();
}

// Inserts into WITHOUT ROWID tables do not count, so the id of a new pass survives the writing of
// its pass_value rows.
std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

bool Database::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

}  // namespace korva
