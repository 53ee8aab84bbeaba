/*
 * Checks the rename window inside a lobby built in code, with doubles recording boxes, statistics
 * marks and sent messages. SetUp installs the doubles, opens the window through the lobby and
 * hands it to the tests as `window`. The first tests drive it by clicking or typing; the last one
 * runs the reply handler alone, since storing the new name is that handler's job and not the
 * window's.
 */
#include "app/login/CreatePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/player/Player.h"
#include "engine/ui/TextInput.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/SdkHook.h"
#include "protocol/player/PlayerHandlers.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "support/NetHookDoubles.h"
#include "support/hooks/RecordingSocialHooks.h"

namespace CreatePlayer_test {

// The word filter's stand-in: "坏蛋" is the one blocked word.
class OneBlockedWord : public RecordingSocialHooks {
public:
    // CheckRoleName looks only at `ex`, so it must be emptied when nothing matches; the text goes
    // back unmasked because the caller ignores it.
    std::string ReplaceKeyWordsEx(const std::string& str, std::string& ex) override {
        ex = str.find("坏蛋") != std::string::npos ? "坏蛋" : "";
        return str;
    }
};

class RecordingMarks : public SdkHookDouble {
public:
    void LogMark(std::int32_t mark, const std::string& text) override { marks.emplace_back(mark, text); }
    std::vector<std::pair<std::int32_t, std::string>> marks;
};

class RecordingTips : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override {}
    void ShowReconnect() override {}
    void HideReconnect() override {}
    // Keeps the key alone and drops the arguments, so a test compares keys and not translated
    // text.
    void ShowMessage(const std::string& key, FLogger::Args) override { tips.push_back(key); }
    std::vector<std::string> tips;
};

class CreatePlayerTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        // Only the texts that CheckRoleName looks up itself need entries. The other refusals reach
        // the box double as bare keys, which is what the cases expect.
        uitest::LoadLanguageTable({
            {.key = "brul_角色名不能包含系统字符", .en = "No system character {0}"},
            {.key = "brul_空格", .en = "space"},
            {.key = "brul_您输入的字符中含有敏感词汇请重新输入", .en = "Blocked: {0}"},
        });
        LanguageTool::LoadingLanguage();
        // The word filter and the mark recorder go in before the window opens, so no check in a
        // test can run without them.
        AppHook<SocialHooks>::Set(std::make_shared<OneBlockedWord>());
        Hook<SdkHook>::Set(marks);
        lobby->ShowRenameUI(true);
        Frames(1);
        window = lobby->m_renameUI->GetComponent<CreatePlayer>();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->inputName.TryGet(), nullptr);
        // Drops whatever boxes opening the lobby and the window raised, so that each test counts
        // only its own.
        boxes->boxes.clear();
    }

    engine::TextInput& Field() { return *window->inputName.TryGet(); }

    std::shared_ptr<RecordingMarks> marks = std::make_shared<RecordingMarks>();
    CreatePlayer* window = nullptr;
};

