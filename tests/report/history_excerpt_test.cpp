// The history page of a print (F7, --print): one page whatever the job's length, with the
// first pass, the latest that fit and how many are left out between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/history_page.h"
#include "store/job_store.h"
#include "support/exact_values.h"

namespace korva::test {
namespace {

PassRecord PassAt(std::size_t number) {
  PassRecord pass;
  pass.recordedAt = "2026-12-22T05:18:46+01:00";
  pass.job.company = "Acme Mill";
  pass.job.results.vertical.frontFootMove = Result(8.6 - static_cast<double>(number % 7));
  return pass;
}

// The store's default excerpt, from every pass it holds.
class ListedStore : public JobStore {
 public:
  explicit ListedStore(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) passes_.push_back(PassAt(i));
  }
  const std::string& Path() const override { return path_; }
  AlignmentJob Job() const override { return {}; }
  SaveResult SaveJob(const AlignmentJob&) override { return {}; }
  SaveResult AppendPass(const PassRecord&) override { return {}; }
  SaveResult AddPrintNote(const PrintNote&) override { return {}; }
  std::vector<PassRecord> Passes() const override { return passes_; }

 private:
  std::string path_ = "listed";
  std::vector<PassRecord> passes_;
};

bool Has(const TextPage& page, const std::string& text) {
  return std::any_of(page.begin(), page.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The number a pass's first line starts with (its columns 11 to 13), or 0.
std::vector<int> Numbers(const TextPage& page) {
  std::vector<int> numbers;
  for (const std::string& line : page) {
    if (line.size() < 13 || line.find("Vert") == std::string::npos) continue;
    numbers.push_back(std::stoi(line.substr(10, 3)));
  }
  return numbers;
}

TEST(HistoryExcerpt, AJobThatFitsIsTheWholeHistoryPage) {
  for (const std::size_t count : {2u, 5u}) {
    SCOPED_TRACE(count);
    ListedStore store(count);
    EXPECT_EQ(HistoryPage(store.Excerpt(kHistoryPageLatest)), HistoryPages(store.Passes()));
  }
  EXPECT_TRUE(HistoryPage(ListedStore(1).Excerpt(kHistoryPageLatest)).empty());
  EXPECT_TRUE(HistoryPage(ListedStore(0).Excerpt(kHistoryPageLatest)).empty());
}

// As many passes as one page holds and more, up to a job of 10,000 given as its excerpt.
TEST(HistoryExcerpt, ALongJobIsOnePageOfTheFirstAndTheLatestPasses) {
  PassExcerpt big;
  big.count = 10000;
  big.passes.emplace_back(0, PassAt(0));
  for (std::size_t n = big.count - kHistoryPageLatest; n < big.count; ++n) big.passes.emplace_back(n, PassAt(n));
  for (const std::size_t count : {14u, 15u, 40u}) {
    SCOPED_TRACE(count);
    const ListedStore store(count);
    const std::vector<TextPage> pages = HistoryPage(store.Excerpt(kHistoryPageLatest));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LE(pages[0].size(), kHistoryPageLines);
    EXPECT_GT(HistoryPages(store.Passes()).size(), 1u) << "the whole history takes more pages";
    const std::vector<int> numbers = Numbers(pages[0]);
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), static_cast<int>(count));
    const std::size_t out = count - numbers.size();
    EXPECT_TRUE(Has(pages[0], std::to_string(out) + (out == 1 ? " pass left out" : " passes left out")));
    for (std::size_t i = 2; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
    EXPECT_TRUE(Has(pages[0], "as found"));
    EXPECT_TRUE(Has(pages[0], "as left"));
    EXPECT_TRUE(Has(pages[0], "Signed"));
  }
  const std::vector<TextPage> pages = HistoryPage(big);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_LE(pages[0].size(), kHistoryPageLines);
  EXPECT_TRUE(Has(pages[0], " passes left out"));
  EXPECT_TRUE(Has(pages[0], "as found"));
  EXPECT_TRUE(Has(pages[0], "as left"));
  // A number wider than its column (pass 1000 on) has a line of its own; the frame stays.
  EXPECT_TRUE(Has(pages[0], "No. 10000"));
  EXPECT_TRUE(Has(pages[0], "No. 9999 "));
  for (const std::string& line : pages[0]) {
    if (line.size() >= 10 && line.find("Vert") != std::string::npos) {
      EXPECT_EQ(line[9], '\xB3') << line;
    }
  }
}

}  // namespace
}  // namespace korva::test
