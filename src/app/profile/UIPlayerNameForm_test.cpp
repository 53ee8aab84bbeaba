/*
 * Drives the player panel through its setters and through the event bus, then checks what its
 * texts, rename button and avatar show. The fixture builds fresh player data, puts avatar row 4
 * into the head table and instantiates the panel from JSON text. Direct calls on the panel work
 * straight after SetUp, but its bus handlers exist only once a frame has started it, so the tests
 * that broadcast run Frames(1) first. Player data is shared static state: tests change it and then
 * call or broadcast, because the panel reads the amounts and the rename count from there.
 */
#include "app/profile/UIPlayerNameForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "ui/anim/UITextChangeValue.h"

namespace UIPlayerNameForm_test {

// The name and text are pasted into the JSON unescaped, so a quote or backslash in either would
// break the template. TextNode("gold", "5") gives a node called gold whose Text shows 5.
std::string TextNode(const std::string& name, const std::string& text) {
    return R"({"name": ")" + name + R"(", "layer": 5, "components": [{"type": "Text", "fields": {"text": ")" + text +
           R"("}}]})";
}

// The panel with the parts it reads, its currencies showing 120, 30 and 5.
const std::string kPanel = R"({"format": "engine-template", "version": 1, "root": {"name": "PlayerNameForm",
  "layer": 5, "components": [{"type": "UIPlayerNameForm", "fields": {
    "playerIcon": {"ref": "icon", "component": "Image"}, "playerName": {"ref": "name", "component": "Text"},
    "plyaerLv": {"ref": "lv", "component": "Text"}, "diamondText": {"ref": "diamond", "component": "Text"},
    "fenchenText": {"ref": "dust", "component": "Text"}, "goldText": {"ref": "gold", "component": "Text"},
    "m_renameBtn": {"ref": "rename", "component": "Button"}}}],
  "children": [{"name": "icon", "layer": 5, "components": [{"type": "Image"}]},
    {"name": "rename", "layer": 5, "components": [{"type": "Image"}, {"type": "Button"}]}, )" +
                            TextNode("name", "") + ", " + TextNode("lv", "") + ", " + TextNode("diamond", "120") +
                            ", " + TextNode("dust", "abc") + ", " + TextNode("gold", "5") + "]}}";

// Holds one panel built from kPanel. That template has no rollers, so a test that wants one adds
// it to the text's object and sets the reference itself.
class NameFormTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The player data and the avatar row stand before the panel is instantiated, so whatever
        // the panel reads while coming up finds them.
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        auto table = playertest::Table(SrcFactory::t_headContainer);
        auto row = std::make_shared<T_headResolve>();
        row->SetId(4);
        row->SetCardId("Head_4");
        table->Put(row);
        panelObject = engine::Instantiate(engine::TemplateReader::Parse(kPanel, "Test/PlayerNameForm"));
        panel = panelObject->GetComponent<UIPlayerNameForm>();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // panel without checking it. The diamondText check shows that the template's references
        // were resolved to real components.
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->diamondText.TryGet(), nullptr);
    }

    // Plain pointers into the scene, not owners. Once the object has been destroyed neither may be
    // used again.
    engine::SceneObject* panelObject = nullptr;
    UIPlayerNameForm* panel = nullptr;
};

TEST_F(NameFormTest, RenameButtonShowsWhileRenamesAreLeft) {
    // The count is set before the call because SetPlayerName decides the button's visibility from
    // it: 0 hides the button and 1 brings it back, even though the name stays the same.
    Player::PlayerData->ChangeNameCount = 0;
    panel->SetPlayerName("Ann");
    EXPECT_EQ(panel->playerName->text, "Ann");
    EXPECT_FALSE(panel->m_renameBtn->Owner()->ActiveSelf());
    Player::PlayerData->ChangeNameCount = 1;
    panel->SetPlayerName("Ann");
    EXPECT_TRUE(panel->m_renameBtn->Owner()->ActiveSelf());
    // The first frame starts the panel and with it the rename handler; without it the broadcast
    // below would not reach the panel.
    Frames(1);
    // A rename that used the last one: the reply stores the name and lowers the count, then broadcasts.
    Player::Name = "Bea";
    Player::PlayerData->ChangeNameCount = 0;
    // The event carries no arguments, so the new name and count must already be stored when it
    // goes out.
    EventManager::Instance().Broadcast(UIEventDefine::RenameRefreshPlayerName);
    EXPECT_EQ(panel->playerName->text, "Bea");
    EXPECT_FALSE(panel->m_renameBtn->Owner()->ActiveSelf());
}

