#pragma once
// What is checked before SQLite touches a file, so that a file that cannot be a KORVA job
// is left exactly as it was. Each check throws JobFileError naming the file.
#include <string>

namespace korva {

// The folder holding path ("." for a bare name).
std::string FolderOf(const std::string& path);

// path and its folder can be written: the folder takes the journal beside the file. A
// file or folder with no write permission at all counts as read-only even for root,
// who could write it anyway: someone made it read-only on purpose.
void CheckWritable(const std::string& path, bool fileExists);

// The file's first 100 bytes: none (a new job), or an SQLite header with KORVA's
// application id and a format this program reads.
void CheckHeader(const std::string& path, int fd);

// Takes the lock that keeps a second KORVA off the file (released when fd is closed,
// also when the process is killed).
void LockJobFile(const std::string& path, int fd);

// Makes a newly created name in the folder durable.
void SyncFolder(const std::string& path);

}  // namespace korva
