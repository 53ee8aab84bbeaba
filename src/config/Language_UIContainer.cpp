/*
 * Puts each accepted row in both the list and the key index, which must hold the same rows; a
 * refused row returns before either is touched.
 */
#include "config/Language_UIContainer.h"

#include "engine/console/Console.h"

void Language_UIContainer::AddRow(BeanPtr row) {
    const std::string& key = row->Key();
    if (key.empty()) {
        // The number logged is the count of rows kept so far, so rows skipped earlier are not
        // counted in it.
        engine::Console::Warning("language_UI row " + std::to_string(list.size()) + " has no key; skipped");
        return;
    }
    if (dict.ContainsKey(key)) {
        engine::Console::Warning("language_UI key " + key + " repeated; the first row is kept");
        return;
    }
    list.push_back(std::move(row));
    // `row` has been moved from by now, so the index takes its pointer from the list; `key` still
    // refers to the text inside the bean, which itself did not move.
    dict.Add(key, list.back());
}
