/*
 * Runs chat through a whole battle screen: who may speak in which bubble, how long a bubble stays,
 * what the form offers, and how a computer opponent answers. The fixture replaces the social layer
 * with a recorder and loads a small language table; Open then builds a battle against a player or
 * a computer, with chosen sprites missing and a one-rule answer table. Incoming lines arrive as
 * broadcast events, and the bubbles are read back from the scene objects. Time passes only as the
 * tests run frames, 30 to the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "app/player/Player.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/screens/UIBattleChatForm.h"
#include "battlesession/BattleAIChat.h"
#include "config/GameDatas.h"
#include "config/tables/AiBehaviorTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "ui/widgets/UISpriteAnimation.h"
#include "support/hooks/RecordingSocialHooks.h"

namespace BattleUI_Sys_Chat_test {

using World = battle_view::test::BattleViewWorld;

// The opponent's record id differs from the computer's fixed sender, so the table can test the two
// ids a computer may speak under separately.
constexpr std::int64_t kOwnId = 11;
constexpr std::int64_t kOpponentId = 22;
constexpr std::int64_t kComputerId = BattleAIChat::kSenderId;

// The social layer's sending, as the form asks for it.
class RecordingSocial : public RecordingSocialHooks {
public:
    // Joins type, receiver and content into one string, so a test compares a whole send at once.
    // Returning true reports the line as sent.
    bool SendChatMsg(std::int32_t chatType, std::int64_t receiver, const std::string& content) override {
        sent.push_back(std::to_string(chatType) + " " + std::to_string(receiver) + " " + content);
        return true;
    }
    std::vector<std::string> sent;
};

// What a bubble shows: hidden, text (the label), or an emote (its frame count).
struct Bubble {
    // The defaults are what a hidden bubble reads as; a field that does not apply keeps its
    // default too.
    bool shown = false;
    bool emote = false;
    std::string text;
    std::size_t frames = 0;
};

class ChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Quick-chat lines 1, 2 and 4 (3 missing); line 1's text looks like a format.
        uitest::LoadLanguageTable({{.key = "brul_快捷聊天1", .cn = "Hi {0}", .en = "Hi {0}"},
                                   {.key = "brul_快捷聊天2", .cn = "Good game", .en = "Good game"},
                                   {.key = "brul_快捷聊天4", .cn = "Oops", .en = "Oops"}});
        LanguageTool::LoadingLanguage();
        previousSocial = AppHook<SocialHooks>::Set(social);
        Player::PlayerData->PlayerId = kOwnId;
    }
    // The world goes first, while the hooks and player data it ran with are still in place. Then
    // the globals are put back, and the language is loaded again without the test's table, so its
    // texts do not reach later tests.
    void TearDown() override {
        world.reset();
        AppHook<SocialHooks>::Set(previousSocial);
        Player::PlayerData->PlayerId = 0;
        SrcFactory::t_language_ui.reset();
        LanguageTool::LoadingLanguage();
    }

    // The battle screen against a computer or a player, with every sprite but those the set leaves out;
    // the sprite names asked for are kept.
    void Open(bool computer, bool replay = false) {
        // One session at a time: the old world takes the hub's session with it.
        world.reset();
        world = std::make_unique<World>();
        // The shipped emote button.
        engine::AssetCatalog::Current().SetFolder(uitest::RepoResources());
        GameDatas::SetResourceLookupHook(
            {[this](const std::string& name) -> std::shared_ptr<engine::Sprite> {
                 asked.push_back(name);
                 // Without frame 4, emote &01 ends at three frames, though frame 5 would be found.
                 // Without its first BattleExpression frame, &03 is left out of the form.
                 for (const char* gone : {"Expression/&01_4", "BattleExpression/&03_1"}) {
                     if (name == gone) return nullptr;
                 }
                 return std::make_shared<engine::Sprite>(name);
             },
             nullptr});
        // The own id stands here and in the player data, so a line from 11 counts as own by
        // either.
        World::Session().LocalPlayerData().playerID = kOwnId;
        World::Session().OpponentPlayerData().playerID = kOpponentId;
        World::Session().OpponentPlayerData().IsAI = computer;
        World::Session().State->IsReplay = replay;
        // The computer answers the line "Good game" after 1-2 s, as its tables say.
        T_aiBehaviorBean rule;
        // The tables join by id: the line Good game is 20, the rule for 20 sends 40, and 40 is
        // Oops. The answer differs from the line that causes it, so a test can tell the two apart.
        rule.SetId(1);
        rule.SetSend_time(static_cast<std::int32_t>(AIState::SendWords));
        rule.SetSend_id(20);
        rule.SetRate(100);
        rule.SetDelay_time("[1, 2]");
        rule.SetSend_content("[40]");
        T_aiBehaviorOtherBean other;
        other.SetId(1);
        other.SetNum("[[10, 100]]");
        other.SetExpression("[]");
        other.SetTxt(R"([[20, "brul_快捷聊天2"], [40, "brul_快捷聊天4"]])");
        other.SetRemain_time("[10, 12]");
        World::Session().AIChat = BattleAIChat(std::make_shared<MemoryAIChatTables>(
            std::vector<AIChatTables::Rule>{T_aiBehaviorResolve::From(rule)}, T_aiBehaviorOtherResolve::From(other)));
        World::Session().AIChat.InitPVPAI();
        World::Session().AIChat.AIMaxMsgCount = 10;
        World::Session().SetScreen(world->screen);
        world->screen->InitPlayerInfo();
    }

    BattleUI_Sys& Screen() { return *world->screen; }
    // A missing or inactive bubble reads as hidden. Otherwise the emote part's state decides
    // whether the frame count or the label is read, so an old text behind an emote is not
    // reported.
    static Bubble Read(const engine::Ref<engine::SceneObject>& bubble) {
        Bubble b;
        const engine::SceneObject* o = bubble.TryGet();
        if (o == nullptr || !o->ActiveSelf()) return b;
        b.shown = true;
        engine::SceneObject* emote = o->GetTransform()->Find("expressionMsg")->Owner();
        b.emote = emote->ActiveSelf();
        if (b.emote) {
            b.frames = o->GetTransform()->Find("expressionMsg/text")->Owner()->GetComponent<UISpriteAnimation>()->Frames().size();
        } else {
            b.text = o->GetTransform()->Find("textMsg/text")->Owner()->GetComponent<engine::Text>()->GetText();
        }
        return b;
    }
    Bubble Own() { return Read(Screen().m_slefChatMsgPanel); }
    Bubble Target() { return Read(Screen().m_targetChatMsgPanel); }
    // Goes through the event, not a direct call, so the tests also cover that the screen listens
    // for it.
    static void Receive(std::int64_t sender, const std::string& content) {
        EventManager::Instance().Broadcast(UIEventDefine::UISocialReceivePVPMsg, sender, content);
    }

    std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>();
    std::shared_ptr<SocialHooks> previousSocial;
    std::unique_ptr<World> world;
    std::vector<std::string> asked;
};

TEST_F(ChatTest, AReceivedLineShowsInTheBubbleOfItsSenderOnlyWhenTheSenderIsInTheBattle) {
    enum class Where { Dropped, Own, Target };
    struct Case {
        const char* name;
        bool computer;
        std::int64_t sender;
        const char* content;
        Where where;
        bool emote;
        const char* text;  // the text shown, or for an emote its frame count
        std::size_t frames;
    };
    // Sender 1000 speaks for the opponent only when that is a computer, while 22 does so in both
    // kinds of battle. For &01 the names _1, _2 and _3 are found and _4 is refused, which gives 3
    // frames. The path row begins like an emote, yet must appear as text with no sprite asked for.
    const Case cases[] = {
        {"own quick line, looked up without arguments", false, kOwnId, "brul_快捷聊天1", Where::Own, false, "Hi {0}", 0},
        {"opponent's emote: frames 1-3 of 1, 2, 3, 5", false, kOpponentId, "&01", Where::Target, true, "", 3},
        {"a path in an emote's place is text", false, kOpponentId, "&0../../x", Where::Target, false, "&0../../x", 0},
        {"a longer emote name is text", false, kOpponentId, "&011", Where::Target, false, "&011", 0},
        {"a received format shows literally", false, kOpponentId, "{0}{1}", Where::Target, false, "{0}{1}", 0},
        {"a text that is no key shows itself", false, kOpponentId, "gg", Where::Target, false, "gg", 0},
        {"a third player cannot speak for the opponent", false, 33, "hi", Where::Dropped, false, "", 0},
        {"1000 is no computer in a human battle", false, kComputerId, "hi", Where::Dropped, false, "", 0},
        {"the computer's lines carry 1000", true, kComputerId, "brul_快捷聊天2", Where::Target, false, "Good game", 0},
        {"the computer's record id speaks too", true, kOpponentId, "gg", Where::Target, false, "gg", 0},
        {"a third id against the computer", true, 33, "hi", Where::Dropped, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.computer);
        // Opening the battle may ask for sprites of its own; after this the list holds what the
        // line causes.
        asked.clear();
        Receive(c.sender, c.content);
        const Bubble own = Own();
        const Bubble target = Target();
        EXPECT_EQ(own.shown, c.where == Where::Own);
        EXPECT_EQ(target.shown, c.where == Where::Target);
        const Bubble& shown = c.where == Where::Own ? own : target;
        if (c.where != Where::Dropped) {
            EXPECT_EQ(shown.emote, c.emote);
            EXPECT_EQ(shown.text, c.text);
            EXPECT_EQ(shown.frames, c.frames);
        }
        // Only an emote's own name reaches a sprite path.
        for (const std::string& name : asked) EXPECT_EQ(name.rfind("Expression/&01_", 0), 0u) << name;
        if (!c.emote) {
            EXPECT_TRUE(asked.empty());
        }
    }
}

TEST_F(ChatTest, ABubbleShowsFiveSecondsAndANewLineRestartsIt) {
    Open(false);
    Receive(kOpponentId, "gg");
    // 120 frames use 4 of the first line's 5 seconds. After 135 more, 8.5 s since that line, the
    // bubble can still be up only because the second line restarted it. Another 20 make 155
    // frames, about 5.2 s, and it is gone.
    world->runtime.Frames(120);
    Receive(kOpponentId, "&01");
    world->runtime.Frames(135);
    EXPECT_TRUE(Target().emote) << "4.5 s after the second line";
    world->runtime.Frames(20);
    EXPECT_FALSE(Target().shown);
}

TEST_F(ChatTest, TheFormOffersTheEmotesWithAFirstFrameAndTheQuickLinesUpToTheFirstMissingKey) {
    Open(false);
    Screen().m_chatBtn->onClick.Invoke();
    UIBattleChatForm* form = Screen().m_battleChatForm.TryGet();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetTransform()->Parent(), Screen().m_chatFormNode.TryGet());
    std::vector<std::string> emotes;
    for (int i = 0; i < form->m_expressionScrollView->ChildCount(); ++i) {
        emotes.push_back(form->m_expressionScrollView->GetChild(i)->Owner()->Name());
    }
    ASSERT_EQ(emotes, (std::vector<std::string>{"&01", "&02", "&04"}));
    std::vector<std::string> lines;
    for (int i = 0; i < form->m_textScrollView->ChildCount(); ++i) {
        engine::Transform* item = form->m_textScrollView->GetChild(i);
        lines.push_back(item->Owner()->Name() + "=" + item->Find("text")->Owner()->GetComponent<engine::Text>()->GetText());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"brul_快捷聊天1=Hi {0}", "brul_快捷聊天2=Good game"}));

    // A second open shows the same form; an emote's button sends its name to the opponent.
    form->Owner()->SetActive(false);
    Screen().ShowChatUI();
    EXPECT_EQ(Screen().m_battleChatForm.TryGet(), form);
    EXPECT_TRUE(form->Owner()->ActiveSelf());
    // Child 1 is &02, the second of the three listed; the send expected below is type 3 to
    // receiver 22.
    form->m_expressionScrollView->GetChild(1)->Owner()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(social->sent, (std::vector<std::string>{"3 22 &02"}));
    EXPECT_FALSE(form->Owner()->ActiveSelf()) << "the form hides after sending";
    EXPECT_FALSE(Own().shown) << "a player's own line shows when the server echoes it";
}

TEST_F(ChatTest, AgainstTheComputerTheLineStaysLocalAndItAnswersAfterItsDelay) {
    Open(true);
    Screen().ShowChatUI();
    // Against a computer the form sends nothing to the social layer, and the line shows without a
    // server's echo.
    Screen().m_battleChatForm->SendBattleChat("brul_快捷聊天2");
    EXPECT_TRUE(social->sent.empty());
    EXPECT_EQ(Own().text, "Good game");
    const float delay = World::Session().AIChat.AIWordDelay;
    ASSERT_GE(delay, 1.0f);
    ASSERT_LE(delay, 2.0f);
    // Checks both sides of the delay with two frames to spare. For 1.5 s, 45 - 2 = 43 frames show
    // nothing, and 4 more make 47, when the answer must be up.
    world->runtime.Frames(static_cast<int>(delay * 30) - 2);
    EXPECT_FALSE(Target().shown);
    world->runtime.Frames(4);
    EXPECT_EQ(Target().text, "Oops");
    // The answer came at most 4 frames before this, so it is now at most 144 frames old, 4.8 s.
    // With 20 more it is at least 160, about 5.3 s, and must be hidden.
    world->runtime.Frames(140);
    EXPECT_TRUE(Target().shown);
    world->runtime.Frames(20);
    EXPECT_FALSE(Target().shown);
}

TEST_F(ChatTest, DuringAReplayALineStillShowsButTheComputerNeverAnswers) {
    Open(true, true);
    Receive(kOwnId, "brul_快捷聊天2");
    EXPECT_EQ(Own().text, "Good game");
    EXPECT_FALSE(Screen().isPvpAI);
    // 90 frames are 3 s. An answer due after 1 to 2 s would be up by now and not yet hidden again,
    // so an empty bubble means that none came.
    world->runtime.Frames(90);
    EXPECT_FALSE(Target().shown);
}

}  // namespace BattleUI_Sys_Chat_test
