#pragma once
// The tables of a job file, and the job's named values in and out of them.
#include <string>

#include "job/job.h"
#include "store/job_values.h"

namespace korva {

class Database;
class Statement;

// A new, empty file becomes a job file of the present format.
void CreateSchema(Database& db);
// The file is a KORVA job of a format this program reads, and undamaged; else
// JobFileError naming path. True when the file is still empty (a new job).
bool CheckSchema(Database& db, const std::string& path);

// Texts are kept as UTF-8, so that any SQLite tool reads them; the record holds them in
// code page 437.
void BindJobValue(Statement& s, int index, const JobValueRef& ref);
// Every row of (name, value) into job. A name, or a type, the record lacks is passed over.
void ReadJobValues(Statement& rows, AlignmentJob& job);

}  // namespace korva
