// Keeping the job: what the keeper hands the store, the window when a save fails (and the
// next save that tries again), the job a restart gives back, and where the last-job file
// lives. The store is a test double that fails when told to.
#include "app/job_keeping.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/quit_window.h"
#include "input/function_keys.h"
#include "job/fault.h"
#include "support/exact_values.h"
#include "support/screen_fixture.h"

namespace korva::test {
namespace {

class FakeStore : public JobStore {
 public:
  const std::string& Path() const override { return path; }
  AlignmentJob Job() const override { return held; }
  SaveResult SaveJob(const AlignmentJob& job) override {
    saves.push_back(job);
    return Answer();
  }
  SaveResult AppendPass(const PassRecord& pass) override {
    passes.push_back(pass);
    return Answer();
  }
  SaveResult AddPrintNote(const PrintNote& note) override {
    notes.push_back(note);
    return Answer();
  }
  std::string Unsaved(const AlignmentJob& job) const override { return lastFailed ? "1 value (" + job.company + ")" : ""; }

  std::string path = "/srv/jobs/pump7.korva";
  AlignmentJob held;
  int failures = 0;  // the next calls that fail
  bool lastFailed = false;
  std::vector<AlignmentJob> saves;
  std::vector<PassRecord> passes;
  std::vector<PrintNote> notes;

 private:
  SaveResult Answer() {
    lastFailed = failures > 0;
    if (failures == 0) return {};
    --failures;
    return {false, "database or disk is full"};
  }
};

// TZ for one test.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

class JobKeepingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
  }
  FakeStore store;
};

// While saves fail the window is shown once, at the first failure, and the soft-key line
// says UNSAVED in F9's place; a save that succeeds takes the mark away, and the next
// failure shows the window again.
TEST_F(JobKeepingTest, TheWindowComesOnceWhileSavesFailAndTheMarkStays) {
  const ScopedTimeZone zone("UTC");
  JobStoreKeeper keeper(store, "/dev/lp0", true, [] { return std::time_t{10 * 3600 + 41 * 60}; });
  SetSoftKeyLine(true);
  int windows = 0;
  console.onExhausted = [&] {
    if (Span(7, 10, 60).find(" Job Not Saved ") != std::string::npos) ++windows;
    console.Press(' ');
  };
  const std::string line = Span(25, 1, 79);
  store.failures = 3;
  for (int save = 1; save <= 3; ++save) {
    program.state.job.company = "Acme " + std::to_string(save);
    keeper.FieldStored(program.state.job);
    EXPECT_EQ(windows, 1) << "save " << save;
    EXPECT_EQ(Span(25, 64, 9), " UNSAVED ") << "save " << save;
  }
  EXPECT_EQ(Span(25, 1, 63) + Span(25, 72, 8), line.substr(0, 63) + line.substr(71, 8));
  keeper.FieldStored(program.state.job);  // saved
  EXPECT_EQ(Span(25, 1, 79), line);
  store.failures = 1;
  keeper.FieldStored(program.state.job);
  EXPECT_EQ(windows, 2);
  EXPECT_EQ(Span(25, 65, 7), "UNSAVED");
}

// F10 while the last save failed: the window says since when and why, the quit question
// follows, and quitting anyway ends with status 1; standard error is told what is lost.
TEST_F(JobKeepingTest, QuittingWhileSavesFailSaysWhatIsLost) {
  const ScopedTimeZone zone("UTC");
  JobStoreKeeper keeper(store, "/dev/lp0", true, [] { return std::time_t{10 * 3600 + 41 * 60}; });
  program.keeper = &keeper;
  std::vector<std::string> seen;
  console.onExhausted = [&] {
    seen.push_back(Span(8, 10, 60) + "|" + Span(9, 10, 60) + "|" + Span(10, 25, 30));
    if (seen.size() == 2) return console.Type("y\r");
    console.Press(' ');
  };
  store.failures = 1;
  program.state.job.company = "Acme";
  keeper.FieldStored(program.state.job);  // the first failure's window
  seen.clear();
  store.failures = 2;    // the save at F10 fails too, and the one at the end
  int status = -1;
  try {
    QuitHandler(program);
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  program.keeper = nullptr;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("The job could not be saved since 10:41 in"), std::string::npos) << seen[0];
  EXPECT_NE(seen[0].find("/srv/jobs/pump7.korva"), std::string::npos) << seen[0];
  EXPECT_NE(seen[1].find("EXIT NOW (Y/N)"), std::string::npos) << seen[1];
  EXPECT_EQ(status, 1);
  EXPECT_EQ(keeper.SaveAtEnd(program.state.job),
            "/srv/jobs/pump7.korva: the job could not be saved since 10:41 (database or disk is full); "
            "not in the file: 1 value (Acme)");
  EXPECT_EQ(keeper.SaveAtEnd(program.state.job), "");  // saved at last
}

