/*
 * Appends one line per opening of the file and reports failure from the open, flush or close.
 */
#include "battlesession/BattleLogSink.h"

#include <fstream>

bool FileLogSink::Append(const std::string& line) {
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    if (!out) return false;
    out << line << '\n';
    // Output is buffered, so a write error may show only after this flush.
    out.flush();
    const bool written = static_cast<bool>(out);
    out.close();
    return written && !out.fail();
}
