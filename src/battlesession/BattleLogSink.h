#pragma once

#include <string>
#include <vector>

// Where the battle log's lines go besides memory. A sink reports a failed write; the log decides what to
// say about it.
class BattleLogSink {
public:
    virtual ~BattleLogSink() = default;
    // Writes one line and its line end; false when the line could not be written.
    virtual bool Append(const std::string& line) = 0;

protected:
    BattleLogSink() = default;
    BattleLogSink(const BattleLogSink&) = default;
    BattleLogSink& operator=(const BattleLogSink&) = default;
};

// The device file of a battle's log: each line is appended (the file is created when absent, never
// truncated), followed by "\n", flushed and the file closed again, so a crash loses at most the line
// being written.
class FileLogSink : public BattleLogSink {
public:
    explicit FileLogSink(std::string path) : path_(std::move(path)) {}
    bool Append(const std::string& line) override;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Keeps the lines, for tests and tools.
class MemoryLogSink : public BattleLogSink {
public:
    bool Append(const std::string& line) override {
        lines.push_back(line);
        return true;
    }
    std::vector<std::string> lines;
};

// Drops every line.
class NullLogSink : public BattleLogSink {
public:
    bool Append(const std::string&) override { return true; }
};
