/*
 * Keeps a battle's log lines in memory and passes each one to the sink as it is logged. Memory
 * comes first, so a failed write never costs the upload a line.
 */
#include "battlesession/BattleLog.h"

#include "engine/runtime/App.h"

BattleLog::BattleLog(std::string filename_, std::shared_ptr<BattleLogSink> sink)
    : filename(std::move(filename_)), sink_(std::move(sink)) {}

BattleLog BattleLog::ForNewBattle(const BattleServices& services) {
    std::string name = std::to_string(services.LocalMilliseconds());
    // The path is built before name is moved into the log.
    std::string path = FilePath(name);
    return BattleLog(std::move(name), std::make_shared<FileLogSink>(std::move(path)));
}

std::string BattleLog::FilePath(const std::string& filename) {
    return engine::App::PersistentDataPath() + "/" + filename + ".txt";
}

void BattleLog::Logdebug(FLogger::Args parts) {
    std::string line = FLogger::Combine(parts);
    strLog.push_back(line);
    SaveLog(line);
}

void BattleLog::SaveLog(const std::string& text) {
    // Append is tried for every line, even after a reported failure, so only the report is limited
    // to one.
    if (!sink_ || sink_->Append(text) || saveFailureReported_) return;
    // Once per battle: a full or read-only device would otherwise add an error to every line.
    saveFailureReported_ = true;
    // Only a file sink has a path to name; for another kind the message falls back to filename.
    const auto* file = dynamic_cast<const FileLogSink*>(sink_.get());
    FLogger::LogError("BattleLog: cannot write the battle log file " + (file ? file->Path() : filename) +
                      "; the log goes on in memory only");
}

std::string BattleLog::Text() const {
    std::string text;
    for (const std::string& line : strLog) {
        text += line;
        text += '\n';
    }
    return text;
}
