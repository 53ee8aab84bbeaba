/*
 * Runs the form as the lobby opens it, through the SdkHooks port, and checks its buttons, reward
 * cells, platform calls and closing. The fixture swaps the reward cell port for a recorder, so the
 * tests can compare what the form asked for with the cells it kept. Table rows, language texts and
 * LoginChannel have to be set before Open, because the form reads them while it starts.
 */
#include "sdk/UIEnAccountRewardForm.h"

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "rewards/RewardsSetup.h"
#include "support/sdk/SdkTestSupport.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/lang/LanguageTool.h"

namespace UIEnAccountRewardForm_test {

using sdktest::Func;
using sdktest::Sent;

// Takes the place of the real cell filler and notes each request as text, such as "1x500 id 0" for
// type 1 and amount 500. The two vectors grow together, so calls[i] and items[i] belong to the
// same cell.
class RecordingRewardCells : public RewardItemPort {
public:
    void Refresh(engine::SceneObject* item, std::int32_t rewardType, std::int32_t Num, std::int32_t id) override {
        calls.push_back(std::to_string(rewardType) + "x" + std::to_string(Num) + " id " + std::to_string(id));
        items.push_back(item);
    }
    std::vector<std::string> calls;
    std::vector<engine::SceneObject*> items;
};

class UIEnAccountRewardFormTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The reward cells are the QQ reward form's.
        InstallRewards();
        cells = std::make_shared<RecordingRewardCells>();
        // Set after InstallRewards, so that the recorder is the port the form's Refresh calls
        // reach.
        AppHook<RewardItemPort>::Set(cells);
        parent = engine::SceneObject::Create("Canvas");
    }

    // The form as the lobby opens it, started.
    UIEnAccountRewardForm* Open() {
        // The earlier reference is handed in: a live form is shown again, while an empty reference
        // gets a new one. The frames let the form start before a test looks at it.
        shown = AppHook<SdkHooks>::Current().OpenEnAccountRewardForm(shown, parent->GetTransform());
        Frames(2);
        return shown.TryGet();
    }

    // Shown and Hidden are not opposites: a null transform or a scale of x 1, y 0 fails both,
    // which is why the tests check the two together. The z scale is left out because the form
    // preserves it on the claim button.
    static bool Shown(engine::Transform* t) { return t != nullptr && t->LocalScale().x == 1 && t->LocalScale().y == 1; }
    static bool Hidden(engine::Transform* t) { return t != nullptr && t->LocalScale().x == 0 && t->LocalScale().y == 0; }

    std::shared_ptr<RecordingRewardCells> cells;
    engine::SceneObject* parent = nullptr;
    engine::Ref<UIEnAccountRewardForm> shown;
};

TEST_F(UIEnAccountRewardFormTest, TheChannelButtonsShowUntilThePlatformReportsABindingThenTheClaimButton) {
    struct Case {
        std::string loginChannel;
        bool claimShown;
    };
    for (const Case& c : {Case{"", false}, Case{"OverSea", true}, Case{"oversea", false}}) {
        SCOPED_TRACE("LoginChannel \"" + c.loginChannel + "\"");
        // Dropping the reference makes Open build a new form, so that OnStarted runs again with
        // this case's channel.
        shown = {};
        Sdk().LoginChannel = c.loginChannel;
        UIEnAccountRewardForm* form = Open();
        ASSERT_NE(form, nullptr);
        engine::Transform* get = form->GetBtn->Owner()->GetTransform();
        EXPECT_EQ(Shown(get), c.claimShown);
        EXPECT_EQ(Hidden(get), !c.claimShown);
        EXPECT_EQ(Shown(form->BtnGroup.TryGet()), !c.claimShown);
        EXPECT_EQ(Hidden(form->BtnGroup.TryGet()), c.claimShown);
        engine::SceneObject::Destroy(form->Owner());
        // The frame lets the destruction take effect before the next case opens its form.
        Frames(1);
    }
}

