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
// earlier file exactly as it was, and a program reading the file (or a
// second copy saving the same name) sees one whole record or the other.
// The replacement keeps the earlier file's mode, and its owner and group
// where the system allows; as with any such replace, it is a new file, so
// a hard link to the earlier one keeps the earlier content. A new file
// gets 0666 narrowed by the umask. The folder is a byte path and need not
// be UTF-8; the name is UTF-8 text. Fails with "Cannot create file <full
// path>" when the file cannot be created or replaced (a name holding "/",
// "\", ":" or NUL, a missing or read-only folder, a read-only file or a
// folder of that name, a name the file system refuses, a mode that cannot
// be kept), and with "Stream write error" when the content cannot be
// written whole. The path in a message is UTF-8, each byte of it that is
// not part of a valid character shown as U+FFFD.
Outcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                        const std::string &name);

// The message that confirms a successful save.
std::string confirmationText(const std::string &name);

}  // namespace velarin
