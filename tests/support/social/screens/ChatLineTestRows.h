#pragma once

// Table rows filled in code for the tests of the chat lines and the screens that show them.

#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/PlayerTables.h"
#include "config/tables/TextTables.h"

namespace chatlinetest {

class HeadRows : public T_headContainer {
public:
    void Row(std::int32_t id, const std::string& cardId, std::int32_t size) {
        auto row = std::make_shared<T_headResolve>();
        row->SetId(id);
        row->SetCardId(cardId);
        row->SetSize(size);
        AddResolved(row);
    }
};

class SensitiveRows : public T_sensitiveWordsContainer {
public:
    void Word(std::int32_t id, const std::string& word) {
        auto row = std::make_shared<T_sensitiveWordsBean>();
        row->SetId(id);
        row->SetSensitiveWords(word);
        AddRow(row);
    }
};

}  // namespace chatlinetest
