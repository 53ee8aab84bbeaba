/*
 * Keeps the current name per thread; scopes must end in reverse order, since each puts back its
 * saved name.
 */
#include "config/TableLoadContext.h"

namespace {
thread_local std::string currentTable;
}

TableLoadContext::TableLoadContext(std::string_view table) : previous_(std::move(currentTable)) {
    currentTable = std::string(table);
}

TableLoadContext::~TableLoadContext() { currentTable = std::move(previous_); }

const std::string& TableLoadContext::Current() { return currentTable; }
