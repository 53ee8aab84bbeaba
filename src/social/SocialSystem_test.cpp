/*
 * Checks the chat side of SocialSystem: sending with cool-downs, filing received lines by channel,
 * login history, paging back, trimming and reset. Live lines enter through OnReceiveChatMsg, the
 * login history through OnFriendChatHistory and older pages through OnReadMoreChatMsg. LastChatID
 * links them: login and each page with lines set it, and RequestHistoryChats asks from it. Many
 * tests are one long script on a single system, so a later expectation can depend on earlier
 * steps.
 */
#include "social/SocialSystem.h"

#include <gtest/gtest.h>

#include "social/WordFilter.h"
#include "support/TableFileWriter.h"
#include "support/social/SocialTestFixture.h"

namespace SocialSystem_test {

using socialtest::kSelf;
using socialtest::Line;
using socialtest::Live;
using Chat = SocialSystem::ChatTypeEnum;

class SocialSystemChatTest : public socialtest::SocialTest {
protected:
    // The argument types A are written out by the caller, because they cannot be deduced from a
    // lambda; F is deduced. They have to fit the arguments the event is broadcast with.
    template <class... A, class F>
    void On(UIEventDefine id, F f) {
        EventManager::Instance().RegisterEventHandle(id, Callback<A...>(std::move(f)));
    }
    // Returns the keys in the map's walking order, so comparing the result checks the order as
    // well as the content.
    std::vector<std::int64_t> Ids(const SocialSystem::ChatMap& map) {
        std::vector<std::int64_t> ids;
        for (const auto& pair : map) ids.push_back(pair.Key);
        return ids;
    }
};

// One send attempt in a script. The times are steps, not totals: the moves before earlier attempts
// add up.
struct CoolDownStep {
    Chat channel;
    std::int64_t target;
    float stepBefore;  // seconds the clock moves before the send
    bool accepted;
    const char* tip;   // "" for none
};

// In the World script the attempts fall at 0, 1 and 2 s. The one at 1 s is refused and the one at
// 2 s accepted, so a refused attempt does not restart the wait, and exactly 2 s is enough. The
// Private script does the same at 0, 3 and 5 s.
TEST_F(SocialSystemChatTest, CoolDownsPerChannel) {
    const std::vector<std::vector<CoolDownStep>> scripts = {
        // World: 2 s.
        {{Chat::ChatType_World, 0, 0, true, ""}, {Chat::ChatType_World, 0, 1, false, "brul_聊天冷却中"},
         {Chat::ChatType_World, 0, 1, true, ""}},
        // Private: 5 s.
        {{Chat::ChatType_Private, 7, 0, true, ""}, {Chat::ChatType_Private, 7, 3, false, "brul_聊天冷却中"},
         {Chat::ChatType_Private, 7, 2, true, ""}},
        // The channels do not delay each other.
        {{Chat::ChatType_World, 0, 0, true, ""}, {Chat::ChatType_Private, 7, 0, true, ""},
         {Chat::ChatType_World, 0, 0, false, "brul_聊天冷却中"}, {Chat::ChatType_Private, 7, 0, false, "brul_聊天冷却中"}},
        // No partner: refused without arming the cool-down.
        {{Chat::ChatType_Private, 0, 0, false, "brul_请选择你要私聊的玩家"}, {Chat::ChatType_Private, 7, 0, true, ""}},
        // Guild and battle lines go back to back.
        {{Chat::ChatType_Guild, 0, 0, true, ""}, {Chat::ChatType_Guild, 0, 0, true, ""}, {Chat::ChatType_PVP, 9, 0, true, ""},
         {Chat::ChatType_PVP, 9, 0, true, ""}},
    };
    for (std::size_t s = 0; s < scripts.size(); ++s) {
        // A new system for each script, so that no cool-down carries over from the one before.
        SocialSystem fresh;
        std::size_t sends = 0;
        sent.clear();
        for (std::size_t i = 0; i < scripts[s].size(); ++i) {
            const auto& step = scripts[s][i];
            // The clock moves by hand through Update, so the test needs no real waiting.
            fresh.Update(step.stepBefore);
            tips->tips.clear();
            EXPECT_EQ(fresh.SendChatMsg(step.channel, step.target, "hi"), step.accepted) << s << "/" << i;
            if (step.accepted) ++sends;
            // An empty tip stands for no tip at all, so it has to become an empty list and not a
            // list holding one empty string.
            EXPECT_EQ(tips->tips, std::string(step.tip).empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{step.tip})
                << s << "/" << i;
        }
        // Refused attempts must not leave a request behind, so the requests match the accepted
        // attempts in number.
        EXPECT_EQ(sent.size(), sends) << s;
    }
}

TEST_F(SocialSystemChatTest, SendStarsSurrogatesAndFilesNothing) {
    bool shown = false;
    On<std::shared_ptr<ClientChatInfo>>(UIEventDefine::UISocialReceiveWorldMsg, [&](std::shared_ptr<ClientChatInfo>) { shown = true; });
    EXPECT_TRUE(system.SendChatMsg(Chat::ChatType_World, 0, "a😀b"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 131201);
    // The emoji takes two UTF-16 units, and each is replaced by its own asterisk.
    EXPECT_EQ(sent[0].content, "a**b");
    EXPECT_EQ(sent[0].chatType, 1);
    EXPECT_EQ(system.GetworldChatHistory().Count(), 0);
    EXPECT_FALSE(shown);

    // Five seconds is more than the 2 s World cool-down, so the refusal that follows is due to the
    // empty text. It gives no tip.
    system.Update(5);
    EXPECT_FALSE(system.SendChatMsg(Chat::ChatType_World, 0, ""));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(tips->tips.empty());
}

TEST_F(SocialSystemChatTest, ReceivedLinesByChannel) {
    engine::test::TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_sensitiveWords",
                                 nlohmann::json{{"version", 1}, {"rows", {{{"id", 1}, {"sensitiveWords", "bad"}}}}}),
              "");
    // Comes after the sample table is loaded, so that "bad" is a blocked word for the rest of the
    // test.
    WordFilter::BuildTreeOfBlockInGame();
    // The table folders made their own runtime current: its console is the one written to.
    engine::test::ConsoleCapture logs;

