#pragma once

// Shared by the deck builder's tests: the PvP kit with the hub's real magic-box system, a card table, a
// run of five packs, the builder opened from its template, and readers of what it shows.

#include <gtest/gtest.h>

#include "config/dCard_Other.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/hooks/MagicBoxHook.h"
#include "protocol/mohe/MoheMessages.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/magic_box/BoxDeckCardCtl.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "pvp/magic_box/BoxRaceDeckList.h"
#include "support/pvp/PvpTestFixture.h"
#include "ui/framework/UIManager.h"

namespace boxdecktest {

// Card ids: 1000 + race × 100 + n is a card of that race (race 7 stands for neutral), rarity n % 4, cost 3.
inline std::int32_t CardOf(std::int32_t race, std::int32_t n) { return 1000 + race * 100 + n; }

inline void ServeCards() {
    DBtools::getCardMod = [](std::int32_t id) -> std::shared_ptr<const dCard> {
        if (id < 1000 || id >= 1800) return nullptr;
        auto card = std::make_shared<dCard_Other>();
        card->ID = id;
        card->Cost = 3;
        const std::int32_t race = (id - 1000) / 100;
        card->Race = race == 7 ? RaceEnum::Neutral : static_cast<RaceEnum>(race);
        card->Rarity = static_cast<CardRarity>(id % 100 % 4);
        return card;
    };
    DBtools::NotInitialized = false;
}

inline bool Shown(const engine::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
template <class T>
bool OwnerShown(const engine::Ref<T>& ref) {
    return ref && ref->Owner()->ActiveInHierarchy();
}
inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }

class BoxDeckTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        engine::AssetCatalog::Current().AnySprite(true);
        ServeCards();
        GameCenter::magicBoxSystem = std::make_unique<MagicBoxPVPSystem>();
        Packs(5);
        // The first-replacement tutorial has been seen by the default player; its own test uses others.
        Player::Name = "tester";
        StoredPrefs::MagicBoxTutorial(Player::Name).Set(1);
    }

    static void Packs(std::int32_t packs) {
        GameData([packs](MiscGameData& data) {
            auto settings = std::make_shared<MiscGameData::MeteorBoutConfig>();
            settings->PacksToOpen = packs;
            data.MeteorBoutSettings = settings;
        });
    }

    MagicBoxPVPSystem& Run() { return *CurrentMagicBoxSystem(); }

    // The run state as the server sends it, delivered through the main link's hook.
    void RunState(std::vector<std::int32_t> deck, std::vector<std::int32_t> waiting, std::int32_t drawn,
                  std::int32_t nextRace = -1) {
        ResMoheWinTimesMessage m;
        m.Opening(1);
        m.DrawTimes(drawn);
        m.NextRace(nextRace);
        m.Cards(std::move(deck));
        m.SelectCards(std::move(waiting));
        Hook<MagicBoxHook>::Get()->onResMoheWinTimesHandler(std::make_shared<const ResMoheWinTimesMessage>(m));
    }

    // The builder opened from its template; made on the first call.
    BoxDeckbd* Builder() {
        if (!builder) {
            BoxDeckbd* made = UIManager::Instance().Open<BoxDeckbd>(UILevelDefine::KMid, std::string(BoxDeckbd::kTemplate));
            EXPECT_NE(made, nullptr);
            builder = engine::Ref<BoxDeckbd>(made);
            Frames(1);
        }
        BoxDeckbd* b = builder.TryGet();
        if (b != nullptr) b->Open();
        return b;
    }

    // n cards of one race: race × 100 + 1000 + 0 … n − 1.
    static std::vector<std::int32_t> Deck(std::int32_t n, std::int32_t race = 0) {
        std::vector<std::int32_t> ids;
        for (std::int32_t i = 0; i < n; ++i) ids.push_back(CardOf(race, i));
        return ids;
    }

    std::vector<BoxDeckCardCtl*> ShownNewCells() {
        std::vector<BoxDeckCardCtl*> out;
        for (const auto& ref : builder->NewCardList) {
            if (ref && ref->Owner()->ActiveSelf()) out.push_back(ref.TryGet());
        }
        return out;
    }

    std::vector<BoxDeckCardCtl*> ShownDeckCells() {
        std::vector<BoxDeckCardCtl*> out;
        for (auto& [race, group] : builder->RaceDeckDic) {
            if (!group || !group->Owner()->ActiveSelf()) continue;
            for (const auto& ref : group->DeckCards) {
                if (ref && ref->Owner()->ActiveSelf()) out.push_back(ref.TryGet());
            }
        }
        return out;
    }

    static engine::Transform* View(BoxDeckCardCtl* cell) {
        engine::SceneObject* v = cell != nullptr ? cell->CardView() : nullptr;
        return v != nullptr ? v->GetTransform() : nullptr;
    }

    std::vector<std::int32_t> SentSave(std::size_t index, bool removed) {
        const auto saves = SentOf(ReqMoheSaveMessage::ID);
        if (index >= saves.size()) return {-1};
        const auto* save = saves[index].As<ReqMoheSaveMessage>();
        if (save == nullptr) return {-1};
        return removed ? save->RemoveCards() : save->AddCards();
    }

    engine::Ref<BoxDeckbd> builder;
};

}  // namespace boxdecktest
