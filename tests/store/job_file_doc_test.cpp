// doc/job-file.md against a newly created job file: its tables and columns, its value
// names and kinds, and its format numbers, so that the page and the program cannot drift
// apart.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "store/job_file.h"
#include "store/job_values.h"
#include "store/sqlite_db.h"

namespace korva::test {
namespace {

std::string ReadDoc() {
  std::ifstream in(KORVA_JOB_FILE_DOC);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of the section that starts with heading (a whole line), up to the next
// heading of the same or a higher level.
std::vector<std::string> Section(const std::string& doc, const std::string& heading) {
  std::vector<std::string> lines;
  std::istringstream in(doc);
  const std::size_t level = heading.find(' ');
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (inside && line.starts_with("#") && line.find(' ') <= level) break;
    if (inside) lines.push_back(line);
    if (line == heading) inside = true;
  }
  return lines;
}

// The cells of the rows of the first table in lines, header and rule left out; the
// backticks around a name taken off.
std::vector<std::vector<std::string>> TableRows(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> rows;
  int seen = 0;
  for (const std::string& line : lines) {
    if (!line.starts_with("|")) {
      if (seen > 0) break;
      continue;
    }
    if (++seen <= 2) continue;
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] != '|') {
        cell += line[i];
        continue;
      }
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') cell = cell.substr(1, cell.size() - 2);
      cells.push_back(cell);
      cell.clear();
    }
    rows.push_back(cells);
  }
  return rows;
}

class JobFileDoc : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = ::testing::TempDir() + "job_file_doc_" + std::to_string(getpid()) + ".korva";
    std::remove(path_.c_str());
    JobFile::Open(path_, JobFile::Start::Keep);  // created, then closed
  }
  void TearDown() override { std::remove(path_.c_str()); }
  std::string path_;
  const std::string doc_ = ReadDoc();
};

TEST_F(JobFileDoc, TablesAndColumnsAreThoseOfANewFile) {
  ASSERT_FALSE(doc_.empty()) << KORVA_JOB_FILE_DOC;
  Database db(path_, Database::Access::Existing);
  std::set<std::string> created;
  for (Statement s = db.Prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
       s.Step();) {
    created.insert(s.Text(0));
  }
  std::set<std::string> documented;
  for (const std::string& line : Section(doc_, "## Tables")) {
    if (!line.starts_with("### `")) continue;
    const std::string table = line.substr(5, line.size() - 6);
    documented.insert(table);
    // Each column in the file's order, with its declared type first in the type cell.
    std::vector<std::pair<std::string, std::string>> columns;
    Statement info = db.Prepare("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
    info.Bind(1, table);
    while (info.Step()) columns.emplace_back(info.Text(0), info.Text(1).empty() ? "untyped" : info.Text(1));
    const std::vector<std::vector<std::string>> rows = TableRows(Section(doc_, line));
    std::vector<std::string> pageNames, fileNames;
    for (const std::vector<std::string>& row : rows) pageNames.push_back(row.empty() ? "" : row[0]);
    for (const auto& column : columns) fileNames.push_back(column.first);
    EXPECT_EQ(pageNames, fileNames) << "the columns of table " << table << ": the page's, then the file's";
    if (pageNames != fileNames) continue;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ASSERT_GE(rows[i].size(), 3u) << table;
      EXPECT_TRUE(rows[i][1].starts_with(columns[i].second))
          << "table " << table << ", column " << columns[i].first << ": the page says " << rows[i][1];
    }
  }
  EXPECT_EQ(documented, created);
}

TEST_F(JobFileDoc, ValueNamesAndKindsAreThoseOfItsJobRecord) {
  std::map<std::string, std::string> kept;
  for (const JobValueRef& ref : JobValueRefs(AlignmentJob{})) {
    // The units and the method are kept as their names, a typed number as its text, a
    // result as its exact text.
    kept[ref.name] = std::holds_alternative<std::string*>(ref.field) || std::holds_alternative<JobUnits*>(ref.field) ||
                             std::holds_alternative<JobMethod*>(ref.field) ||
                             std::holds_alternative<TypedNumber*>(ref.field) ||
                             std::holds_alternative<ResultValue*>(ref.field)
                         ? "text"
                     : std::holds_alternative<double*>(ref.field) ? "number"
                                                                  : "integer";
  }
  std::map<std::string, std::string> documented;
  for (const std::vector<std::string>& row : TableRows(Section(doc_, "## Values"))) {
    ASSERT_GE(row.size(), 4u);
    std::vector<std::string> names{row[0]};
    for (const auto& [word, values] :
         {std::pair<std::string, std::vector<std::string>>{"[SHAFT]", {"[stationary]", "[moveable]"}},
          {"[POSITION]", {"[top]", "[right]", "[bottom]", "[left]"}}}) {
      std::vector<std::string> expanded;
      for (const std::string& name : names) {
        const std::size_t at = name.find(word);
        if (at == std::string::npos) {
          expanded.push_back(name);
          continue;
        }
        for (const std::string& value : values) expanded.push_back(std::string(name).replace(at, word.size(), value));
      }
      names = expanded;
    }
    for (const std::string& name : names) EXPECT_TRUE(documented.emplace(name, row[1]).second) << name << " twice";
  }
  for (const auto& [name, kind] : kept) {
    EXPECT_TRUE(documented.contains(name)) << name << " is kept in the file but not on the page";
    if (documented.contains(name)) {
      EXPECT_EQ(documented[name], kind) << name;
    }
  }
  for (const auto& [name, kind] : documented) EXPECT_TRUE(kept.contains(name)) << name << " is on the page only";
}

// The number that follows the words in the page; -1 when the words are not there.
long long NumberAfter(const std::string& doc, const std::string& words) {
  const std::size_t at = doc.find(words);
  if (at == std::string::npos) return -1;
  return std::stoll(doc.substr(at + words.size()));
}

TEST_F(JobFileDoc, FormatNumbersAreThoseOfANewFile) {
  Database db(path_, Database::Access::Existing);
  EXPECT_EQ(NumberAfter(doc_, "The present format is version "), db.QueryInteger("PRAGMA user_version"));
  EXPECT_EQ(NumberAfter(doc_, "`PRAGMA application_id` is "), db.QueryInteger("PRAGMA application_id"));
}

}  // namespace
}  // namespace korva::test