TEST_F(UIEnAccountRewardFormTest, EveryRewardPairOfRow25IsShownInOrderAndADamagedOneIsSkipped) {
    // Elements 0, 1 and 5 are valid pairs. Element 2 is a string, element 3 has one number and
    // element 4 has three, so they are skipped, and the log names them by their position in the
    // row, not among the cells.
    shoptest::GlobalRow(UIEnAccountRewardForm::kRewardRow, R"([[1,500],[2,30],"bad",[1],[3,2,9],[5,1]])");
    UIEnAccountRewardForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(cells->calls, (std::vector<std::string>{"1x500 id 0", "2x30 id 0", "5x1 id 0"}));
    ASSERT_EQ(form->rewardItems.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(form->rewardItems[i].TryGet(), cells->items[i]);
        EXPECT_EQ(cells->items[i]->GetTransform()->Parent(), form->ItemGroupTran.TryGet()) << "cell " << i;
    }
    for (const char* skipped : {"element 2 skipped", "element 3 skipped", "element 4 skipped"}) {
        EXPECT_TRUE(console->Contains(skipped, engine::LogKind::Error)) << skipped;
    }
}

TEST_F(UIEnAccountRewardFormTest, AMissingOrUnreadableRow25ShowsNoRewardAndTheFormStillWorks) {
    for (const char* row : {"", "not json", R"({"a":1})"}) {
        SCOPED_TRACE(row);
        // The empty case runs with no table at all; the other two get a row whose text is not JSON
        // or is JSON but no array.
        SrcFactory::t_globalContainer.reset();
        if (*row != '\0') shoptest::GlobalRow(UIEnAccountRewardForm::kRewardRow, row);
        shown = {};
        UIEnAccountRewardForm* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->rewardItems.empty());
        // Both messages of RewardList begin this way, so one check covers the missing row and the
        // unusable text.
        EXPECT_TRUE(console->Contains("t_global row 25 is", engine::LogKind::Error));
        engine::SceneObject::Destroy(form->Owner());
        Frames(1);
    }
    // The recorder lives through the whole loop, so this covers all three cases.
    EXPECT_TRUE(cells->calls.empty());
}

TEST_F(UIEnAccountRewardFormTest, TheChannelButtonsAskThePlatformToBind) {
    UIEnAccountRewardForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Calls made while the form opened are dropped, leaving just those of the three presses to
    // compare.
    host->ClearCalls();
    form->FbBtn->Press();
    form->GpBtn->Press();
    form->VkBtn->Press();
    EXPECT_EQ(SentCalls(), (std::vector<Sent>{Func("BindAccount", {"facebook"}), Func("BindAccount", {"google"}),
                                               Func("BindAccount", {"vk"})}));
}

TEST_F(UIEnAccountRewardFormTest, TheLobbyMakesTheFormOnceAndTheCloseButtonAndBackKeyHideIt) {
    uitest::LoadLanguageTable({{.key = "brul_UI_Text_bindAccountText", .cn = "绑定账号", .en = "Bind your account"},
                               {.key = "brul_UI_Text_bindAccountAwardTip", .cn = "绑定奖励", .en = "Bind for a reward"}});
    LanguageTool::LoadingLanguage();
    UIManagerSystem backKey;
    backKey.Initialization();
    UIEnAccountRewardForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Owner()->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(form->TitleText->GetText(), LanguageTool::GetTextByKey("brul_UI_Text_bindAccountText"));
    EXPECT_EQ(form->DescHeadText->GetText(), LanguageTool::GetTextByKey("brul_UI_Text_bindAccountAwardTip"));
    // The comparisons above would also pass if the lookup gave back the key itself; this shows
    // that a real text was found.
    EXPECT_NE(form->TitleText->GetText(), "brul_UI_Text_bindAccountText");

    form->CloseBtn->Press();
    EXPECT_FALSE(form->Owner()->ActiveSelf());
    // Close deactivates the form without destroying it, so opening must return the same object and
    // activate it again.
    EXPECT_EQ(Open(), form) << "opening again shows the same form";
    EXPECT_TRUE(form->Owner()->ActiveSelf());

    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    EXPECT_FALSE(form->Owner()->ActiveSelf()) << "the back key closes it as the close button does";
}

}  // namespace UIEnAccountRewardForm_test
