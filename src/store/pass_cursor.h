#pragma once
// The passes of a job file read one at a time, oldest first, so that what is held does not
// grow with the history: --history streams them, a history page reads the few it shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "store/pass_record.h"
#include "store/sqlite_db.h"

namespace korva {

class PassCursor {
 public:
  // The passes from the one numbered from (0 the oldest) on; with their prints or without.
  // A value that no field could hold refuses the file (JobFileError, naming the pass).
  PassCursor(Database& db, const std::string& path, std::size_t from = 0, bool withPrints = true);
  // The next pass into pass; false after the last.
  bool Next(PassRecord& pass);
  // The number of the pass that Next gave last (0 the oldest).
  std::size_t Number() const { return number_ - 1; }

 private:
  const std::string& path_;
  bool withPrints_;
  std::size_t number_;
  Statement passes_;
  Statement values_;
  Statement notes_;
  bool notePending_ = false;
  bool olderRule_;  // the file is of a format before the present rule (JobFile::kFirstFormatOfTheRule)
};

// How many passes the file holds.
std::size_t PassCount(Database& db);
// The first of the passes up to the one numbered upTo - 1 (all of them when the file holds
// fewer) and the latest of them, without their prints.
PassExcerpt ReadPassExcerpt(Database& db, const std::string& path, std::size_t upTo, std::size_t latest);

}  // namespace korva
