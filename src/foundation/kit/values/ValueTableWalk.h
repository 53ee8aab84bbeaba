#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace Common {

// The walks over nested tables that DataTable and DataTableEx share: the cycle test of a table write and
// the text form. `Table` gives (privately, with this a friend) ForEachKeyed(fn(key, slot)), IndexedSlots()
// (the array part or null), NestedOf(value) (the table a value holds, or null) and its Slot and DataType.
template <class Table>
struct ValueTableWalk {
    // Whether `target` is `from` or sits anywhere below it.
    static bool Reaches(const Table& from, const Table* target) {
        std::vector<const Table*> pending{&from};
        std::unordered_set<const Table*> seen{&from};
        auto visit = [&](const typename Table::Slot& slot) {
            const Table* nested = slot ? Table::NestedOf(*slot) : nullptr;
            if (nested && seen.insert(nested).second) pending.push_back(nested);
        };
        while (!pending.empty()) {
            const Table* table = pending.back();
            pending.pop_back();
            if (table == target) return true;
            table->ForEachKeyed([&](const std::string&, const typename Table::Slot& value) { visit(value); });
            if (const auto* slots = table->IndexedSlots()) {
                for (const auto& slot : *slots) visit(slot);
            }
        }
        return false;
    }

    // Keyed entries, then (after a blank line) the array's non-nil ones as "[i]", one per line, indented by
    // level tabs; a table already being printed further up prints as "null".
    static std::string Text(const Table& table, std::int32_t level) {
        if (OnPrintPath(&table)) return "null";
        const PrintStep step(&table);
        const std::string tabs(static_cast<std::size_t>(std::max(level, 0)), '\t');
        std::string out;
        table.ForEachKeyed([&](const std::string& key, const typename Table::Slot& value) {
            AppendEntry(out, tabs, key, *value, level);
        });
        const auto* slots = table.IndexedSlots();
        if (slots && !slots->empty()) {
            out += '\n';
            for (std::size_t i = 0; i < slots->size(); ++i) {
                const auto& slot = (*slots)[i];
                if (!slot || slot->valueType() == Table::DataType::Nil) continue;
                AppendEntry(out, tabs, "[" + std::to_string(i) + "]", *slot, level);
            }
        }
        return out;
    }

private:
    // The tables being printed on this thread: meeting one again means it reaches itself.
    static std::vector<const Table*>& PrintPath() {
        thread_local std::vector<const Table*> path;
        return path;
    }
    static bool OnPrintPath(const Table* table) {
        const auto& path = PrintPath();
        return std::find(path.begin(), path.end(), table) != path.end();
    }
    struct PrintStep {
        explicit PrintStep(const Table* table) { PrintPath().push_back(table); }
        ~PrintStep() { PrintPath().pop_back(); }
        PrintStep(const PrintStep&) = delete;
        PrintStep& operator=(const PrintStep&) = delete;
    };

    template <class Value>
    static void AppendEntry(std::string& out, const std::string& tabs, const std::string& label, const Value& value,
                            std::int32_t level) {
        out += tabs;
        out += label;
        if (value.valueType() == Table::DataType::Table) {
            const Table* nested = Table::NestedOf(value);
            // A table without one, or one already being printed further up, prints as a plain "null".
            if (nested && !OnPrintPath(nested)) {
                out += ":\n";
                out += Text(*nested, level + 1);
                out += '\n';
                return;
            }
            out += " = null\n";
            return;
        }
        out += " = ";
        out += value.ToString();
        out += '\n';
    }
};

}  // namespace Common
