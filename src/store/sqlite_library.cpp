// SQLite is loaded when the first job file is opened, not when the program starts: the
// library is the largest the program maps, and a start without --job draws its first
// screen before it opens the last-job file. These are the SQLite functions the store
// calls, each handed on to the library's own, found once. A library that cannot be
// loaded makes every opening fail, with a reason that says so; nothing else calls them
// before an opening has succeeded.
#include <dlfcn.h>
#include <sqlite3.h>

#include <cstdarg>

namespace {

// The soname the program was built against, looked for as the dynamic linker looks.
constexpr const char* kLibrary = "libsqlite3.so.0";
constexpr const char* kNotLoaded = "SQLite (libsqlite3.so.0) cannot be loaded";

void* Library() {
  static void* const handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

template <typename F>
F* Find(const char* name) {
  void* const library = Library();
  return library != nullptr ? reinterpret_cast<F*>(dlsym(library, name)) : nullptr;
}

}  // namespace

// Each function's type is the header's own, so that a wrapper and the library agree.
#define KORVA_SQLITE(ret, name, failed, params, args)                       \
  extern "C" ret name params {                                            \
    static const auto fn = Find<decltype(name)>(#name);                   \
    if (fn == nullptr) return failed;                                     \
    return fn args;                                                       \
  }

KORVA_SQLITE(int, sqlite3_open_v2, (*db = nullptr, SQLITE_CANTOPEN),
             (const char* filename, sqlite3** db, int flags, const char* vfs), (filename, db, flags, vfs))
KORVA_SQLITE(int, sqlite3_close, SQLITE_OK, (sqlite3 * db), (db))
KORVA_SQLITE(int, sqlite3_close_v2, SQLITE_OK, (sqlite3 * db), (db))
KORVA_SQLITE(const char*, sqlite3_errstr, kNotLoaded, (int code), (code))
KORVA_SQLITE(const char*, sqlite3_errmsg, kNotLoaded, (sqlite3 * db), (db))
KORVA_SQLITE(int, sqlite3_system_errno, 0, (sqlite3 * db), (db))
KORVA_SQLITE(int, sqlite3_extended_errcode, SQLITE_CANTOPEN, (sqlite3 * db), (db))
KORVA_SQLITE(int, sqlite3_extended_result_codes, SQLITE_MISUSE, (sqlite3 * db, int on), (db, on))
KORVA_SQLITE(int, sqlite3_exec, SQLITE_MISUSE,
             (sqlite3 * db, const char* sql, int (*callback)(void*, int, char**, char**), void* context,
              char** error),
             (db, sql, callback, context, error))
KORVA_SQLITE(int, sqlite3_prepare_v2, SQLITE_MISUSE,
             (sqlite3 * db, const char* sql, int bytes, sqlite3_stmt** stmt, const char** tail),
             (db, sql, bytes, stmt, tail))
KORVA_SQLITE(int, sqlite3_finalize, SQLITE_OK, (sqlite3_stmt * stmt), (stmt))
KORVA_SQLITE(int, sqlite3_step, SQLITE_MISUSE, (sqlite3_stmt * stmt), (stmt))
KORVA_SQLITE(int, sqlite3_reset, SQLITE_MISUSE, (sqlite3_stmt * stmt), (stmt))
KORVA_SQLITE(int, sqlite3_clear_bindings, SQLITE_MISUSE, (sqlite3_stmt * stmt), (stmt))
KORVA_SQLITE(int, sqlite3_bind_text, SQLITE_MISUSE,
             (sqlite3_stmt * stmt, int index, const char* text, int bytes, void (*destructor)(void*)),
             (stmt, index, text, bytes, destructor))
KORVA_SQLITE(int, sqlite3_bind_int64, SQLITE_MISUSE, (sqlite3_stmt * stmt, int index, sqlite3_int64 value),
             (stmt, index, value))
KORVA_SQLITE(int, sqlite3_bind_double, SQLITE_MISUSE, (sqlite3_stmt * stmt, int index, double value),
             (stmt, index, value))
KORVA_SQLITE(int, sqlite3_column_type, SQLITE_NULL, (sqlite3_stmt * stmt, int column), (stmt, column))
KORVA_SQLITE(const unsigned char*, sqlite3_column_text, nullptr, (sqlite3_stmt * stmt, int column), (stmt, column))
KORVA_SQLITE(int, sqlite3_column_bytes, 0, (sqlite3_stmt * stmt, int column), (stmt, column))
KORVA_SQLITE(double, sqlite3_column_double, 0, (sqlite3_stmt * stmt, int column), (stmt, column))
KORVA_SQLITE(sqlite3_int64, sqlite3_column_int64, 0, (sqlite3_stmt * stmt, int column), (stmt, column))
KORVA_SQLITE(sqlite3_int64, sqlite3_last_insert_rowid, 0, (sqlite3 * db), (db))
KORVA_SQLITE(int, sqlite3_get_autocommit, 1, (sqlite3 * db), (db))
KORVA_SQLITE(void*, sqlite3_malloc64, nullptr, (sqlite3_uint64 bytes), (bytes))
KORVA_SQLITE(int, sqlite3_deserialize, SQLITE_MISUSE,
             (sqlite3 * db, const char* schema, unsigned char* data, sqlite3_int64 size, sqlite3_int64 room,
              unsigned flags),
             (db, schema, data, size, room, flags))

#undef KORVA_SQLITE

// The options the store sets all take an int and an int* (SQLITE_DBCONFIG_DEFENSIVE and
// the like); the variable arguments are handed on as those.
extern "C" int sqlite3_db_config(sqlite3* db, int op, ...) {
  static const auto fn = Find<decltype(sqlite3_db_config)>("sqlite3_db_config");
  if (fn == nullptr) return SQLITE_MISUSE;
  va_list args;
  va_start(args, op);
  const int value = va_arg(args, int);
  int* const result = va_arg(args, int*);
  va_end(args);
  return fn(db, op, value, result);
}
