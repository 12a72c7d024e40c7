#pragma once
// What is checked before SQLite touches a file, so that a file that cannot be a KORVA job
// is left exactly as it was. Each check throws JobFileError naming the file.
#include <sys/stat.h>

#include <string>

namespace korva {

class StoreError;

// Throws JobFileError: "NAME: why".
[[noreturn]] void Refuse(const std::string& name, const std::string& why);

// A failure of SQLite as one line in the user's words ("the disk is full", "the file is
// damaged at page 5"), never SQLite's own text of several lines.
std::string UserWords(const StoreError& e);

// The folder holding path ("." for a bare name).
std::string FolderOf(const std::string& path);

// The path a job named by the user is kept at: a symbolic link the user names is followed
// here, once, so that the checks, the lock and the files beside it all use one path.
std::string ResolvedPath(const std::string& name);

// The path of the last-job file: its folder resolved (a link on the way to it, such as a
// linked $HOME, is fine), its own name kept, never followed.
std::string OwnPath(const std::string& name);

// The folder of the last-job file (resolved) is KORVA's own: a folder that belongs to the
// user, made private (0700) if it is not.
void CheckOwnFolder(const std::string& path, const std::string& name);

// Each of the files that SQLite keeps beside the job (-wal, -shm, -journal) is missing or
// a regular file: not a link, which SQLite would follow, nor a FIFO or a device, on which
// it would wait. Looked at with lstat, so that nothing is opened.
void CheckSideFiles(const std::string& path, const std::string& name);

// path and its folder can be written: the folder takes the journal beside the file. A
// file or folder with no write permission at all counts as read-only even for root,
// who could write it anyway: someone made it read-only on purpose.
void CheckWritable(const std::string& path, const std::string& name, bool fileExists);

// The file's first 100 bytes: none (a new job), or an SQLite header with KORVA's
// application id and a format this program reads.
void CheckHeader(const std::string& path, int fd);

// Takes the lock that keeps a second KORVA off the file (released when fd is closed,
// also when the process is killed).
void LockJobFile(const std::string& path, int fd);

// A file is known by its device and inode, not its name: a killed run's log beside
// another name of the file in its folder (a hard link) is that run's work, which opening
// the file by this name would lose. file is path's stat.
void CheckOtherNames(const std::string& path, const std::string& name, const struct stat& file);

// Whether a KORVA has the file open (holds the lock that LockJobFile takes).
bool LockedByAnother(int fd);

// The running KORVA marks the index beside the name it opened the file by (path-shm), so
// that a reader can tell that name's log from none (a hard link's other name): the
// descriptor that holds the mark, or -1 when the index cannot be marked.
int MarkLogInUse(const std::string& path);
// Whether another KORVA holds that mark beside path.
bool LogInUseByAnother(const std::string& path);

// Makes a newly created name in the folder durable.
void SyncFolder(const std::string& path);

}  // namespace korva
