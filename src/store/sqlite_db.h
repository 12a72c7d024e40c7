#pragma once
// A thin owner of one SQLite connection and its prepared statements. Every failure is a
// StoreError whose text is SQLite's own reason ("database or disk is full"), with the
// codes that UserWords (job_file_checks.h) turns into a line for the user.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace korva {

class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& why, int code = 0, int systemErrno = 0)
      : std::runtime_error(why), code_(code), systemErrno_(systemErrno) {}
  int code() const { return code_; }                // SQLite's primary result code; 0 none
  int systemErrno() const { return systemErrno_; }  // the system's errno behind it; 0 none

 private:
  int code_;
  int systemErrno_;
};

class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1.
  Statement& Bind(int index, const std::string& text);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  // True while a row is there to read; false once the statement is done.
  bool Step();
  // Done with one use: ready to bind and step again.
  void Reset();

  // Columns count from 0.
  bool IsText(int column) const;
  bool IsInteger(int column) const;
  bool IsReal(int column) const;
  bool IsNumber(int column) const;  // an integer or a real
  std::string Text(int column) const;
  double Real(int column) const;
  std::int64_t Integer(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  enum class Access {
    Create,    // read and write, the file created when missing
    Existing,  // read and write an existing file (read only when it cannot be written)
    Look,      // read only, as the file stands: no lock, no log, nothing made beside it
  };
  // Every connection runs in SQLite's defensive mode, with trusted_schema off and
  // triggers and views disabled.
  Database(const std::string& path, Access access);
  // A database held in memory: a copy of image (a whole database file), read only.
  static std::unique_ptr<Database> FromImage(const std::string& image);
  // Another database held in memory, a copy of image, read only as schema.
  void AttachImage(const std::string& schema, const std::string& image);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs statements that return no rows of interest.
  void Exec(const std::string& sql);
  // The first column of the first row of a query, as an integer (0 when there is none).
  std::int64_t QueryInteger(const std::string& sql);
  std::string QueryText(const std::string& sql);
  Statement Prepare(const std::string& sql) { return Statement(db_, sql); }
  std::int64_t LastInsertId() const;
  bool InTransaction() const;
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace korva
