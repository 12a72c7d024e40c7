#pragma once
// A job file's contents looked at before anything is written to it. A log or journal
// found beside the file (a killed run leaves one) is played into a private copy first,
// never into the file (the copy is on disk only while SQLite plays the log, then held in
// memory): it is the file's own when the copy is a sound job that still holds
// every pass and print the file holds without it. Anything else is another file's log,
// which is set aside under a name that says so and never taken in.
#include <memory>
#include <string>

namespace korva {

class Database;

class FileLook {
 public:
  // path is the file, name how the messages call it.
  FileLook(const std::string& path, const std::string& name);
  ~FileLook();
  FileLook(const FileLook&) = delete;
  FileLook& operator=(const FileLook&) = delete;

  // The contents as the file holds them once its own log is taken in: read only, and
  // nothing is made beside the file.
  std::unique_ptr<Database> Open() const;
  bool ForeignLog() const { return foreign_; }
  // Whether a log or journal was found beside the file (a run was killed).
  bool Recovered() const { return imaged_; }
  // Renames the foreign logs to NAME-wal.foreign (or -journal.foreign), removes the
  // index beside them, and says so in one line.
  std::string SetForeignLogAside() const;

 private:
  std::string path_;
  std::string name_;
  std::string image_;    // the contents to read, in memory, when a log was looked at
  bool imaged_ = false;  // else the file itself is read, as it stands
  bool foreign_ = false;
};

}  // namespace korva
