/*
 * Prepares card definitions, a bare card face and table rows, then puts a recorder in
 * CardSystem::SendHook. A message passed to the hook leaves a readable line in sent and the call
 * log, and its encoded body in sentHex. The static helpers read texts, badges and faces back as
 * plain values, turning a missing object into a fixed result so that a test can compare without
 * checking for null first.
 */
#pragma once

// Shared by the card detail tests: the card widget set-up with a card face that draws (the shipped face
// is a bare stand-in), t_cardshow rows made in code, the rarity combat powers, and the card requests
// recorded instead of sent.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Text.h"
#include "foundation/ByteBuffer.h"
#include "foundation/Hex.h"
#include "net/Message.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/shop/ShopMessages.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"

namespace carddetailtest {

// A t_cardshow table filled in code: the configuration as the JSON of its cell.
class ShowTable : public T_cardshowContainer {
public:
    // Only id and typecard must be given; typecard is passed on as text, so malformed JSON is not
    // noticed here.
    void Row(std::int32_t id, const std::string& typecard, const std::string& typeName = "Dragon",
             const std::string& cardinfo = "about", std::int32_t one = 0, std::int32_t two = 0, std::int32_t three = 0) {
        auto row = std::make_shared<T_cardshowBean>();
        row->SetId(id);
        row->SetTypecard(typecard);
        row->SetTypename(typeName);
        row->SetCardinfo(cardinfo);
        row->SetOne(one);
        row->SetTwo(two);
        row->SetThree(three);
        rows_.push_back(row);
        // The full list is handed over and Init run again for each row, so a test can add rows
        // after SetUp has already put the table in SrcFactory.
        list = rows_;
        Init();
    }

private:
    std::vector<BeanPtr> rows_;
};

class CardDetailTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        // Must come first: the base set-up creates globals, which is used below.
        CardWidgetsTest::SetUp();
        if (!GameCenter::gameMainSystem) GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        RegisterCardFace();
        std::vector<cardstest::Def> defs = {{1001, CardRarity::Common},    {1002, CardRarity::Rare},
                                            {1003, CardRarity::Epic},      {1004, CardRarity::Legendary},
                                            {1005, CardRarity::Training}};
        // These take the defaults of Def: common Empire units of cost 0. Attack and life come from
        // the id in RegisterCards, so 2001 has attack 2001 % 7 + 1 = 7 and life 2001 % 5 + 1 = 2.
        for (std::int32_t id = 2001; id <= 2016; ++id) defs.push_back({id});
        cardstest::RegisterCards(defs);
        // Five different values, so a shown power tells which entry it was taken from.
        globals->Row(CardSystem::kRarityAttackRow, "[10,20,30,40,50]");
        show = std::make_shared<ShowTable>();
        SrcFactory::t_cardshowContainer = show;
        CardSystem::SendHook = [this](const Message& m) {
            // Entries start with the message id. A statistics request adds its card id; a purchase
            // adds shop type, mall index and goods id, so 1, 2 and 3 end the entry in " 1 2 3".
            // Other messages leave the id alone.
            std::string entry = "send " + std::to_string(m.GetId());
            if (const auto* r = dynamic_cast<const ReqCardStatisticsMessage*>(&m)) entry += " " + std::to_string(r->CardId());
            if (const auto* r = dynamic_cast<const ReqBuyGoodsMessage*>(&m)) {
                entry += " " + std::to_string(r->ShopType()) + " " + std::to_string(r->MallIndex()) + " " +
                         std::to_string(r->GoodsId());
            }
            sent.push_back(entry);
            ByteBuffer body(64);
            m.WriteBuff(body);
            // Turns the buffer from writing to reading, so that Unread covers the bytes just
            // written.
            body.Flip();
            // Pushed in the same call as the entry above, so sentHex[i] is the body of sent[i].
            sentHex.push_back(hex::ToHex(body.Unread()));
            // Also logged here, so a test can check the order of a send among other logged calls.
            CallLog::Add(entry);
        };
        parent = engine::SceneObject::CreateUi("Parent");
    }
    void TearDown() override {
        // The hook captures this fixture; left in place, a later send would write into destroyed
        // vectors.
        CardSystem::SendHook = nullptr;
        GameCenter::gameMainSystem.reset();
        CardWidgetsTest::TearDown();
    }

    // "(none)" means there is no text object, which keeps it apart from a text that is empty.
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        const engine::Text* t = text.TryGet();
        return t != nullptr ? t->GetText() : "(none)";
    }
    static bool ShownText(const engine::Ref<engine::Text>& text) {
        const engine::Text* t = text.TryGet();
        // Looks at the text's own object only: a text under a hidden parent still counts as shown.
        return t != nullptr && t->Owner()->ActiveSelf();
    }
    // A badge's count text (its first text child) and whether its complete mark shows.
    static std::string BadgeText(const engine::SceneObject* badge) {
        if (badge == nullptr) return "(none)";
        for (const engine::Text* t : badge->GetComponentsInChildren<engine::Text>(true)) {
            // The search can also return a text on the badge itself, which is passed over.
            if (t->Owner() != badge) return t->GetText();
        }
        return "(no text)";
    }
    // The mark is found by position, as the second child; a badge with fewer than two children
    // reports false.
    static bool BadgeMark(const engine::SceneObject* badge) {
        return badge != nullptr && badge->GetTransform()->ChildCount() > 1 &&
               badge->GetTransform()->GetChild(1)->Owner()->ActiveSelf();
    }
    // The card a cell's face drew last; 0 for none.
    static std::int32_t Drawn(const engine::Ref<UICardCommonForm>& face) {
        const UICardCommonForm* f = face.TryGet();
        // A face that has no card yet gives 0, just as a missing face does.
        return f != nullptr && f->cardInfo ? f->cardInfo->GetCardID() : 0;
    }
    static std::shared_ptr<CardStatisticsInfo> Stats(std::int32_t card, std::int32_t fights, std::int32_t wins,
                                                     std::int32_t damage) {
        auto info = std::make_shared<CardStatisticsInfo>();
        info->CardId(card);
        info->FightTimes(fights);
        info->SuccessTimes(wins);
        info->DamageToBoxer(damage);
        return info;
    }

    // The same table SrcFactory holds, so rows added through it reach the code under test.
    std::shared_ptr<ShowTable> show;
    std::vector<std::string> sent;
    // The body of each request as it goes on the wire.
    std::vector<std::string> sentHex;
    engine::SceneObject* parent = nullptr;
};

}  // namespace carddetailtest
