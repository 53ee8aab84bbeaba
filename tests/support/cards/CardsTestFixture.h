#pragma once

// Shared by the card tests: the app's test set-up with the card layer installed, a real CardSystem in the
// hub, card definitions registered as the game data loader does (with twinkle copies), t_global rows made
// in code, and a recording stand-in for the card screens.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "cards/CardsSetup.h"
#include "cards/model/CardScreens.h"
#include "support/RecordingCardScreens.h"
#include "cards/model/CardSystem.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "config/tables/BattleTables.h"
#include "config/tables/CardDisplayTables.h"
#include "config/tables/PlayerTables.h"

namespace cardstest {

struct Def {
    std::int32_t id;
    CardRarity rarity = CardRarity::Common;
    RaceEnum race = RaceEnum::Empire;
    CardType type = CardType::Unit;
    std::int32_t cost = 0;
};

// Registers the definitions and their twinkle copies in GameDatas.Cards_Dic, as the loader does, and
// serves them through DBtools.
inline void RegisterCards(const std::vector<Def>& defs) {
    std::vector<std::shared_ptr<dCard>> units;
    std::vector<std::shared_ptr<dCard>> others;
    for (const Def& d : defs) {
        std::shared_ptr<dCard> card;
        if (d.type == CardType::Unit) {
            auto unit = std::make_shared<dCard_Unit>();
            unit->SetAttack(d.id % 7 + 1);
            unit->SetLife(d.id % 5 + 1);
            card = unit;
        } else {
            card = std::make_shared<dCard_Other>();
        }
        card->ID = d.id;
        card->Rarity = d.rarity;
        card->Race = d.race;
        card->Type = d.type;
        card->Cost = d.cost;
        (d.type == CardType::Unit ? units : others).push_back(card);
    }
    std::vector<std::shared_ptr<dCard>> all = units;
    all.insert(all.end(), others.begin(), others.end());
    GameDatas::ToDicCrad(GameDatas::Cards_Dic, all, [](const dCard& c) { return c.ID; }, "ID{0}卡牌配置重复!");
    DBtools::getCardMod = &GameDatas::GetCard;
    DBtools::NotInitialized = false;
}

// A t_global table filled in code.
class GlobalRows : public T_globalContainer {
public:
    void Row(std::int32_t id, std::string stringValue) {
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetStringValue(std::move(stringValue));
        AddRow(row);
    }
    void IntRow(std::int32_t id, std::int32_t intValue) {
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetIntValue(intValue);
        AddRow(row);
    }
};

// A t_cardRecommend table filled in code: race and content are the cells' JSON texts.
class RecommendRows : public T_cardRecommendContainer {
public:
    void Row(std::int32_t id, std::int32_t type, std::string race, std::string content, std::string name = "") {
        auto row = std::make_shared<T_cardRecommendBean>();
        row->SetId(id);
        row->SetType(type);
        row->SetRace(std::move(race));
        row->SetContent(std::move(content));
        row->SetName(std::move(name));
        rows_.push_back(row);
        list = rows_;
        Init();
    }

private:
    std::vector<BeanPtr> rows_;
};

// A t_cardsPosition table filled in code: one row per card with its positions, and rows listing the
// cards of a position.
class PositionRows : public T_cardsPositionContainer {
public:
    void Card(std::int32_t id, std::string positions) {
        auto row = std::make_shared<T_cardsPositionBean>();
        row->SetId(id);
        row->SetPosition(std::move(positions));
        Add(row);
    }
    void Position(std::int32_t rowId, std::int32_t position, std::string cards) {
        auto row = std::make_shared<T_cardsPositionBean>();
        row->SetId(rowId);
        row->SetPstn_id(position);
        row->SetPstn_cards(std::move(cards));
        Add(row);
    }

private:
    void Add(const BeanPtr& row) {
        rows_.push_back(row);
        list = rows_;
        Init();
    }
    std::vector<BeanPtr> rows_;
};

using ::RecordingScreens;

class CardsTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallCards();
        GameCenter::cardSystem = std::make_unique<CardSystem>();
        cards = CardSystem::Current();
        screens = std::make_shared<RecordingScreens>();
        AppHook<CardScreens>::Set(screens);
        globals = std::make_shared<GlobalRows>();
        SrcFactory::t_globalContainer = globals;
        auto settings = std::make_shared<MiscGameData>();
        settings->DeckSizeLimit = 30;
        GameDatas::clientGameData = settings;
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
    }
    void TearDown() override {
        GameCenter::cardSystem.reset();
        SrcFactory::t_globalContainer.reset();
        SrcFactory::T_cardRecommendContainer.reset();
        SrcFactory::t_cardsPositionContainer.reset();
        SrcFactory::t_cardshowContainer.reset();
        GameDatas::clientGameData.reset();
        GameDatas::Cards_Dic.clear();
        DBtools::ResetStatics();
        AppHook<CardScreens>::Reset();
        CardSystem::ResetStatics();
        Player::CardList.clear();
        Player::SaveData.reset();
        Player::DeckCardLimit = 0;
        AppTest::TearDown();
    }

    // Opens `deck` in the editor as deck 0 of the player's list.
    std::shared_ptr<DeckRecord> OpenDeck(std::vector<std::int32_t> ids) {
        auto deck = std::make_shared<DeckRecord>();
        deck->Name = "edit";
        deck->Deck = std::move(ids);
        Player::PlayerData->DeckList = {deck};
        cards->deckInfo = deck;
        cards->deckIndex = 0;
        return deck;
    }

    static void Own(std::vector<std::int32_t> ids) { Player::PlayerData->HaveCardList = std::move(ids); }
    // Owns the ids and rebuilds the owned copies (Player.CardList) and records (cardOfPlayer) from them.
    void OwnAndRefresh(std::vector<std::int32_t> ids) {
        Own(std::move(ids));
        Player::RefreshPlayerCards();
        cards->RefreshCardCount();
    }

    // The card ids of a list of records, in order.
    static std::vector<std::int32_t> IdsOf(const std::vector<std::shared_ptr<CardInfo>>& list) {
        std::vector<std::int32_t> out;
        for (const auto& c : list) out.push_back(c ? c->GetCardID() : -1);
        return out;
    }

    bool Logged(const std::string& part) const {
        for (const auto& e : console->Entries()) {
            if (e.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int LoggedCount(const std::string& part) const {
        int n = 0;
        for (const auto& e : console->Entries()) n += e.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    CardSystem* cards = nullptr;
    std::shared_ptr<RecordingScreens> screens;
    std::shared_ptr<GlobalRows> globals;
};

}  // namespace cardstest
