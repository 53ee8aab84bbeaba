/*
 * Drives the creation form through its real buttons and inputs, and checks the boxes shown, the
 * statistics marks, the bytes sent and the state left in the form. The fixture builds the form
 * from its template, with a one-word sensitive list and a recording SDK. Create types both texts
 * and presses the button, so the rule tests take the same path as a player. The other tests cover
 * the cost row, the icon picker and the removal of the form's event handler.
 */
#include "guild/screens/UICreateGuildForm.h"

#include <gtest/gtest.h>

#include "guild/screens/ChoseGuildIcon.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"
#include "guild/screens/GuildIcon.h"
#include "net/hooks/SdkHook.h"
#include "support/ProtocolTestSupport.h"
#include "social/WordFilter.h"
#include "support/social/screens/ChatLineTestRows.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UICreateGuildForm_test {

// Texts of the refusals: each box's text tells which rule refused.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"brul_公会名称不能为空", "empty"},
    {"brul_公会名称过长", "too long"},
    {"brul_公会名称不能包含系统字符", "system {0}"},
    {"brul_空格", "space"},
    {"brul_UI_Text_名字中不要输入表情符号", "emoji"},
    {"brul_您输入的字符中含有敏感词汇请重新输入", "word {0}"},
    {"brul_公会介绍过长", "intro too long"},
};

// Each test gets its own form, word list and mark recorder.
class CreateTest : public guildbrowsetest::BrowseTest {
public:
    void SetUp() override {
        BrowseTest::SetUp();
        Texts(kTexts);
        Hook<SdkHook>::Set(sdk);
        auto words = std::make_shared<chatlinetest::SensitiveRows>();
        words->Word(1, "bad");
        SrcFactory::t_sensitiveWordsContainer = words;
        // The filter's tree is built from the rows just installed, so this has to follow them.
        WordFilter::BuildTreeOfBlockInGame();
        form = Make();
    }
    void TearDown() override {
        // The form goes before the base fixture is torn down. The check is for the test that
        // destroys and releases it itself.
        if (form) form->Destroy();
        SrcFactory::t_sensitiveWordsContainer.reset();
        BrowseTest::TearDown();
    }
    std::shared_ptr<UICreateGuildForm> Make() {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName("UI/Guild/UICreateGuildForm"), hostA->GetTransform());
        // Throwing here stops the test with the log in the message, before a null object reaches
        // Init.
        if (made == nullptr) throw std::runtime_error("the creation form could not be made:\n" + Logged());
        auto created = std::make_shared<UICreateGuildForm>();
        created->Init(made);
        return created;
    }
    void Create(const std::string& name, const std::string& introduce = "") {
        form->guildName->SetText(name);
        form->guildInfoInput->SetText(introduce);
        form->createBtn->onClick.Invoke();
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        // A trailing " !" marks a warning box, so one string checks both the text and the kind of
        // box.
        for (const auto& b : boxes->boxes) texts.push_back(b.text + (b.isWarning ? " !" : ""));
        return texts;
    }
    // Declared before the SDK recorder, which writes into it: members are built in this order and
    // destroyed in reverse.
    prototest::Calls marks;
    std::shared_ptr<prototest::RecordingSdk> sdk = std::make_shared<prototest::RecordingSdk>(marks);
    std::shared_ptr<UICreateGuildForm> form;
};

TEST_F(CreateTest, TheNameRules) {
    const std::string wide = "\xE5\x85\xAC";                 // one unit above 255: width 2
    const std::string emoji = "\xF0\x9F\x98\x80";            // two surrogate units: width 4
    struct Case {
        std::string name;
        std::string box;  // empty: the name passes
        std::string mark;
    };
    // The cases also fix the order of the rules. Four emoji are 16 wide and stop at the length
    // rule, while "a" and one emoji are 5 wide and get as far as the emoji rule.
    const Case cases[] = {
        {"  Iron  ", "", ""},
        {"   ", "empty !", ""},
        {"Ir on", "system space !", "LogMark 420 '公会名称不能包含系统字符'"},
        {"Ir,on", "system , !", "LogMark 420 '公会名称不能包含系统字符'"},
        {"Ir+on", "", ""},
        {wide + wide + wide + wide + wide + wide, "", ""},
        {wide + wide + wide + wide + wide + wide + wide, "too long !", ""},
        {std::string(12, 'a'), "", ""},
        {std::string(33, 'a'), "too long !", ""},
        {emoji + emoji + emoji + emoji, "too long !", ""},
        {"a" + emoji, "emoji !", ""},
        {"bad", "word bad", "LogMark 420 '敏感词汇'"},
    };
    // Boxes, marks and sent messages are emptied for each case, because the form and the fixture
    // are shared by the whole loop.
    for (const Case& c : cases) {
        boxes->boxes.clear();
        marks.clear();
        wire.clear();
        Create(c.name);
        EXPECT_EQ(BoxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.name;
        EXPECT_EQ(marks, c.mark.empty() ? prototest::Calls{} : prototest::Calls{c.mark}) << c.name;
        EXPECT_EQ(form->isNameRight, c.box.empty()) << c.name;
        // The introduction is empty and passes, so the name alone decides whether one request goes
        // out or none.
        EXPECT_EQ(wire.size(), c.box.empty() ? 1u : 0u) << c.name;
    }
}

TEST_F(CreateTest, TheIntroductionRulesCountUtf8Bytes) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string introduce;
        std::string box;
    };
    // The padded case is 104 bytes as typed but 100 once trimmed, which is exactly the limit.
    const Case cases[] = {
        {"", ""},
        {std::string(100, 'i'), ""},
        {std::string(101, 'i'), "intro too long !"},
        // 33 three-byte characters are 99 bytes; one more passes the limit.
        {[] { std::string s; for (int i = 0; i < 33; ++i) s += "\xE5\x85\xAC"; return s; }(), ""},
        {[] { std::string s; for (int i = 0; i < 34; ++i) s += "\xE5\x85\xAC"; return s; }(), "intro too long !"},
        {"  " + std::string(100, 'i') + "  ", ""},
        {"hi " + emoji, "emoji !"},
        {"bad", "word bad"},
    };
    for (const Case& c : cases) {
        boxes->boxes.clear();
        // A name that passes, so a box can only come from the introduction.
        Create("Iron", c.introduce);
        EXPECT_EQ(BoxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.introduce;
        EXPECT_EQ(form->isInfoRight, c.box.empty()) << c.introduce;
    }
}