    std::vector<std::string> world, privateLines, guildLines, battle;
    std::int32_t friendsChanged = 0;
    On<std::shared_ptr<ClientChatInfo>>(UIEventDefine::UISocialReceiveWorldMsg,
                                        [&](std::shared_ptr<ClientChatInfo> c) { world.push_back(c->Chat()->Content()); });
    On<std::shared_ptr<ClientChatInfo>>(UIEventDefine::UISocialReceiveFriendMsg,
                                        [&](std::shared_ptr<ClientChatInfo> c) { privateLines.push_back(c->Chat()->Content()); });
    On<std::shared_ptr<ClientChatInfo>>(UIEventDefine::UIGuildChatInfo, [&](std::shared_ptr<ClientChatInfo> c) {
        // The red point is set before the line is broadcast.
        EXPECT_EQ(guild->calls, std::vector<std::string>{"6 true"});
        guildLines.push_back(c->Chat()->Content());
    });
    On<std::int64_t, std::string>(UIEventDefine::UISocialReceivePVPMsg,
                                  [&](std::int64_t who, std::string text) { battle.push_back(std::to_string(who) + ":" + text); });
    On<>(UIEventDefine::UISocialRefreshFriendInfo, [&] { ++friendsChanged; });

    // World: a held id replaces the old line and is broadcast again.
    system.OnReceiveChatMsg(Live(Line(5, Chat::ChatType_World, 7, 0, "first")));
    // Kept in a variable to check later that this very record took the place of the first one
    // under id 5, and that its text was changed in place.
    auto again = Line(5, Chat::ChatType_World, 7, 0, "bad");
    system.OnReceiveChatMsg(Live(again));
    EXPECT_EQ(world, (std::vector<std::string>{"first", "***"}));
    ASSERT_EQ(system.GetworldChatHistory().Count(), 1);
    EXPECT_EQ(system.GetworldChatHistory().Item(5), again);
    EXPECT_EQ(again->Chat()->Content(), "***");  // the record itself carries the filtered text

