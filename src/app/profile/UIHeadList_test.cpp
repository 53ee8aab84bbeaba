/*
 * Builds the avatar grid and the preview beside it out of bare scene objects, then reads back
 * texts, active flags and parents to check them. A test fills the avatar table and the owned
 * avatars first, builds the screen second, and only then switches type, turns pages, clicks slots
 * or broadcasts events, because the screen is filled from what the head system holds at that
 * moment. Player data, the head system, the event manager and the network queue are global, so the
 * fixture sets up its own state for each test. Requests end up in a recorded list that a test can
 * compare.
 */
#include "app/profile/UIHeadList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/profile/HeadSystem.h"
#include "app/profile/UIHeadItem.h"
#include "app/profile/UIHeadPreview.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/head/HeadRecords.h"
#include "support/ProtocolTestSupport.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/app/profile/ProfileTestSupport.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace UIHeadList_test {

using profiletest::Child;

class UIPlayerHeadIconFormListTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The preview code puts "brul_" in front of a row's text name, so the name "cond" given to
        // the rows below finds "brul_cond" here.
        uitest::LoadLanguageTable({
            {.key = "brul_永久", .en = "forever"},
            {.key = "brul_天", .en = " days"},
            {.key = "brul_cond", .en = "Needs {0}"},
            {.key = "brul_3", .en = "three"},
        });
        LanguageTool::LoadingLanguage();
        Networker::Instance().SetSendQueue(sendQueue);
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        // The head system keeps the owned avatars, so a new one for each test stops ownership from
        // carrying over.
        GameCenter::headSystem = std::make_unique<HeadSystem>();
    }
    void TearDown() override {
        // The networker is a singleton that outlives the fixture, while the queue records into the
        // fixture's own `sent`; it has to let go of the queue before `sent` is destroyed.
        Networker::Instance().SetSendQueue(nullptr);
        GameCenter::headSystem.reset();
        AppTest::TearDown();
    }

    // Twelve starting avatars (ids 1-12, which make the slots) and `cards` card avatars (ids 101 up).
    void Avatars(int cards, std::int32_t limitTime = 3) {
        auto table = playertest::Table(SrcFactory::t_headContainer);
        // The rows differ only in id and type. They get no unlock list, so the preview has no
        // condition to show for them.
        auto add = [&](std::int32_t id, HeadType type) {
            auto row = std::make_shared<T_headResolve>();
            row->SetId(id);
            row->SetType(static_cast<std::int32_t>(type));
            row->SetLimitTime(limitTime);
            row->SetUnlock_txt("cond");
            table->Put(row);
        };
        for (int i = 1; i <= 12; ++i) add(i, HeadType::InitIcon);
        for (int i = 0; i < cards; ++i) add(101 + i, HeadType::CardIcon);
        // The rows must be in the table before the head system makes its list from them.
        GameCenter::headSystem->InitHeadList();
    }

    // Makes an avatar owned. A limit of 0 is shown as permanent by the preview, while a small
    // value such as 1000 is a time long past.
    void Own(std::int32_t id, std::int32_t limit = 0) {
        auto info = std::make_shared<HeadInfo>();
        info->HeadId(id);
        info->Limit(limit);
        GameCenter::headSystem->SetActivationHead(info);
    }

    // The list with its slot template, frame, page text and markers, and the preview beside it.
    void Build() {
        // A test may build more than once. The frame lets the old screen go before the new one is
        // made, so two lists do not answer the same events.
        if (root) {
            engine::SceneObject::Destroy(root);
            Frames(1);
        }
        root = engine::SceneObject::CreateUi("UIPlayerHeadIconForm");
        auto* previewObject = Child(root, "preview");
        preview = previewObject->AddComponent<UIHeadPreview>();
        preview->serviceLife = Child(previewObject, "life")->AddComponent<engine::Text>();
        preview->condition = Child(previewObject, "condition")->AddComponent<engine::Text>();
        preview->headIcon = Child(previewObject, "icon")->AddComponent<engine::Image>();
        // useButtonImage is left unset; the preview looks up each part with TryGet and skips one
        // that is not there.
        preview->useButton = Child(previewObject, "use")->AddComponent<engine::Button>();

        auto* listObject = Child(root, "list");
        list = listObject->AddComponent<UIHeadList>();
        list->headGrid = Child(listObject, "grid");
        list->leftBtn = Child(listObject, "left")->AddComponent<engine::Button>();
        list->rightBtn = Child(listObject, "right")->AddComponent<engine::Button>();
        list->pageText = Child(listObject, "pageText")->AddComponent<engine::Text>();
        list->checkBox = Child(listObject, "checkBox")->AddComponent<engine::Image>();
        list->headPreview = preview;
        auto* slot = Child(listObject, "headItem");
        auto* item = slot->AddComponent<UIHeadItem>();
        item->icon = Child(slot, "icon")->AddComponent<engine::Image>();
        item->maskImage = Child(slot, "mask")->AddComponent<engine::Image>();
        item->effectObj = Child(slot, "effect");
        slot->SetActive(false);
        list->headItem = item;
        auto* marker = Child(listObject, "pageItem");
        marker->AddComponent<UIPageItem>();
        marker->SetActive(false);
        list->pageItem = marker;
        // The references above are set before this frame because start methods read them;
        // UIHeadPreview::OnStarted, for one, binds useButton.
        Frames(1);
        list->InitHeadIcon();
    }

    // Counts active slots rather than the size of HeadObject, since a short page leaves some of
    // the reused slots switched off.
    std::size_t ShownSlots() const {
        std::size_t n = 0;
        for (auto& slot : list->HeadObject) n += slot->Owner()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // The slot the selection frame sits under, -1 for none.
    int FramedSlot() const {
        // There is one frame image for the whole grid and it is moved from slot to slot, so its
        // parent tells which slot is selected: the match is against each slot's effectObj.
        engine::Transform* parent = list->checkBox->Owner()->GetTransform()->Parent();
        for (std::size_t i = 0; i < list->HeadObject.size(); ++i) {
            if (list->HeadObject[i]->effectObj->GetTransform() == parent) return static_cast<int>(i);
        }
        return -1;
    }

    prototest::Calls sent;
    std::shared_ptr<prototest::RecordingSendQueue> sendQueue = std::make_shared<prototest::RecordingSendQueue>(sent);
    engine::SceneObject* root = nullptr;
    UIHeadList* list = nullptr;
    UIHeadPreview* preview = nullptr;
};