TEST_F(NameFormTest, AvatarWithoutRowKeepsThePictureAndSaysNothing) {
    std::vector<std::int32_t> refreshed;
    // A panel that accepts an avatar announces its row through this event, so the list records
    // which changes went through.
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIRefreshHead,
        Callback<std::shared_ptr<T_headResolve>>([&](std::shared_ptr<T_headResolve> row) { refreshed.push_back(row->Id()); }));
    Frames(1);
    // A scale of 2 marks the untouched picture. An accepted avatar sets the scale back to 1, so a
    // value still at 2 after id 77 proves that the icon was left alone.
    panel->playerIcon->Owner()->GetTransform()->SetLocalScale(engine::Vector3(2, 2, 2));
    // The payload is spelled as std::int32_t to match the parameter of the panel's handler.
    EventManager::Instance().Broadcast(UIEventDefine::UIChangeHead, std::int32_t{77});
    EXPECT_TRUE(refreshed.empty());
    EXPECT_EQ(panel->playerIcon->Owner()->GetTransform()->LocalScale().x, 2);
    EventManager::Instance().Broadcast(UIEventDefine::UIChangeHead, std::int32_t{4});
    EXPECT_EQ(refreshed, std::vector<std::int32_t>{4});
    EXPECT_EQ(panel->playerIcon->Owner()->GetTransform()->LocalScale().x, 1);
}

TEST_F(NameFormTest, CurrenciesRollFromTheShownNumberOrJump) {
    // Diamonds and dust get a roller while gold is left without one, so a single refresh covers
    // both the rolling and the jumping path.
    auto* roller = panel->diamondText->Owner()->AddComponent<UITextChangeValue>();
    panel->diamondValue = roller;
    auto* dustRoller = panel->fenchenText->Owner()->AddComponent<UITextChangeValue>();
    panel->fenchenValue = dustRoller;
    Player::PlayerData->Diamonds = 80;
    Player::PlayerData->Dust = 9;
    Player::PlayerData->Gold = 70;
    panel->RefreshWealthInfo();
    struct Case {
        const char* what;
        const UITextChangeValue* roller;
        int start, end;
    };
    // No frame runs in between, so the rollers are seen as the refresh left them. Diamonds roll
    // down from the shown 120 to 80; the dust text is "abc", which counts as 0, so it rolls from 0
    // to 9.
    for (const Case& c : {Case{"diamonds from 120", roller, 120, 80}, Case{"dust from a non-number", dustRoller, 0, 9}}) {
        EXPECT_EQ(c.roller->startValue, c.start) << c.what;
        EXPECT_EQ(c.roller->endValue, c.end) << c.what;
        EXPECT_TRUE(c.roller->isStart) << c.what;
    }
    // Without a roller the text goes from 5 to 70 at once.
    EXPECT_EQ(panel->goldText->text, "70");
}

TEST_F(NameFormTest, EventsReachThePanelFromStartToDestruction) {
    const std::vector<UIEventDefine> events = {UIEventDefine::UIChangeHead, UIEventDefine::UIChangePlayerLv,
                                               UIEventDefine::UICurrency_Refresh,
                                               UIEventDefine::RenameRefreshPlayerName};
    // Takes the number of handlers for each event in list order, so two snapshots can be compared
    // as a whole.
    auto counts = [&] {
        std::vector<std::size_t> n;
        for (auto e : events) n.push_back(EventManager::Instance().HandlerCount(engine::EnumValue(e)));
        return n;
    };
    // Taken before the first frame, while the panel has not registered yet. Comparing with this
    // baseline rather than with 0 tolerates handlers that others hold on the same events.
    const std::vector<std::size_t> before = counts();
    Frames(1);
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(counts()[i], before[i] + 1) << i;
    Player::PlayerData->Gold = 33;
    EventManager::Instance().Broadcast(UIEventDefine::UIChangePlayerLv, std::int32_t{7});
    EventManager::Instance().Broadcast(UIEventDefine::UICurrency_Refresh);
    EXPECT_EQ(panel->plyaerLv->text, "LV 7");
    EXPECT_EQ(panel->goldText->text, "33");
    engine::SceneObject::Destroy(panelObject);
    // After this frame the panel's handlers must be gone, which brings the counts back to the
    // baseline.
    Frames(1);
    EXPECT_EQ(counts(), before);
}

}  // namespace UIPlayerNameForm_test