TEST_F(CreateTest, BothInvalidShowTheNameBoxThenTheIntroductionBoxAndSendNothing) {
    Create("Ir on", std::string(101, 'i'));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"system space !", "intro too long !"}));
    EXPECT_TRUE(wire.empty());
}

TEST_F(CreateTest, TheRequestCarriesTheTextsAsTypedTheIconAndTheJoinMethod) {
    // Stands in for the picker: the form takes its icon from this event.
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildIcon, std::int32_t{3});
    EXPECT_EQ(SpriteOf(form->guildIcon), "Sprites/UI/union/icon3");
    form->joinChoices.buttons[2]->onClick.Invoke();
    EXPECT_EQ(form->joinMethod, 2);
    EXPECT_EQ(form->joinChoices.marks[2]->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(form->joinChoices.marks[0]->GetTransform()->LocalScale().x, 0);
    // The spaces at the ends are there to show that trimming serves the checks only.
    Create(" Ab ", "hi ");
    // Name " Ab ", icon 3, introduction "hi ", join method 2.
    EXPECT_EQ(LastWire(136203), "04 20 41 62 20 03 03 68 69 20 02");
}

TEST_F(CreateTest, TheCostRowShowsItsIconAndAmountAndAShowResetsTheForm) {
    // The pair holds the kind of cost, then the amount.
    globals->Row(LabourUnionSystem::kCreateCostRow, 0, "[[13, 500]]");
    form->Show();
    EXPECT_EQ(TextOf(form->materialText), "500");
    ASSERT_NE(form->material->sprite, nullptr);
    EXPECT_EQ(form->material->sprite->Path(), UITool::GetRewardIcon(RewardType::Diamond)->Path());
    // Changes the name, join method and icon away from their starting values, so that the second
    // show has something to reset or keep.
    form->guildName->SetText("x");
    form->joinChoices.buttons[1]->onClick.Invoke();
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildIcon, std::int32_t{2});
    form->Hide();
    form->Show();
    EXPECT_EQ(form->guildName->GetText(), "");
    EXPECT_EQ(form->joinMethod, 0);
    // The icon stays as last picked.
    EXPECT_EQ(form->currentIcon, 2);
}

TEST_F(CreateTest, ThePickersOkWithoutAClickSendsZeroAndAClickMovesTheHighlight) {
    // Set before the picker first opens, since the highlight starts on the player's current icon.
    Player::PlayerData->guildIcon = 2;
    form->guildIconBtn->onClick.Invoke();
    ASSERT_TRUE(ActiveOf(form->picker.TryGet()));
    auto* picker = form->picker->GetComponent<ChoseGuildIcon>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->canSelectIcon.size(), 4u);
    const auto lit = [picker] {
        std::vector<bool> on;
        for (const auto& icon : picker->canSelectIcon) on.push_back(icon->hiLight->ActiveSelf());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true, false}));
    // The highlighted icon is also enlarged, and returns to 1.0 below once another is clicked.
    EXPECT_EQ(picker->canSelectIcon[2]->icon->GetTransform()->LocalScale().x, 1.2f);

    // Puts 3 in the form first, so the 0 expected next must come from the OK button. The highlight
    // on icon 2 does not count as a pick.
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildIcon, std::int32_t{3});
    picker->okBtn->onClick.Invoke();
    EXPECT_EQ(form->currentIcon, 0);
    EXPECT_FALSE(ActiveOf(form->picker.TryGet()));

    form->guildIconBtn->onClick.Invoke();
    picker->canSelectIcon[1]->btn->onClick.Invoke();
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(picker->canSelectIcon[2]->icon->GetTransform()->LocalScale().x, 1.0f);
    picker->okBtn->onClick.Invoke();
    EXPECT_EQ(form->currentIcon, 1);
    // Reopened, it keeps the last click and builds no more icons.
    form->guildIconBtn->onClick.Invoke();
    EXPECT_EQ(picker->canSelectIcon.size(), 4u);
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(CreateTest, DestroyingTheFormRemovesItsIconHandler) {
    // Compared as a difference, because other objects may listen to the same event.
    const std::size_t before = Handlers(UIEventDefine::UIGuildIcon);
    ASSERT_GE(before, 1u);
    form->Destroy();
    // Releasing the pointer keeps TearDown from destroying the form a second time.
    form.reset();
    EXPECT_EQ(Handlers(UIEventDefine::UIGuildIcon), before - 1);
}

}  // namespace UICreateGuildForm_test