    // Private from a stranger: filed, unread, one temporary friend; a second line adds no second one.
    system.OnReceiveChatMsg(Live(Line(10, Chat::ChatType_Private, 7, kSelf, "hello", 0, 0)));
    // The last two arguments of Line are the time and the read flag; 0 for the flag makes the line
    // count as unread.
    system.OnReceiveChatMsg(Live(Line(11, Chat::ChatType_Private, 7, kSelf, "again", 0, 0)));
    EXPECT_TRUE(system.isHaveUnread(7));
    EXPECT_EQ(system.GetTempFriendList().size(), 1u);
    // The refresh came from the first line, which added the temporary friend. The second line
    // found that friend there and caused none.
    EXPECT_EQ(friendsChanged, 1);
    EXPECT_EQ(redPoints, (std::vector<bool>{true, true}));
    // This player's own line: filed under the partner, neither unread nor a temporary friend.
    system.OnReceiveChatMsg(Live(Line(12, Chat::ChatType_Private, kSelf, 8, "mine", 0, 0)));
    EXPECT_FALSE(system.isHaveUnread(8));
    EXPECT_EQ(system.GetTempFriendList().size(), 1u);
    // Sender and partner differ here: the player sent the line, yet it is looked up under the
    // receiver, 8.
    EXPECT_EQ(system.GetFriendChatList(8).size(), 1u);
    EXPECT_EQ(privateLines, (std::vector<std::string>{"hello", "again", "mine"}));
    // A line marked read after the unread ones clears the state.
    system.OnReceiveChatMsg(Live(Line(13, Chat::ChatType_Private, 7, kSelf, "read", 0, 1)));
    EXPECT_FALSE(system.isHaveUnread(7));

    // Guild: not stored, red point 6, then 200179.
    system.OnReceiveChatMsg(Live(Line(20, Chat::ChatType_Guild, 7, 0, ",bad,")));
    // The commas stay, so the filter replaces the blocked word and not the whole text.
    EXPECT_EQ(guildLines, std::vector<std::string>{",***,"});
    EXPECT_EQ(system.GetGuildChatHistory().Count(), 0);

    // Battle: the sender and the filtered text.
    system.OnReceiveChatMsg(Live(Line(30, Chat::ChatType_PVP, 9, 0, "bad")));
    EXPECT_EQ(battle, std::vector<std::string>{"9:***"});

    // Unknown channel: ignored; records without their line or face: logged and dropped.
    system.OnReceiveChatMsg(Live(Line(40, static_cast<Chat>(9), 7, 0, "x")));
    // Has its line but no sender. The empty record two lines further on has neither, and both must
    // be dropped without a crash.
    auto faceless = Line(41, Chat::ChatType_World, 7, 0, "x");
    faceless->ShowInfo(nullptr);
    system.OnReceiveChatMsg(Live(faceless));
    system.OnReceiveChatMsg(Live(std::make_shared<ClientChatInfo>()));
    // Still the two broadcasts from id 5, so none of the last three records got through.
    EXPECT_EQ(world.size(), 2u);
    EXPECT_EQ(system.GetworldChatHistory().Count(), 1);
    EXPECT_TRUE(logs.Contains("OnReceiveChatMsg: chat record without its line or sender"));
}

