#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "battlesession/BattleLogSink.h"
#include "foundation/FLogger.h"

// The battle log of one client battle state: every line in memory (`strLog`) and, through a sink, in the
// device file named after `filename`. The in-memory log is what gets uploaded, so it goes on whatever
// the sink does; a sink that fails is reported once per log, not once per line.
class BattleLog {
public:
    // A log whose lines also go to `sink` (none: memory only). `filename` names the device file.
    BattleLog(std::string filename, std::shared_ptr<BattleLogSink> sink);

    // The log of a new client state: `filename` is the millisecond (0-999) of the local clock now, as
    // decimal text, and the lines go to FilePath(filename). Two battles that start on the same
    // millisecond share the file; it only ever grows.
    static BattleLog ForNewBattle(const BattleServices& services = BattleServices::Current());
    // <persistent data folder>/<filename>.txt.
    static std::string FilePath(const std::string& filename);

    // Joins the parts with FLogger.Combine (each part's text and two spaces, "NULL" for none), appends the
    // line to strLog and saves it.
    void Logdebug(FLogger::Args parts);
    void Logdebug(FLogger::ArgList parts) { Logdebug(FLogger::Args(parts.begin(), parts.size())); }
    // Writes the line to the sink. The first failure of this log writes one console error line.
    void SaveLog(const std::string& text);
    // Empties strLog; the file keeps its lines.
    void ClearLog() { strLog.clear(); }

    // Every line of strLog followed by "\n": the text an upload compresses.
    std::string Text() const;

    std::vector<std::string> strLog;
    std::string filename;

private:
    std::shared_ptr<BattleLogSink> sink_;
    bool saveFailureReported_ = false;
};