TEST_F(JobKeepingTest, AFailedSaveSaysWhyAndTheNextSaveTriesAgain) {
  JobStoreKeeper keeper(store, "/dev/lp0", true);
  PrintAt(10, 5, "the screen under the window");
  const ScreenState before = ScreenState::Capture();
  std::vector<std::string> window;
  console.onExhausted = [&] {
    for (int row = 7; row <= 16; ++row) window.push_back(Span(row, 10, 60));
    console.Press(' ');
  };

  store.failures = 1;
  program.state.job.company = "Acme Mill";
  keeper.FieldStored(program.state.job);
  ASSERT_EQ(window.size(), 10u);
  EXPECT_EQ(window[0], "╔══════════════════════ Job Not Saved ═════════════════════╗");
  EXPECT_EQ(window[2], "║  The job could not be saved in                           ║");
  EXPECT_EQ(window[3], "║  /srv/jobs/pump7.korva                                   ║");
  EXPECT_EQ(window[4], "║  database or disk is full                                ║");
  EXPECT_EQ(window[9], "╚════════════════ Press Any Key to Continue ═══════════════╝");
  EXPECT_TRUE(ScreenState::Capture() == before);

  window.clear();
  program.state.job.engineer = "J. Smith";
  keeper.FieldStored(program.state.job);
  EXPECT_TRUE(window.empty());
  ASSERT_EQ(store.saves.size(), 2u);
  EXPECT_EQ(store.saves[1].company, "Acme Mill");
  EXPECT_EQ(store.saves[1].engineer, "J. Smith");
}

// A long path keeps its end, where the file's name is.
TEST_F(JobKeepingTest, ALongPathIsCutAtItsStart) {
  store.path = "/srv/maintenance/records/plant-2/building-7/line-3/pumps/feed-pump-7.korva";
  store.failures = 1;
  std::string shown;
  console.onExhausted = [&] {
    shown = Span(10, 13, 56);
    console.Press(' ');
  };
  JobStoreKeeper(store, "/dev/lp0", true).FieldStored(program.state.job);
  EXPECT_EQ(shown, "...s/plant-2/building-7/line-3/pumps/feed-pump-7.korva  ");
}

TEST_F(JobKeepingTest, ARestartGivesBackTheKeptJobWhenTheFileHoldsIt) {
  store.held.company = "From the file";
  console.onExhausted = [&] { console.Press(' '); };
  {
    JobStoreKeeper keeper(store, "/dev/lp0", true);
    AlignmentJob job;
    keeper.JobEmptied(job);
    EXPECT_EQ(job.company, "From the file");
    // A value whose save failed comes back too: it was kept in memory.
    store.failures = 1;
    program.state.job.company = "Typed";
    keeper.FieldStored(program.state.job);
    AlignmentJob again;
    keeper.JobEmptied(again);
    EXPECT_EQ(again.company, "Typed");
  }
  JobStoreKeeper lastJob(store, "/dev/lp0", false);
  AlignmentJob job;
  lastJob.JobEmptied(job);
  EXPECT_EQ(job.company, "");
}

TEST_F(JobKeepingTest, PassesAndPrintsGoToTheStoreWithTheirTimeAndVerdicts) {
  const ScopedTimeZone zone("UTC");
  JobStoreKeeper keeper(store, "|lp -o raw", true, [] { return std::time_t{86400 + 3600 + 61}; });
  AlignmentJob& job = program.state.job;
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
  job.results.vertical.shaftEndOffset = Result(5);  // beyond the offset tolerance
  job.results.vertical.slope = Result(0.0001);
  job.results.horizontal.shaftEndOffset = Result(-1);
  job.results.horizontal.slope = Result(-0.0005);  // on the angular bound: acceptable
  keeper.PassComplete(program.state.job);
  keeper.PrintEnded(0);
  keeper.PrintEnded(27);
  ASSERT_EQ(store.passes.size(), 1u);
  EXPECT_EQ(store.passes[0].recordedAt, "1970-01-02T01:01:01+00:00");
  EXPECT_EQ(store.passes[0].job.results.vertical.shaftEndOffset.value, 5);
  EXPECT_FALSE(store.passes[0].verticalAcceptable);
  EXPECT_TRUE(store.passes[0].horizontalAcceptable);
  ASSERT_EQ(store.notes.size(), 2u);
  EXPECT_EQ(store.notes[0].destination, "|lp -o raw");
  EXPECT_EQ(store.notes[0].faultNumber, 0);
  EXPECT_EQ(store.notes[1].faultNumber, 27);
}

TEST(LocalTimeText, GivesTheOffsetFromUtcWithAColon) {
  const ScopedTimeZone zone("<+0530>-5:30");
  EXPECT_EQ(LocalTimeText(0), "1970-01-01T05:30:00+05:30");
}

TEST(LastJobPath, FollowsTheStateFolder) {
  struct Case {
    const char* state;  // nullptr: unset
    const char* home;
    const char* path;
  };
  const Case cases[] = {
      {"/var/state", "/home/ann", "/var/state/korva/last.korva"},
      {nullptr, "/home/ann", "/home/ann/.local/state/korva/last.korva"},
      {"", "/home/ann", "/home/ann/.local/state/korva/last.korva"},
      {"relative/state", "/home/ann", "/home/ann/.local/state/korva/last.korva"},  // not absolute: ignored
      {nullptr, nullptr, ""},
  };
  const auto set = [](const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  const std::optional<std::string> oldState =
      std::getenv("XDG_STATE_HOME") ? std::optional<std::string>(std::getenv("XDG_STATE_HOME")) : std::nullopt;
  const std::optional<std::string> oldHome =
      std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  for (const Case& c : cases) {
    set("XDG_STATE_HOME", c.state);
    set("HOME", c.home);
    EXPECT_EQ(LastJobPath(), c.path) << (c.state ? c.state : "(unset)");
  }
  set("XDG_STATE_HOME", oldState ? oldState->c_str() : nullptr);
  set("HOME", oldHome ? oldHome->c_str() : nullptr);
}

}  // namespace
}  // namespace korva::test
