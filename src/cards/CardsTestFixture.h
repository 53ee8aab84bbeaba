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

#include "app/AppTestFixture.h"
#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "cards/CardsSetup.h"
#include "cards/model/CardScreens.h"
#include "cards/model/CardSystem.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/dCard_Other.h"
#include "config/dCard_Unit.h"
#include "config/tables/PlayerTables.h"

namespace cardstest {

struct Def {
    std::int32_t id;
    CardRarity rarity = CardRarity::Common;
    RaceEnum race = RaceEnum::Empire;
    CardType type = CardType::Unit;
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
};

// The card manager and deck editor as the rules call them, in call order.
class RecordingScreens : public CardScreens {
public:
    void DeckDetailRefresh(const std::shared_ptr<DeckRecord>& deck) override {
        calls.push_back("DeckDetailRefresh");
        refreshed = deck;
    }
    void DeckDetailRaceRemoveFromDeck() override { calls.push_back("DeckDetailRaceRemoveFromDeck"); }
    void RefreshCardAll(bool resetPage) override {
        calls.push_back(std::string("RefreshCardAll ") + (resetPage ? "true" : "false"));
    }
    std::int32_t CurrentDeckIndex() override { return currentDeckIndex; }

    std::vector<std::string> calls;
    std::shared_ptr<DeckRecord> refreshed;
    std::int32_t currentDeckIndex = 0;
};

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
        GameDatas::clientGameData.reset();
        GameDatas::Cards_Dic.clear();
        DBtools::ResetStatics();
        AppHook<CardScreens>::Reset();
        CardSystem::ResetStatics();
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
