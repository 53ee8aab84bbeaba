#pragma once

#include <memory>

// The editor finds rows by walking a table's list: the rows a save appends join the list, not the table's
// key index, and the next refresh of the page must find them.
template <class Container, class Key>
std::shared_ptr<typename Container::Bean> FirstRow(const Container& table, const Key& key) {
    for (const auto& row : table.GetList()) {
        if (row && row->TableKey() == key) return row;
    }
    return nullptr;
}
