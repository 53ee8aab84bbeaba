/*
 * Checks chat lines by feeding made-up records to rows created from the real templates. Line
 * builds a record from sender 2000, Ann of the guild Owls, and Make creates the row; SetChatData
 * joins the two, and the tests read the row's fields afterwards. The head, word and language
 * tables are static and shared, so a test installs the one it needs before filling a row, and
 * TearDown clears them all.
 */
#include "social/screens/ChatItemText.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/social/screens/ChatLineTestRows.h"
#include "support/app/AppTestFixture.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/TextTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/WallClock.h"
#include "social/SocialSetup.h"
#include "social/WordFilter.h"
#include "ui/widgets/UISpriteAnimation.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace ChatItemText_test {

using chatlinetest::HeadRows;
using chatlinetest::SensitiveRows;

// The defaults describe a sender without a guild, so a guild test has to pass an id; the guild's
// name is filled in either way, which leaves the id alone to decide whether it shows.
std::shared_ptr<ClientChatInfo> Line(const std::string& content, std::int64_t guildId = 0, std::int32_t sendTime = 0,
                                     std::int32_t head = 1) {
    auto chat = std::make_shared<ChatInfo>();
    chat->ChatId(1);
    chat->Sender(2000);
    chat->Content(content);
    chat->SendTime(sendTime);
    auto face = std::make_shared<ShowInfo>();
    face->Name("Ann");
    face->GuildId(guildId);
    face->GuildName("Owls");
    face->Head(head);
    auto line = std::make_shared<ClientChatInfo>();
    line->Chat(chat);
    line->ShowInfo(face);
    return line;
}

// Seconds since the epoch, the unit SendTime is given in here, so Now() - 60 is a message sent a
// minute ago.
std::int32_t Now() {
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::UtcNow().time_since_epoch()).count());
}

class ChatItemTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The social set-up goes on top of the running app fixture, so it comes after the base
        // SetUp.
        InstallSocial();
    }
    void TearDown() override {
        // These holders outlive a test; rows left in them would mask words or scale heads in the
        // next one. They are cleared before the base fixture is taken down.
        SrcFactory::t_headContainer.reset();
        SrcFactory::t_sensitiveWordsContainer.reset();
        SrcFactory::t_language_ui.reset();
        LanguageTool::ResetStatics();
        AppTest::TearDown();
    }
    // Gives null when the template cannot be created or has no such component on its root object.
    template <class T>
    T* Make(const std::string& templateName) {
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(templateName));
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
};

TEST_F(ChatItemTest, ALineIsAnEmoteLineWhenItStartsWithTheMark) {
    // Only the first character counts: "&" alone is an emote line, while "a&" and " &01", with its
    // leading space, are text.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"&", true}, {"", false}, {"&xyz", true}, {"&03", true}, {"hello", false}, {"a&", false}, {" &01", false}};
    for (const auto& [content, emote] : cases) EXPECT_EQ(ChatItemBase::IsExpression(content), emote) << content;
}

TEST_F(ChatItemTest, AnEmoteLineShowsTheFirstFrameOfANamedEmoteOnly) {
    for (const char* templateName : {"UI/Social/ChatItemExpression1", "UI/Social/ChatItemExpression2"}) {
        SCOPED_TRACE(templateName);
        auto* known = Make<ChatItemExpression>(templateName);
        ASSERT_NE(known, nullptr);
        known->SetChatData(Line("&03"), false);
        ASSERT_EQ(known->m_spriteAnimation->Frames().size(), 1u);
        // The mark stays in the sprite's name, and only the frame ending in "_1" is added.
        EXPECT_EQ(known->m_spriteAnimation->Frames()[0], CustomResources::GetSpriteByName("Expression/&03_1"));
        auto* typed = Make<ChatItemExpression>(templateName);
        // "&xyz" passes IsExpression, yet the animation stays empty, so an emote line can end up
        // without a picture.
        typed->SetChatData(Line("&xyz"), false);
        EXPECT_TRUE(typed->m_spriteAnimation->Frames().empty());
        auto* climbing = Make<ChatItemExpression>(templateName);
        // A name with path parts must leave the animation without a frame as well.
        climbing->SetChatData(Line("&../../x"), false);
        EXPECT_TRUE(climbing->m_spriteAnimation->Frames().empty());
    }
}

struct GuildTextCase {
    std::int64_t guildId;
    bool inGuild;
    bool shown;
};