TEST_F(CreatePlayerTest, NameChecksInOrder) {
    struct Case {
        std::string name;
        std::string box;  // empty: accepted
        bool warning;
        std::string mark;  // empty: no mark
    };
    // Each name passes the checks before the one it is meant to fail. "ab c" has a legal length,
    // so the space is what refuses it, and the name with the blocked word gets through length,
    // system characters and emoji before the filter sees it. Six 龙 sit exactly on the limit of 12.
    const std::vector<Case> cases = {
        {"", "brul_角色名不能为空", true, "角色名不能为空"},
        {"a", "brul_角色名太短", true, "角色名太短"},
        {"ab", "", false, ""},
        {"龙龙龙龙龙龙", "", false, ""},
        {"龙龙龙龙龙龙a", "brul_角色名太长", true, "角色名太长"},
        {"ab.c", "No system character .", true, "角色名不能包含系统字符"},
        {"ab c", "No system character space", true, "角色名不能包含系统字符"},
        {"ab\xF0\x9F\x98\x80", "brul_UI_Text_名字中不要输入表情符号", true, ""},
        {"我是坏蛋", "Blocked: 坏蛋", false, "敏感词汇"},
    };
    for (const auto& c : cases) {
        boxes->boxes.clear();
        marks->marks.clear();
        sent.clear();
        // An accepted name hides the window, so it is shown again for each case.
        lobby->ShowRenameUI(true);
        Field().characterLimit = 0;
        // Setting the text without the change event matters: otherwise CheckRoleNameLength would
        // cut the name of length 13 back to 12, and the click would accept it.
        Field().SetTextWithoutNotify(c.name);
        window->OnCreateRoleClick();
        if (c.box.empty()) {
            EXPECT_TRUE(boxes->boxes.empty()) << c.name;
            // Exactly one message leaves, and the window is already hidden although no reply has
            // arrived.
            EXPECT_EQ(SentIds(), std::vector<std::int32_t>{102206}) << c.name;
            EXPECT_FALSE(lobby->m_renameUI->ActiveSelf()) << c.name;
            continue;
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
        EXPECT_EQ(boxes->boxes[0].text, c.box) << c.name;
        EXPECT_EQ(boxes->boxes[0].isWarning, c.warning) << c.name;
        EXPECT_EQ(boxes->boxes[0].mode, 1) << c.name;
        EXPECT_TRUE(SentIds().empty()) << c.name;
        EXPECT_TRUE(lobby->m_renameUI->ActiveSelf()) << c.name;
        // The emoji refusal is the one case here that shows a box and leaves no mark.
        if (c.mark.empty()) {
            EXPECT_TRUE(marks->marks.empty()) << c.name;
        } else {
            EXPECT_EQ(marks->marks, (std::vector<std::pair<std::int32_t, std::string>>{{420, c.mark}})) << c.name;
        }
    }
}

TEST_F(CreatePlayerTest, TypingPastTheLongestCutsTheLastCharacter) {
    Field().SetText("龙龙龙龙龙龙");
    EXPECT_TRUE(boxes->boxes.empty());
    // A name of exactly 12 is left alone, so the field's limit is still untouched; only the
    // seventh 龙, making 14, sets it.
    EXPECT_EQ(Field().characterLimit, 0);
    Field().SetText("龙龙龙龙龙龙龙");
    EXPECT_EQ(Field().GetText(), "龙龙龙龙龙龙");
    EXPECT_EQ(Field().characterLimit, 12);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_角色名太长");
}

TEST_F(CreatePlayerTest, TypingCutsAWholeSurrogatePair) {
    // Five 龙 measure 10 and the emoji takes the name past 12. Removing one UTF-16 unit would leave
    // half of the emoji behind, so the expected text shows that both went.
    Field().SetText("龙龙龙龙龙\xF0\x9F\x98\x80");
    EXPECT_EQ(Field().GetText(), "龙龙龙龙龙");
}

TEST_F(CreatePlayerTest, TheReplyStoresTheNameOnlyOnSuccess) {
    auto tips = std::make_shared<RecordingTips>();
    Hook<LoadingTipHook>::Set(tips);
    Player::Name = "old";
    Player::PlayerData->ChangeNameCount = 2;
    int refreshed = 0;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::RenameRefreshPlayerName,
                                                 Callback<>([&] { ++refreshed; }));
    auto reply = std::make_shared<ResChangePlayerNameMessage>();
    // Any stored name, spent rename or refresh event after this refused result would be an error;
    // the player should see just the tip.
    reply->Result(11003);
    reply->Name("taken");
    prototest::RunHandler<ResChangePlayerNameHandler>(reply);
    EXPECT_EQ(Player::Name, "old");
    EXPECT_EQ(Player::PlayerData->ChangeNameCount, 2);
    EXPECT_EQ(tips->tips, std::vector<std::string>{"brul_名字重复"});
    EXPECT_EQ(refreshed, 0);
    // The same reply object now reports success: the name is stored, the count falls from 2 to 1
    // and the refresh event fires once.
    reply->Result(0);
    reply->Name("fresh");
    prototest::RunHandler<ResChangePlayerNameHandler>(reply);
    EXPECT_EQ(Player::Name, "fresh");
    EXPECT_EQ(Player::PlayerData->ChangeNameCount, 1);
    EXPECT_EQ(refreshed, 1);
}

}  // namespace CreatePlayer_test