// Covers the edges of the page count. No avatars give no pages, an empty text and no arrows; 12
// fill one page exactly; 13 need a second page with 13 - 12 = 1 slot, and 20 leave 8 slots on
// theirs.
TEST_F(UIPlayerHeadIconFormListTest, PagesOfTwelve) {
    struct Case {
        int avatars;
        int page;  // shown, from 0
        std::int32_t pages;
        std::size_t slots;
        std::string text;
        bool left, right;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, "", false, false},   {12, 0, 1, 12, "1/1", false, false}, {13, 0, 2, 12, "1/2", false, true},
        {13, 1, 2, 1, "2/2", true, false}, {20, 1, 2, 8, "2/2", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIHeadList::PagesOf(static_cast<std::size_t>(c.avatars)), c.pages) << c.avatars;
        // Each case on a fresh avatar list and a fresh screen.
        GameCenter::headSystem = std::make_unique<HeadSystem>();
        Avatars(c.avatars);
        Build();
        list->OnChangeHeadType(static_cast<std::int32_t>(HeadType::CardIcon));
        // Turning pages through the button's click also checks that the list has bound its right
        // button.
        for (int p = 0; p < c.page; ++p) list->rightBtn->onClick.Invoke();
        EXPECT_EQ(list->pageTotal, c.pages) << c.avatars;
        EXPECT_EQ(ShownSlots(), c.slots) << c.avatars << " page " << c.page;
        EXPECT_EQ(list->pageText->text, c.text) << c.avatars;
        EXPECT_EQ(list->leftBtn->Owner()->ActiveSelf(), c.left) << c.avatars;
        EXPECT_EQ(list->rightBtn->Owner()->ActiveSelf(), c.right) << c.avatars;
    }
}

// The avatars are made owned in the order 105, 119, 110, yet the list must give 119, 110, 105: the
// filter keeps the list's own order, highest id first.
TEST_F(UIPlayerHeadIconFormListTest, OwnedOnlyListsTheOwnedInListOrder) {
    Avatars(20);
    for (std::int32_t id : {105, 119, 110}) Own(id);
    Build();
    list->OnChangeHeadType(static_cast<std::int32_t>(HeadType::CardIcon));
    // Sent as an event instead of calling OnHaveHead, so the list's subscription is tested along
    // with the filter.
    EventManager::Instance().Broadcast(UIEventDefine::UIHaveHead, true);
    ASSERT_EQ(list->tempList.size(), 3u);
    EXPECT_EQ(list->tempList[0].Id(), 119);
    EXPECT_EQ(list->tempList[1].Id(), 110);
    EXPECT_EQ(list->tempList[2].Id(), 105);
    EXPECT_EQ(list->pageText->text, "1/1");
    EXPECT_EQ(ShownSlots(), 3u);
}

