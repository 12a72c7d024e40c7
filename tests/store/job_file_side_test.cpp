// What lies beside a job file: side files that are no files, another name of an open job
// (a hard link), a link the user names, and the private copies a look at a log makes.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "store/job_file.h"
#include "store/job_file_look.h"
#include "support/printer_test_files.h"

namespace korva::test {
namespace {

void MakeJob(const std::string& path, int passes) {
  auto file = JobFile::Open(path, JobFile::Start::Keep);
  AlignmentJob job;
  job.company = "Acme Mill";
  ASSERT_TRUE(file->SaveJob(job).saved);
  for (int i = 0; i < passes; ++i) {
    PassRecord pass;
    pass.recordedAt = "2026-12-22T09:0" + std::to_string(i) + ":00+01:00";
    pass.job = job;
    ASSERT_TRUE(file->AppendPass(pass).saved);
  }
}

std::string RefusalOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const JobFileError& e) {
    return e.what();
  }
  return "(not refused)";
}

// work in a child that may not take more than 10 seconds: a hang fails, not stalls.
void ExpectInTime(const std::function<bool()>& work) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(10);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "hung (or ended by signal " << WTERMSIG(status) << ")";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused as it should be";
}

TEST(JobFileSides, ASideFileThatIsNoFileIsRefusedWithoutWaiting) {
  for (const char* side : {"-journal", "-wal", "-shm"}) {
    SCOPED_TRACE(side);
    ScratchFolder folder;
    const std::string path = folder / "job.korva";
    MakeJob(path, 1);
    ASSERT_EQ(mkfifo((path + side).c_str(), 0600), 0);
    const std::string why = path + ": " + path + side + " is not a regular file";
    ExpectInTime([&] {
      return RefusalOf([&] { JobFile::Open(path, JobFile::Start::Keep); }) == why &&
             RefusalOf([&] { ReadHistory(path); }) == why;
    });
  }
}

// A KORVA has job A open; B is another name of the same file. What B's readers do writes
// nothing beside B and leaves A's log A's own.
TEST(JobFileSides, AnotherNameOfAnOpenJobWritesNothing) {
  ScratchFolder folder;
  const std::string a = folder / "a.korva";
  const std::string b = folder / "b.korva";
  MakeJob(a, 2);
  int ready[2];
  int go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto file = JobFile::Open(a, JobFile::Start::Keep);
    AlignmentJob job = file->Job();
    job.engineer = "J. Smith";
    if (!file->SaveJob(job).saved) _exit(1);
    (void)!write(ready[1], "r", 1);
    char c;
    (void)!read(go[0], &c, 1);
    kill(getpid(), SIGKILL);  // killed with the field in its log
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  std::filesystem::create_hard_link(a, b);
  EXPECT_EQ(RefusalOf([&] { ReadHistory(b); }),
            b + ": open in another KORVA by another name (a hard link): its history is read by that name");
  EXPECT_EQ(RefusalOf([&] { JobFile::Open(b, JobFile::Start::Keep); }),
            b + ": open in another KORVA (a job is kept by one program at a time)");
  EXPECT_EQ(ReadHistory(a).size(), 2u);  // by its own name, through the live log
  for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(b + side)) << side;
  ASSERT_EQ(write(go[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  auto file = JobFile::Open(a, JobFile::Start::Keep);
  EXPECT_EQ(file->Notice(), "");
  EXPECT_EQ(file->Job().engineer, "J. Smith");
  for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
}

// A killed run's log beside A is that run's work: opening the file by another name B
// would write past it, and A's log would then be another file's. B is refused.
TEST(JobFileSides, AnotherNameOfAKilledRunsJobIsRefused) {
  ScratchFolder folder;
  const std::string a = folder / "a.korva";
  const std::string b = folder / "b.korva";
  MakeJob(a, 1);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto file = JobFile::Open(a, JobFile::Start::Keep);
    AlignmentJob job = file->Job();
    job.engineer = "J. Smith";
    _exit(file->SaveJob(job).saved ? 0 : 1);  // killed: the field is in A's log only
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(std::filesystem::exists(a + "-wal"));
  std::filesystem::create_hard_link(a, b);
  EXPECT_EQ(RefusalOf([&] { JobFile::Open(b, JobFile::Start::Keep); }),
            b + ": its other name a.korva has a killed run's log beside it: open the job by that name, which keeps "
                "that run's work");
  for (const char* side : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(b + side)) << side;
  auto file = JobFile::Open(a, JobFile::Start::Keep);
  EXPECT_EQ(file->Notice(), "");
  EXPECT_EQ(file->Job().engineer, "J. Smith");
}

TEST(JobFileSides, ALinkNamedForTheHistoryIsFollowed) {
  ScratchFolder folder;
  const std::string job = folder / "pump7.korva";
  MakeJob(job, 3);
  std::filesystem::create_symlink(job, folder / "named.korva");
  EXPECT_EQ(ReadHistory(folder / "named.korva").size(), 3u);
  std::filesystem::create_directory_symlink(folder.path(), folder / "linked");
  EXPECT_EQ(ReadHistory(folder / "linked/named.korva").size(), 3u);
}

// The copies a look at a log makes are gone before the look is used, and those a killed
// look left (its process gone) are removed by the next; a live one's are not.
TEST(JobFileSides, ALookLeavesNoCopyBehind) {
  ScratchFolder folder;
  ScratchFolder tmp;
  const std::string path = folder / "job.korva";
  MakeJob(path, 1);
  const pid_t killed = fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    AlignmentJob job = file->Job();
    job.engineer = "J. Smith";
    _exit(file->SaveJob(job).saved ? 0 : 1);  // its log stays
  }
  int status = 0;
  ASSERT_EQ(waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  const std::string stale = tmp / ("korva-look-" + std::to_string(killed) + "-AbC123");
  const std::string live = tmp / ("korva-look-" + std::to_string(getpid()) + "-XyZ789");
  for (const std::string& f : {stale, live}) {
    std::filesystem::create_directory(f);
    std::ofstream(f + "/played") << "copy";
  }
  const char* saved = std::getenv("TMPDIR");
  const std::string before = saved != nullptr ? saved : "";
  setenv("TMPDIR", tmp.path().c_str(), 1);
  {
    const FileLook look(path, path);
    EXPECT_FALSE(look.ForeignLog());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path())) entries += entry.path() != live;
    EXPECT_EQ(entries, 0u) << "a copy stays while the look is in use";
  }
  if (saved != nullptr) {
    setenv("TMPDIR", before.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_EQ(JobFile::Open(path, JobFile::Start::Keep)->Job().engineer, "J. Smith");
}

}  // namespace
}  // namespace korva::test
