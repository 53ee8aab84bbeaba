#pragma once

#include <string>
#include <string_view>

// The name of the table being read on this thread, so cell warnings can name it without every row
// carrying it. SrcFactory sets it around each table; a scope restores the previous name.
class TableLoadContext {
public:
    explicit TableLoadContext(std::string_view table);
    ~TableLoadContext();
    TableLoadContext(const TableLoadContext&) = delete;
    TableLoadContext& operator=(const TableLoadContext&) = delete;

    static const std::string& Current();

private:
    std::string previous_;
};