TEST_F(SocialSystemChatTest, LoginHistory) {
    auto history = std::make_shared<ResChatsMessage>();
    // Ids 50 and 40 are out of order on purpose, and two guild lines share the time 1000, to show
    // what the handler takes from the order of the message.
    history->Chats({Line(50, Chat::ChatType_World, 7, 0, "w1"), Line(40, Chat::ChatType_World, 7, 0, "w2"),
                    Line(60, Chat::ChatType_Guild, 7, 0, "g1", 1000), Line(61, Chat::ChatType_Guild, 8, 0, "g2", 1000),
                    Line(62, Chat::ChatType_Guild, 8, 0, "g3", 1001), Line(70, Chat::ChatType_PVP, 7, 0, "skip")});
    std::int32_t worldEvents = 0;
    On<std::shared_ptr<ClientChatInfo>>(UIEventDefine::UISocialReceiveWorldMsg, [&](std::shared_ptr<ClientChatInfo>) { ++worldEvents; });
    system.OnFriendChatHistory(history);
    // The first World line of the message sets the anchor, not the smallest id: 50, although 40
    // follows.
    EXPECT_EQ(system.LastChatID, 50);
    EXPECT_EQ(Ids(system.GetworldChatHistory()), (std::vector<std::int64_t>{50, 40}));
    // Lines from the login history are filed without a World event for each one.
    EXPECT_EQ(worldEvents, 0);
    EXPECT_EQ(Ids(system.GetGuildChatHistory()), (std::vector<std::int64_t>{60, 61, 62}));
    // Three guild lines but two distinct times. Each time keeps its first line, so 1000 leads to
    // 60 and not to 61.
    EXPECT_EQ(system.GuildTimeHistory().Count(), 2);
    EXPECT_EQ(system.GuildTimeHistory().Item(1000)->Chat()->ChatId(), 60);
    EXPECT_EQ(system.ChatTimeList, (std::vector<std::int32_t>{1000, 1001}));
    // Nobody unread: no red point.
    EXPECT_TRUE(redPoints.empty());
}

// One login with a single private line; read is the read flag of that line, and shown tells
// whether a red point is expected.
struct RedPointCase {
    bool lobby;
    bool visible;
    std::int32_t read;
    bool shown;
};

// The first case meets all conditions. Each of the others changes one of them: the social window
// is visible, the line is read, or there is no lobby.
TEST_F(SocialSystemChatTest, LoginHistoryRedPointOnlyWhenHiddenAndUnread) {
    const std::vector<RedPointCase> cases = {
        {true, false, 0, true}, {true, true, 0, false}, {true, false, 1, false}, {false, false, 0, false}};
    for (const auto& c : cases) {
        // A new system for each case, since unread state left from an earlier one would blur the
        // result.
        SocialSystem fresh;
        lobbyExists = c.lobby;
        socialVisible = c.visible;
        redPoints.clear();
        auto history = std::make_shared<ResChatsMessage>();
        history->Chats({Line(1, Chat::ChatType_Private, 7, kSelf, "p", 0, c.read)});
        fresh.OnFriendChatHistory(history);
        EXPECT_EQ(!redPoints.empty(), c.shown) << c.lobby << c.visible << c.read;
    }
}

