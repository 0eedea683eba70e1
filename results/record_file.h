#pragma once
// The record file: the whole results record, written after every save to
// "<name>.lst" in the program's folder, in Windows-1251 with CR LF after
// every line and no byte-order mark.

#include <filesystem>
#include <string>

#include "results/outcome.h"
#include "results/results_record.h"

namespace velarin {

// Writes every line of the record to programFolder + name + ".lst",
// replacing an earlier file of that name in one step: the new content goes
// to a temporary file in the same folder first, so a failed save leaves an
// earlier file exactly as it was. Fails with "Cannot create file <full
// path>" when the file cannot be created or replaced (a name holding "/",
// "\", ":" or NUL, a missing or read-only folder, a read-only file or a
// folder of that name, a name the file system refuses), and with "Stream
// write error" when the content cannot be written whole. The folder is a
// byte path and need not be UTF-8; the name is UTF-8 text. The path in a
// message is UTF-8, each byte of it that is not part of a valid character
// shown as U+FFFD.
TOutcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                         const std::string &name);

// The message that confirms a successful save.
std::string ConfirmationText(const std::string &name);

}  // namespace velarin
