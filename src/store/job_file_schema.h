#pragma once
// The tables of a job file, and the job's named values in and out of them.
#include <optional>
#include <string>
#include <vector>

#include "job/job.h"
#include "store/job_values.h"
#include "store/pass_record.h"

namespace korva {

class Database;
class Statement;
class StoreError;

// The passes of the file, oldest first, with their prints; JobFileError naming path for
// a value that a field would refuse.
std::vector<PassRecord> ReadPasses(Database& db, const std::string& path);

// A new, empty file becomes a job file of the present format.
// Its tables, format and the job's units in one transaction.
void CreateSchema(Database& db, JobUnits units, JobMethod method = JobMethod::reverse);
// The file is a KORVA job of a format this program reads, and undamaged; else
// JobFileError naming path. True when the file is still empty (a new job).
// Without whole, the file's pages are not all read (no integrity check): what the
// program reads of it later finds the damage there, and RefuseDamaged says where.
bool CheckSchema(Database& db, const std::string& path, bool whole = true);
// The file is damaged (SQLite said so while reading it): the integrity check says where,
// in the one line that a whole CheckSchema gives; JobFileError naming path.
[[noreturn]] void RefuseDamaged(Database& db, const std::string& path);
// Whether SQLite's error says that the file is damaged.
bool IsDamage(const StoreError& e);
// An older format brought up to the present one, in one transaction. Format 1 knew only
// inch jobs: its job is stored as one. Before format 3 the results and verdicts followed
// an older rule: the job's and every pass's are written again as RejudgeStored gives them.
void UpgradeSchema(Database& db, const std::string& path);

// The job's units, for a new job.
void StoreUnits(Database& db, JobUnits units);
// The job's method, for a new job.
void StoreMethod(Database& db, JobMethod method);

// Texts are kept as UTF-8, so that any SQLite tool reads them; the record holds them in
// code page 437.
void BindJobValue(Statement& s, int index, const JobValueRef& ref);
// Every row of (name, value) into job. A name the record lacks is passed over.
// Texts obey the rules of typed texts (control codes dropped, cut to the field's width);
// a value of another kind than its field's (a text where a number belongs, a real where
// an integer does), or a number that its field could not hold, refuses the file
// (JobFileError naming path and where, "the value" or "pass 3, the value").
void ReadJobValues(Statement& rows, AlignmentJob& job, const std::string& path, const std::string& where);
// A stored value as a message quotes it: 12.5, "abc", or "no value".
std::string StoredValueText(const Statement& rows, int column);
// The whole content of a checked file read as --job, --history and --print read it, so
// that the three judge a file alike: the job in hand into job (when given), and the
// passes.
std::vector<PassRecord> ReadJobAndPasses(Database& db, const std::string& path, AlignmentJob* job);
// The job in hand into job (of an older rule, with the present rule's results).
void ReadJobInHand(Database& db, const std::string& path, AlignmentJob& job);
// The same judgement as ReadJobAndPasses, the passes read one at a time and none kept.
void JudgeJobAndPasses(Database& db, const std::string& path, AlignmentJob* job);

// A job or a pass of a file of an older rule: its results (and a pass's verdicts) worked
// out again from its stored inputs by TheResultRule(); one whose inputs do not compute is
// left as it was. False for that.
bool RejudgeStored(AlignmentJob& job);
void RejudgeStored(PassRecord& pass);

}  // namespace korva