// Walks back through the World history: login sets the anchor to 100, then pages of 20, 19 and 0
// lines arrive. A full page allows another request, a shorter one ends the paging.
TEST_F(SocialSystemChatTest, ReadMorePaging) {
    auto history = std::make_shared<ResChatsMessage>();
    history->Chats({Line(100, Chat::ChatType_World, 7, 0, "w")});
    system.OnFriendChatHistory(history);

    system.RequestHistoryChats();
    system.RequestHistoryChats();  // the same anchor is asked for once
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 131203);
    EXPECT_EQ(sent[0].chatId, 100);
    EXPECT_EQ(sent[0].chatNum, 20);
    EXPECT_EQ(sent[0].chatType, 1);
    // The repeated request opens no second overlay either.
    EXPECT_EQ(tips->overlay, std::vector<std::string>{"begin 3"});

    std::vector<std::size_t> pages;
    On<std::shared_ptr<std::vector<std::shared_ptr<ClientChatInfo>>>>(
        UIEventDefine::UISocialReceiveMoreWorldMsg,
        [&](std::shared_ptr<std::vector<std::shared_ptr<ClientChatInfo>>> lines) { pages.push_back(lines->size()); });
    // Builds a page with rising ids, so firstId is the smallest one and becomes the next anchor:
    // reply(60, 20) holds ids 60 to 79.
    auto reply = [](std::int64_t firstId, std::int32_t count) {
        auto m = std::make_shared<ResReadMoreChatsMessage>();
        std::vector<std::shared_ptr<ClientChatInfo>> lines;
        for (std::int32_t i = 0; i < count; ++i) lines.push_back(Line(firstId + i, Chat::ChatType_World, 7, 0, "old"));
        m->Chats(std::move(lines));
        return m;
    };
    system.OnReadMoreChatMsg(reply(60, 20));
    EXPECT_TRUE(system.CanRequest);
    EXPECT_EQ(system.LastChatID, 60);
    // Older pages are put in front and the live history stays last, so walking the list goes from
    // old to new.
    ASSERT_EQ(system.GetWorldAllChatHistory().size(), 2u);
    EXPECT_EQ(system.GetWorldAllChatHistory().front()->Count(), 20);
    // Compares addresses: the last entry is the live map itself and not a copy, so lines received
    // later show up there too.
    EXPECT_EQ(system.GetWorldAllChatHistory().back().get(), &system.GetworldChatHistory());
    // The anchor has moved from 100 to 60, so this is not taken for a repeat and goes out.
    system.RequestHistoryChats();
    EXPECT_EQ(sent.size(), 2u);

    // One line short of the 20 asked for, which marks the end of the history; the request after it
    // is not sent.
    system.OnReadMoreChatMsg(reply(30, 19));
    EXPECT_FALSE(system.CanRequest);
    system.RequestHistoryChats();
    EXPECT_EQ(sent.size(), 2u);

    // An empty page has no first line, so the anchor stays at 30. The page is still filed and
    // broadcast: three pages and the live map make four entries.
    system.OnReadMoreChatMsg(reply(0, 0));
    EXPECT_FALSE(system.CanRequest);
    EXPECT_EQ(system.LastChatID, 30);
    EXPECT_EQ(system.GetWorldAllChatHistory().size(), 4u);
    EXPECT_EQ(system.GetWorldAllChatHistory().front()->Count(), 0);
    EXPECT_EQ(pages, (std::vector<std::size_t>{20, 19, 0}));
    // Two requests went out but three replies came in. Each reply closes the overlay, even the
    // last one, which had no request before it.
    EXPECT_EQ(tips->overlay, (std::vector<std::string>{"begin 3", "end", "begin 3", "end", "end"}));
}

TEST_F(SocialSystemChatTest, ClearWorldMessKeepsTheLast31SortedById) {
    // 45 lines filed with falling ids, so the kept ones must be re-sorted.
    for (std::int64_t i = 0; i < 45; ++i) system.OnReceiveChatMsg(Live(Line(1000 - i, Chat::ChatType_World, 7, 0, "w")));
    // An empty page adds an entry and turns CanRequest off, so the checks after the clearing show
    // that both are put back.
    system.OnReadMoreChatMsg(std::make_shared<ResReadMoreChatsMessage>());
    system.ClearWorldMess();
    std::vector<std::int64_t> expected;
    // The ids run from 1000 down to 956. The last 31 filed are 986 to 956, and they are expected
    // in rising order.
    for (std::int64_t id = 1000 - 44; id <= 1000 - 14; ++id) expected.push_back(id);
    EXPECT_EQ(Ids(system.GetworldChatHistory()), expected);
    // The smallest kept id becomes the anchor, so paging goes on from just before the lines that
    // remain.
    EXPECT_EQ(system.LastChatID, 1000 - 44);
    EXPECT_EQ(system.GetWorldAllChatHistory().size(), 1u);
    EXPECT_TRUE(system.CanRequest);
    EXPECT_EQ(system.lastSendChatID, 0);
}

