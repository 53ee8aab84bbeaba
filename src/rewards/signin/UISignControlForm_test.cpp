/*
 * Builds the form from its template, puts the week, the sign-in state and the held reply in place
 * by hand, then steps frames to check what is drawn, sent and destroyed at which moment. The reply
 * sits in GameCenter::gameMainSystem->signInfo, so a test that needs one sets it before the
 * refresh. The last test goes through the lobby instead, which keeps a reference to the form and
 * reuses it.
 */
#include "rewards/signin/UISignControlForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/GameMain.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "rewards/signin/UISignItemForm.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "support/rewards/signin/SignTestSupport.h"
#include "ui/framework/CustomResources.h"

namespace UISignControlForm_test {

class UISignControlFormTest : public signtest::SignTest {
protected:
    UISignControlForm* Form() { return welfaretest::FromTemplate<UISignControlForm>("UI/SignCanvas"); }
    // Cells come in child order, which the tests take as day order: days 1 to 4 in the upper row,
    // 5 to 7 in the lower one.
    static std::vector<UISignItemForm*> Cells(const engine::Ref<engine::SceneObject>& row) {
        std::vector<UISignItemForm*> cells;
        for (engine::Transform* t : row->GetTransform()->Children()) cells.push_back(t->Owner()->GetComponent<UISignItemForm>());
        return cells;
    }
    // A signed mark is shown or hidden by its scale: 1 is drawn, 0 is not.
    static float MarkScale(const UISignItemForm* cell) { return cell->GetIcon->Owner()->GetTransform()->LocalScale().x; }
    static void CloseCurrent() { EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm); }
};

TEST_F(UISignControlFormTest, TheHeldReplyIsAnimatedSignedAndShownThenForgotten) {
    Rounds({GoldWeek()});
    State(3, 0, 1);
    // The reply names the same three signed days as the state, so the cell to animate is index 2,
    // and it carries two rewards, the count the popup must report.
    GameCenter::gameMainSystem->signInfo = signtest::Signed(3, 0, 2);
    UISignControlForm* form = Form();
    ASSERT_NE(form, nullptr);
    engine::Ref<engine::SceneObject> object(form->Owner());
    form->RefreshAward();
    EXPECT_EQ(form->TitleText->GetText(), "brul_第0轮七日签到标题");
    const auto up = Cells(form->UpGroupTran);
    const auto down = Cells(form->DownGroupTran);
    ASSERT_EQ(up.size(), 4u);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(MarkScale(up[0]), 1.0f);
    EXPECT_EQ(MarkScale(up[1]), 1.0f);
    EXPECT_EQ(MarkScale(up[2]), 0.0f) << "the day signed last waits for its animation";
    EXPECT_EQ(form->SignItemCache.TryGet(), up[2]);
    EXPECT_EQ(down[0]->Day, 5);

    CloseCurrent();  // before the popup: the form stays
    Frames(31);      // just past 1 s
    EXPECT_TRUE(up[2]->IsShowTween);
    EXPECT_TRUE(SignRequests().empty());
    Frames(40);      // 1.2 s more
    EXPECT_EQ(SignRequests().size(), 1u);
    EXPECT_EQ(popups->rewardPopups, std::vector<std::size_t>{2});
    EXPECT_FALSE(GameCenter::gameMainSystem->signInfo);
    EXPECT_TRUE(object);

    CloseCurrent();
    Frames(15);
    EXPECT_TRUE(object) << "destroyed a second after the close";
    Frames(20);
    EXPECT_FALSE(object);
}

TEST_F(UISignControlFormTest, WithNoDaySignedTheFirstCellIsAnimated) {
    Rounds({GoldWeek(), GoldWeek()});
    // Round 1 with no day signed: there is no last signed day to pick, so the form falls back to
    // the first cell.
    State(0, 1, 0);
    UISignControlForm* form = Form();
    ASSERT_NE(form, nullptr);
    form->RefreshAward();
    EXPECT_EQ(form->TitleText->GetText(), "brul_第1轮七日签到标题");
    const auto up = Cells(form->UpGroupTran);
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(form->SignItemCache.TryGet(), up[0]);
    // Cell 0 waits for its animation and the others are unsigned, so no mark is drawn.
    for (const UISignItemForm* cell : up) EXPECT_EQ(MarkScale(cell), 0.0f);
}

// The lobby reaches the real form through its task hook: made once from its template, refreshed each time.
using LobbySignFormTest = signtest::LobbyTest;

TEST_F(LobbySignFormTest, TheLobbyMakesTheFormOnceAndRefreshesItOnEachAward) {
    lobby->templateSignForm = CustomResources::GetTemplateByName(GameMain::kSignTemplate);
    ASSERT_TRUE(lobby->templateSignForm);
    GameCenter::gameMainSystem->signInfo = signtest::Signed(1, 0);
    lobby->ShowSignAward();
    UISignControlForm* first = lobby->SignControl.TryGet();
    ASSERT_NE(first, nullptr);
    // The first form is still alive here, so this call must refresh it and not make a second one.
    lobby->ShowSignAward();
    EXPECT_EQ(lobby->SignControl.TryGet(), first);
    EXPECT_EQ(engine::SceneObject::FindComponents<UISignControlForm>(true).size(), 1u);
}

}  // namespace UISignControlForm_test
