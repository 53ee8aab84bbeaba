/*
 * Fills static state from code: table containers in SrcFactory, the card lookup in DBtools and the
 * buff map of the current rules recorder. FunctionRow and ToolsBuff add to a table that an earlier
 * call installed, while ArenaRanks and Cards replace what was there. Nothing here puts the former
 * state back, so what one test sets stays until something else replaces it.
 */
#pragma once

// Test fixtures of the player rules: in-memory table rows put straight into SrcFactory's containers, card
// definitions served through DBtools, and the rules' recording seam.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard_Other.h"
#include "support/RecordingPlayerRules.h"

namespace playertest {

// A table container that takes rows without a file.
template <class C>
class RowsOf : public C {
public:
    template <class Row>
    void Put(std::shared_ptr<Row> row) {
        // Chosen at compile time for each container and row type: a container with an AddResolved
        // that accepts this row takes it there, any other through AddRow, so it needs only one of
        // the two.
        if constexpr (requires { this->AddResolved(row); }) {
            this->AddResolved(row);
        } else {
            this->AddRow(row);
        }
    }
};

// Swaps an empty table into the field, dropping the field's hold on the old one. The derived type
// is returned because Put can't be reached through the field's base pointer.
template <class C>
std::shared_ptr<RowsOf<C>> Table(std::shared_ptr<C>& field) {
    auto table = std::make_shared<RowsOf<C>>();
    field = table;
    return table;
}

inline void FunctionRow(std::int32_t id, std::int32_t type, std::int32_t value) {
    auto& field = SrcFactory::t_functionContainer;
    auto* rows = dynamic_cast<RowsOf<T_functionContainer>*>(field.get());
    // The cast gives null for an empty field or a container of another class, and a fresh table is
    // installed then. A table made here earlier is kept, so repeated calls gather rows.
    auto table = rows ? std::static_pointer_cast<RowsOf<T_functionContainer>>(field) : Table(field);
    auto row = std::make_shared<T_functionBean>();
    row->SetId(id);
    row->SetType(type);
    row->SetValue(value);
    table->Put(row);
}

inline void ArenaRanks(const std::vector<std::pair<std::int32_t, std::int32_t>>& idAndMaxExp) {
    auto table = Table(SrcFactory::t_arenaRankContainer);
    for (const auto& [id, maxExp] : idAndMaxExp) {
        auto row = std::make_shared<T_arenaRankResolve>();
        row->SetId(id);
        row->SetMax_exp(maxExp);
        row->SetRank("Rank" + std::to_string(id));
        // Stars cycle through 0 to 4 with the id: id 7 gets "Rank7" and 2 stars, id 10 gets 0.
        row->SetStar(id % 5);
        table->Put(row);
    }
}

inline std::shared_ptr<dCard> CardDef(std::int32_t id, CardRarity rarity, RaceEnum race = RaceEnum::Empire) {
    auto card = std::make_shared<dCard_Other>();
    card->ID = id;
    card->Type = CardType::Support;
    card->Rarity = rarity;
    card->Race = race;
    return card;
}

// Serves the given definitions through DBtools::GetCardMod.
inline void Cards(const std::vector<std::shared_ptr<dCard>>& cards) {
    // The lookup outlives this call, so it shares ownership of the map. For a repeated id the last
    // card wins, and an unknown id yields null.
    auto byId = std::make_shared<std::map<std::int32_t, std::shared_ptr<const dCard>>>();
    for (const auto& card : cards) (*byId)[card->ID] = card;
    DBtools::getCardMod = [byId](std::int32_t id) -> std::shared_ptr<const dCard> {
        const auto it = byId->find(id);
        return it == byId->end() ? nullptr : it->second;
    };
    DBtools::NotInitialized = false;
}

inline RecordingPlayerRules& Rules() { return TestPlayerRules(); }
inline ShopHooks& Shop() { return AppHook<ShopHooks>::Current(); }

inline void HoldBuff(std::int32_t id, std::int32_t num) {
    auto buff = std::make_shared<BuffInfo>();
    buff->BuffId(id);
    buff->Num(num);
    // A second call with the same id replaces the earlier buff; the counts are not added up.
    Rules().buffMap[id] = buff;
}

inline std::shared_ptr<T_toolsbufBean> ToolsBuff(std::int32_t id, std::int32_t type, std::int32_t minutes,
                                                 std::vector<std::vector<std::int32_t>> effects = {}) {
    auto& field = SrcFactory::t_toolsbufContainer;
    auto* rows = dynamic_cast<RowsOf<T_toolsbufContainer>*>(field.get());
    auto table = rows ? std::static_pointer_cast<RowsOf<T_toolsbufContainer>>(field) : Table(field);
    auto row = std::make_shared<T_toolsbufBean>();
    row->SetId(id);
    row->SetBuffType(type);
    row->SetBuffTime(minutes);
    row->SetBuffEffectList(std::move(effects));
    table->Put(row);
    return row;
}

}  // namespace playertest