TEST_F(SocialSystemChatTest, A31stPrivateLineDropsTheSmallestId) {
    // Three mixed ids and the 27 of the next loop make exactly 30 lines, the most that are kept
    // for one partner.
    for (std::int64_t id : {50, 10, 40}) system.OnReceiveChatMsg(Live(Line(id, Chat::ChatType_Private, 7, kSelf, "x")));
    for (std::int64_t id = 100; id < 127; ++id) system.OnReceiveChatMsg(Live(Line(id, Chat::ChatType_Private, 7, kSelf, "x")));
    ASSERT_EQ(system.GetFriendChatList(7).size(), 30u);
    system.OnReceiveChatMsg(Live(Line(200, Chat::ChatType_Private, 7, kSelf, "x")));
    const auto list = system.GetFriendChatList(7);
    ASSERT_EQ(list.size(), 30u);
    // Id 10 was filed second, after 50, so the line to drop is chosen by its id and not by its
    // age.
    EXPECT_FALSE(system.m_friendChatHistory.ContainsKey(10));
    // The new entry takes the slot the trim freed: second, where id 10 was.
    EXPECT_EQ(list[1]->Chat()->ChatId(), 200);
    // 50 is still first although 40 is smaller: the list follows the map's slots and is not sorted
    // by id.
    EXPECT_EQ(list[0]->Chat()->ChatId(), 50);
}

TEST_F(SocialSystemChatTest, ReadMarksAndInitData) {
    ChatInfo newest;
    newest.ChatId(12);
    system.SendReadChat(7, newest);  // not unread: nothing
    EXPECT_TRUE(sent.empty());
    system.OnReceiveChatMsg(Live(Line(12, Chat::ChatType_Private, 7, kSelf, "x")));
    // Has id 0. Partner 7 is unread by now, so it is the missing id alone that holds the request
    // back.
    ChatInfo none;
    system.SendReadChat(7, none);  // id 0: nothing
    EXPECT_TRUE(sent.empty());
    system.SendReadChat(7, newest);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 131202);
    EXPECT_EQ(sent[0].senderId, 7);
    EXPECT_EQ(sent[0].chatId, 12);
    // The unread state goes as soon as the request is sent, without waiting for a reply.
    EXPECT_FALSE(system.isHaveUnread());

    auto history = std::make_shared<ResChatsMessage>();
    // This line and the steps up to InitData fill each store once: World, guild, private with a
    // temporary friend, and the World cool-down.
    history->Chats({Line(90, Chat::ChatType_World, 7, 0, "w"), Line(91, Chat::ChatType_Guild, 7, 0, "g", 5)});
    system.OnFriendChatHistory(history);
    system.OnReceiveChatMsg(Live(Line(13, Chat::ChatType_Private, 8, kSelf, "x")));
    ASSERT_TRUE(system.SendChatMsg(Chat::ChatType_World, 0, "w"));
    // Drops the World and private lines, the temporary friends and the unread state. The guild
    // history, LastChatID and the running cool-down are expected to stay.
    system.InitData();
    EXPECT_EQ(system.GetworldChatHistory().Count(), 0);
    EXPECT_TRUE(system.GetFriendChatList(8).empty());
    EXPECT_TRUE(system.GetTempFriendList().empty());
    EXPECT_FALSE(system.isHaveUnread());
    EXPECT_EQ(system.GetGuildChatHistory().Count(), 1);
    EXPECT_EQ(system.LastChatID, 90);
    EXPECT_FALSE(system.SendChatMsg(Chat::ChatType_World, 0, "w"));  // the cool-down survives
    // Guild lines have a clearing call of their own, which also empties the list of times.
    system.ClearGuildMess();
    EXPECT_EQ(system.GetGuildChatHistory().Count(), 0);
    EXPECT_TRUE(system.ChatTimeList.empty());
}

}  // namespace SocialSystem_test