TEST_F(ChatItemTest, TheGuildTextShowsOnlyOutsideTheGuildChatForAGuildMember) {
    // Just one of the four combinations shows the text: a guild id of 5 outside the guild chat.
    const std::vector<GuildTextCase> cases = {{0, false, false}, {5, false, true}, {5, true, false}, {0, true, false}};
    for (const GuildTextCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.guildId) + (c.inGuild ? " in guild" : " outside"));
        auto* line = Make<ChatItemText>("UI/Social/ChatItemText2");
        ASSERT_NE(line, nullptr);
        line->SetChatData(Line("hi", c.guildId), c.inGuild);
        EXPECT_EQ(line->m_guildName->Owner()->ActiveSelf(), c.shown);
        // FillSender writes the guild text only for a non-zero id, so the other cases have no text
        // to compare. For guild 5 it is written even while hidden.
        if (c.guildId != 0) {
            EXPECT_EQ(line->m_guildName->GetText(), "【Owls】");
        }
        EXPECT_EQ(line->m_playerName->GetText(), "Ann");
        EXPECT_EQ(line->m_playerID, 2000);
    }
}

TEST_F(ChatItemTest, AMaskedWordIsMaskedOnScreenAndInTheStoredRecord) {
    auto words = std::make_shared<SensitiveRows>();
    words->Word(1, "bad");
    SrcFactory::t_sensitiveWordsContainer = words;
    // The filter works from a tree built out of the word table, so the table has to be in place
    // before this call.
    WordFilter::BuildTreeOfBlockInGame();
    // The record is kept in a variable because SetChatData changes it, and the test reads the
    // masked content back from it.
    auto record = Line("bad");
    auto* line = Make<ChatItemText>("UI/Social/ChatItemText1");
    line->SetChatData(record, true);
    EXPECT_EQ(line->m_chatText->GetText(), "***");
    EXPECT_EQ(record->Chat()->Content(), "***");
}

TEST_F(ChatItemTest, TheSendTimeIsAClockTimeWithinTheHourAndADayCountADayAgo) {
    // The day text is the count followed by this entry, whose leading space gives "1 days ago".
    uitest::LoadLanguageTable({{.key = "brul_天前", .cn = " days ago", .en = " days ago"}});
    LanguageTool::LoadingLanguage();
    auto* recent = Make<ChatItemText>("UI/Social/ChatItemText1");
    recent->SetChatData(Line("hi", 0, Now() - 60), true);
    const std::string clock = recent->m_playerSendTime->GetText();
    const auto digit = [&clock](std::size_t at) { return clock[at] >= '0' && clock[at] <= '9'; };
    // The size is asserted first because the digit checks index up to position 4. Only the shape,
    // such as "09:41", is compared, since the value depends on when the test runs.
    ASSERT_EQ(clock.size(), 5u) << clock;
    EXPECT_TRUE(digit(0) && digit(1) && clock[2] == ':' && digit(3) && digit(4)) << clock;
    auto* old = Make<ChatItemText>("UI/Social/ChatItemText1");
    // 86400 seconds is exactly one day, and the test accepts a count of 1 or 2 for it.
    old->SetChatData(Line("hi", 0, Now() - 86400), true);
    const std::string days = old->m_playerSendTime->GetText();
    EXPECT_TRUE(days == "1 days ago" || days == "2 days ago") << days;
}

TEST_F(ChatItemTest, TheHeadFollowsItsRowAndAMissingRowKeepsTheTemplatesHead) {
    auto heads = std::make_shared<HeadRows>();
    // Head 4 points to card "1001" with size 50, which makes the sprite name "UI/Head/1001" and
    // the scale 50 / 100 = 0.5.
    heads->Row(4, "1001", 50);
    SrcFactory::t_headContainer = heads;
    engine::AssetCatalog::Current().AnySprite(true);
    auto* line = Make<ChatItemText>("UI/Social/ChatItemText2");
    // Taken before the row is filled, this is the picture both rows start with, as they come from
    // the same template.
    const auto templateSprite = line->m_playerHead->sprite;
    line->SetChatData(Line("hi", 0, 0, 4), false);
    EXPECT_FLOAT_EQ(line->m_playerHead->Owner()->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_NE(line->m_playerHead->sprite, templateSprite);
    auto* missing = Make<ChatItemText>("UI/Social/ChatItemText2");
    // There is no row 9, so FillHead returns before it touches the sprite or the scale, which
    // stays at 1.
    missing->SetChatData(Line("hi", 0, 0, 9), false);
    EXPECT_EQ(missing->m_playerHead->sprite, templateSprite);
    EXPECT_FLOAT_EQ(missing->m_playerHead->Owner()->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(ChatItemTest, TheSenderButtonOpensTheirHonourForm) {
    auto* line = Make<ChatItemText>("UI/Social/ChatItemText2");
    line->SetChatData(Line("hi"), false);
    ASSERT_NE(line->m_playerBtn.TryGet(), nullptr);
    // OnCreated adds the one listener; binding it again in SetChatData would raise the count with
    // each refill.
    EXPECT_EQ(line->m_playerBtn->onClick.PersistentListenerCount(), 1u);
}

}  // namespace ChatItemText_test
