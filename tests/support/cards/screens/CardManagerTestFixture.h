#pragma once

// Shared by the card manager tests: the shipped card manager template made under a lobby-like root and
// started, the live card screens registered, a language table with the keys the screen shows, card
// definitions of two races, and a recording send queue.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "cards/model/CardScreens.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardScreensLive.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/MoveCardInfo.h"
#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "net/Message.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace cardmanagertest {

class CardManagerTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        uitest::LoadLanguageTable({
            {.key = "brul_所有种族", .cn = "All races", .en = "All races"},
            {.key = "brul_蛮石旷野", .cn = "Stone", .en = "Stone"},
            {.key = "brul_卡组不足提示", .cn = "Only {0}?", .en = "Only {0}?"},
            {.key = "brul_删除卡组提示", .cn = "Delete {0}?", .en = "Delete {0}?"},
            {.key = "brul_战斗力详解", .cn = "{0},{1},{2},{3},{4}", .en = "{0},{1},{2},{3},{4}"},
            {.key = "brul_空格", .cn = "space", .en = "space"},
            {.key = "brul_角色名不能包含系统字符", .cn = "no {0}", .en = "no {0}"},
            {.key = "brul_您输入的字符中含有敏感词汇请重新输入", .cn = "bad {0}", .en = "bad {0}"},
        });
        LanguageTool::LoadingLanguage();
        // Races 0 (1001-1010 units, 1011-1016 spells) and 2 (2001-2004).
        std::vector<cardstest::Def> defs;
        for (std::int32_t i = 1; i <= 16; ++i) {
            defs.push_back({1000 + i, CardRarity::Common, RaceEnum::Empire, i <= 10 ? CardType::Unit : CardType::Support, i % 8});
        }
        for (std::int32_t i = 1; i <= 4; ++i) defs.push_back({2000 + i, CardRarity::Rare, RaceEnum::Abyss, CardType::Unit, i});
        cardstest::RegisterCards(defs);
        AppHook<CardScreens>::Set(std::make_shared<CardScreensLive>());
        CardSystem::SendHook = [this](const Message& m) { sent.push_back(m.GetId()); };
        root = engine::SceneObject::CreateUi("Lobby");
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
    }
    void TearDown() override {
        GameCenter::gameMainSystem.reset();
        CardWidgetsTest::TearDown();
    }

    // The card manager as the lobby makes it: from its template, started (which hides it).
    CardControl* Make() {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName("UI/CardManager/UICardManagerForm"), root->GetTransform());
        EXPECT_NE(made, nullptr);
        Frames(1);
        return CardControl::Instance.Get();
    }
    // Shown as the lobby's card manager button shows it.
    CardControl* Open() {
        CardControl* manager = CardControl::Instance.Get();
        if (manager == nullptr) manager = Make();
        if (manager == nullptr) return nullptr;
        manager->Owner()->SetActive(true);
        manager->Show();
        Frames(1);
        return manager;
    }
    // Owns `ids` and gives the player `decks` decks of the given sizes (cards 1001 onwards, cycled).
    void Decks(const std::vector<std::size_t>& sizes) {
        Player::PlayerData->DeckList.clear();
        std::int64_t group = 500;
        for (std::size_t size : sizes) {
            auto deck = std::make_shared<DeckRecord>();
            deck->Name = "deck" + std::to_string(group);
            deck->GroupId = group++;
            for (std::size_t i = 0; i < size; ++i) deck->Deck.push_back(1001 + static_cast<std::int32_t>(i % 10));
            Player::PlayerData->DeckList.push_back(deck);
        }
    }
    // Open in the editor on a deck of `size` cards (1001-1010 cycled), with three copies of 1001-1010 and
    // one of 1011 and 2001 owned.
    CardControl* Editing(std::size_t size) {
        std::vector<std::int32_t> owned;
        for (std::int32_t id = 1001; id <= 1010; ++id) owned.insert(owned.end(), 3, id);
        owned.push_back(1011);
        owned.push_back(2001);
        Own(owned);
        Decks({size, 30});
        CardControl* m = Open();
        if (m == nullptr) return nullptr;
        m->ShowCurrentDeck(0);
        Frames(1);
        return m;
    }
    // A pointer event whose world point lies `dx` units right of the divider, moving by `delta`.
    static engine::PointerData PointerAt(float dx, engine::Vector2 delta = {}) {
        engine::PointerData data;
        if (const MoveCardInfo* layer = MoveCardInfo::Instance.Get()) {
            data.position = engine::Vector2(layer->xPos + dx + layer->screenOffset.x, layer->screenOffset.y);
        }
        data.delta = delta;
        return data;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text.TryGet() != nullptr ? text.TryGet()->GetText() : std::string("<no text>");
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& ref) {
        T* c = ref.TryGet();
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return c != nullptr && c->ActiveSelf();
        } else {
            return c != nullptr && c->Owner()->ActiveSelf();
        }
    }
    std::size_t SentCount(std::int32_t id) const {
        std::size_t n = 0;
        for (std::int32_t s : sent) n += s == id ? 1 : 0;
        return n;
    }
    RecordingTutorialHooks& Tutorial() { return RecordingTutorialHooks::Current(); }

    std::vector<std::int32_t> sent;
    engine::SceneObject* root = nullptr;
};

}  // namespace cardmanagertest