TEST_F(UIPlayerHeadIconFormListTest, TheAvatarInUseIsFramedOnItsOwnPageOnly) {
    Avatars(20);
    // List order is by id, highest first: 120 ... 101; 105 is position 15, slot 3 of page 2.
    Own(105);
    Player::PlayerData->Head = 105;
    Build();
    list->OnChangeHeadType(static_cast<std::int32_t>(HeadType::CardIcon));
    // The first page does not hold avatar 105, and the frame rests on slot 0 there.
    EXPECT_EQ(FramedSlot(), 0);
    list->OnPageRight();
    EXPECT_EQ(FramedSlot(), 3);
    // Selection also shows in size: the framed slot's icon is scaled to 1.5.
    EXPECT_EQ(list->HeadObject[3]->icon->Owner()->GetTransform()->LocalScale().x, 1.5f);
    list->OnPageLeft();
    EXPECT_EQ(FramedSlot(), 0);
}

// Three states of validity: 12 is owned without a limit, 11 is owned but its time has run out, and
// 10 is not owned, so it shows the 7 days its row offers.
TEST_F(UIPlayerHeadIconFormListTest, ThePreviewShowsValidityAndCondition) {
    Avatars(0, 7);
    Own(12);
    Own(11, 1000);  // long expired, not yet taken away
    Build();
    struct Case {
        std::int32_t id;
        std::string life;
    };
    for (const Case& c : {Case{12, "forever"}, Case{11, ""}, Case{10, "7 days"}}) {
        for (auto& slot : list->HeadObject) {
            if (slot->Data && slot->Data->Id() == c.id) slot->OnClick();
        }
        // The click only chooses the slot; the validity text is written in UIHeadPreview::OnFrame,
        // so one frame has to pass before it is read.
        Frames(1);
        EXPECT_EQ(preview->serviceLife->text, c.life) << c.id;
        // The expired avatar 11 still counts as owned, so of the three only 10 has its button
        // switched off.
        EXPECT_EQ(preview->useButton->interactable, c.id != 10) << c.id;
    }
}

// Does without the app fixture, as ConditionText is static and works from the language table and
// the card dictionary. Kinds 0 and 14 put the value's text into the sentence, kind 5 leaves "{0}"
// standing, and an unknown kind, a short list or a missing card gives an empty text.
TEST(UIHeadPreviewConditionTest, ByKindAndValue) {
    engine::test::ScopedRuntime runtime;
    uitest::LoadLanguageTable({{.key = "brul_cond", .en = "Needs {0}"}, {.key = "brul_3", .en = "three"}});
    LanguageTool::LoadingLanguage();
    struct Case {
        std::vector<std::int32_t> unlock;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{0, 3}, "Needs three"}, {{14, 3}, "Needs three"}, {{5, 3}, "Needs {0}"},
        {{20, 3}, ""},           {{0}, ""},                {{}, ""},
        {{1, 999}, ""},  // no such unit card
    };
    for (const auto& c : cases) {
        T_headResolve row;
        row.SetUnlock_txt("cond");
        row.SetUnlockList(c.unlock);
        EXPECT_EQ(UIHeadPreview::ConditionText(row), c.text) << c.unlock.size();
    }
}

TEST_F(UIPlayerHeadIconFormListTest, UseAsksForTheShownAvatarAndLogoutStopsTheList) {
    Avatars(0);
    Own(7);
    Build();
    for (auto& slot : list->HeadObject) {
        if (slot->Data && slot->Data->Id() == 7) slot->OnClick();
    }
    // Calls the handler directly; the request takes its id from the slot clicked above.
    preview->OnUseHead();
    EXPECT_EQ(sent, (prototest::Calls{"Send 108201"}));

    const std::vector<UIEventDefine> events = {UIEventDefine::UIActivation, UIEventDefine::UIUndoActivation,
                                               UIEventDefine::UIHaveHead, UIEventDefine::UIRefreshHead,
                                               UIEventDefine::UIRefreshHeadPreview};
    std::vector<std::size_t> listening;
    // The counts are taken before the logout because others listen too: the preview has its own
    // handler for UIRefreshHeadPreview. Each count must therefore drop by exactly one, the list's
    // handler, and not to zero.
    for (auto e : events) listening.push_back(EventManager::Instance().HandlerCount(engine::EnumValue(e)));
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(events[i])), listening[i] - 1) << i;
    }
}

}  // namespace UIHeadList_test
