/*
 * Checks the friend requests, the reply handlers and the friend sort order. Tests put friends
 * straight into FriendMap or hand reply messages to the system, then compare the map with the
 * requests, boxes, tips, marks and events that were recorded. Several tests carry state from step
 * to step, so the order of their calls matters.
 */
#include <gtest/gtest.h>

#include "social/FriendSortFunc.h"
#include "support/social/SocialTestFixture.h"

namespace SocialSystemFriends_test {

using socialtest::Friend;
using socialtest::kSelf;
using socialtest::Line;
using socialtest::Live;

class SocialSystemFriendsTest : public socialtest::SocialTest {
protected:
    // Writes to the map directly and bypasses the reply handlers, so the setup causes no tip, mark
    // or refresh event. An id used twice replaces the first friend.
    void Befriend(std::int64_t id, const std::string& name, std::int32_t level = 1, std::int32_t online = 1) {
        Player::PlayerData->FriendMap[id] = Friend(id, name, level, online);
    }
    std::shared_ptr<ResAddFriendMessage> AddReply(std::int32_t reason, std::shared_ptr<FriendInfo> f) {
        auto m = std::make_shared<ResAddFriendMessage>();
        m->Reason(reason);
        m->Friend(std::move(f));
        return m;
    }
};

struct ByNameCase {
    std::string name;
    std::string box;  // "" when the request is sent
};

// "Bob" and the empty name match friends, "me" is the player's own name, and "bob" differs from
// "Bob" in case, so it passes the checks and is sent.
TEST_F(SocialSystemFriendsTest, AddByNameChecksInOrder) {
    Befriend(5, "Bob");
    Befriend(6, "");  // a friend with an empty name: the friend check comes before the empty check
    const std::vector<ByNameCase> cases = {
        {"Bob", "brul_提示|brul_对方已经是你好友了|warning|1"},
        {"", "brul_提示|brul_对方已经是你好友了|warning|1"},
        {"me", "brul_提示|brul_不能添加自己为好友|warning|1"},
        {"bob", ""},
    };
    for (const auto& c : cases) {
        // The recorders pile up over calls, so both are emptied before each case.
        boxes->boxes.clear();
        sent.clear();
        system.AddFriendByName(c.name);
        if (c.box.empty()) {
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(sent[0].id, 130202);
            EXPECT_EQ(sent[0].friendName, c.name);
            EXPECT_TRUE(boxes->boxes.empty());
        } else {
            EXPECT_TRUE(sent.empty()) << c.name;
            EXPECT_EQ(boxes->boxes, std::vector<std::string>{c.box}) << c.name;
        }
    }
    // With friend 6 gone nobody matches the empty name, so the same input now gets as far as the
    // empty check.
    Player::PlayerData->FriendMap.Remove(6);
    boxes->boxes.clear();
    system.AddFriendByName("");
    EXPECT_EQ(boxes->boxes, std::vector<std::string>{"brul_提示|brul_请输入你要添加的好友名称|warning|1"});
}

TEST_F(SocialSystemFriendsTest, AddByAccount) {
    Befriend(5, "Bob");
    system.AddFriendByAccount(5);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(boxes->boxes.size(), 1u);
    system.AddFriendByAccount(9);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 130201);
    EXPECT_EQ(sent[0].friendId, 9);
}

// 9 and -2 lie above and below the word table, so their keys end in the number itself.
TEST_F(SocialSystemFriendsTest, AddResultCodes) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {1, "brul_添加好友提示_不能添加自己"}, {2, "brul_添加好友提示_已是好友"}, {3, "brul_添加好友提示_好友已满"},
        {4, "brul_添加好友提示_找不到该玩家"}, {5, "brul_添加好友提示_名字错误"},   {9, "brul_添加好友提示_9"},
        {-2, "brul_添加好友提示_-2"},
    };
    for (const auto& [code, key] : cases) {
        tips->tips.clear();
        console->Clear();
        // A friend record is attached although the code reports a failure, to show that the reason
        // alone decides and nothing is filed.
        system.OnAddFriendResult(AddReply(code, Friend(9, "x")));
        EXPECT_EQ(tips->tips, std::vector<std::string>{key}) << code;
        EXPECT_TRUE(Logged("OnAddFriendResult error = " + std::to_string(code))) << code;
        EXPECT_EQ(Player::PlayerData->FriendMap.Count(), 0) << code;
    }
    EXPECT_TRUE(sdk->marks.empty());
}

TEST_F(SocialSystemFriendsTest, SuccessFilesTheFriendRemovesTheTemporaryOneAndMarksCounts) {
    // A private line from account 9, who is no friend, is what creates the temporary friend.
    system.OnReceiveChatMsg(Live(Line(1, SocialSystem::ChatTypeEnum::ChatType_Private, 9, kSelf, "hi")));
    ASSERT_NE(system.FindTempFriend(9), nullptr);
    std::int32_t refreshed = 0;
    // Registered after the chat line, which itself causes a refresh when it adds a temporary
    // friend; the count below therefore belongs to the reply alone.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISocialRefreshFriendInfo, Callback<>([&] { ++refreshed; }));

    // The pointer is kept so that the checks compare identity: the very same record must be in the
    // map.
    auto first = Friend(9, "nine");
    system.OnAddFriendResult(AddReply(0, first));
    EXPECT_EQ(system.FindFriend(9), first);
    EXPECT_EQ(system.FindTempFriend(9), nullptr);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(tips->tips, std::vector<std::string>{"brul_添加好友成功"});
    // An existing entry is not replaced.
    system.OnAddFriendResult(AddReply(0, Friend(9, "other")));
    EXPECT_EQ(system.FindFriend(9), first);

    // These three replies take the count from 1 to 2, 3 and 4.
    system.OnAddFriendResult(AddReply(0, Friend(10, "ten")));
    system.OnAddFriendResult(AddReply(0, Friend(11, "eleven")));
    system.OnAddFriendResult(AddReply(0, Friend(12, "twelve")));
    // 1 friend: 14 (twice: the repeat still counts one friend); 3 friends: 15; 4: nothing.
    EXPECT_EQ(sdk->marks, (std::vector<std::int32_t>{14, 14, 15}));
}

TEST_F(SocialSystemFriendsTest, ListRepliesChangesAndDeletes) {
    Befriend(1, "a");
    Befriend(2, "b");
    // Friend 1 is held but not listed, friend 2 is in both, friend 3 is new: one case each for
    // keeping, replacing and adding, which makes three friends.
    auto list = std::make_shared<ResFriendsMessage>();
    auto fresh = Friend(2, "b2");
    list->Friends({fresh, Friend(3, "c")});
    std::vector<std::string> events;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISocialRefreshFriendInfo, Callback<>([&] { events.push_back("refresh"); }));
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISocialDelFriend, Callback<>([&] { events.push_back("deleted"); }));
    system.OnFriendInfo(list);
    // A shorter list removes no one.
    EXPECT_EQ(system.GetFriendList().size(), 3u);
    EXPECT_EQ(system.FindFriend(2), fresh);
    EXPECT_EQ(system.FindFriendByName("c")->FriendId(), 3);
    EXPECT_EQ(events, std::vector<std::string>{"refresh"});

    auto change = std::make_shared<ResFriendInfoMessage>();
    change->Friend(Friend(4, "d"));
    system.OnFriendInfoChange(change);
    EXPECT_NE(system.FindFriend(4), nullptr);

    // The change reply above also broadcast a refresh, so the record is emptied before the delete.
    events.clear();
    auto del = std::make_shared<ResDelFriendMessage>();
    del->FriendId(1);
    del->Reason(7);
    system.OnDelFriend(del);
    EXPECT_EQ(system.FindFriend(1), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"refresh", "deleted"}));
    // One tip for the whole test so far: the list and change replies show none.
    EXPECT_EQ(tips->tips, std::vector<std::string>{"brul_删除好友成功"});

    // This just sends the request. Friend 3 is still in the list checked below, since no reply has
    // been handled.
    system.DelFriend(3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 130203);
    EXPECT_EQ(sent[0].friendId, 3);
    // The list walks the map in its slot order.
    std::vector<std::int64_t> ids;
    for (const auto& f : system.GetFriendList()) ids.push_back(f->FriendId());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 4}));
}

using FriendSortFuncTest = SocialSystemFriendsTest;

// Expected order: temporary friends, then unread ones, then online before offline, with the higher
// level first among online friends.
TEST_F(FriendSortFuncTest, OrderOfFriendsAndTemporaryFriends) {
    Befriend(1, "online high", 30, 1);
    Befriend(2, "online low", 10, 1);
    // The highest level of all but offline, so it shows that being online outweighs level.
    Befriend(3, "offline", 50, 0);
    Befriend(4, "unread offline", 1, 0);
    // Friend 4 has the lowest level and is offline; the unread state alone lifts it above the
    // online friends.
    system.UpdateUnreadState(4, true);
    // Put in neither the map nor the temporary list, and still expected first.
    auto temp = Friend(9, "temp offline", 1, 0);
    const FriendSortFunc sort(system);
    struct Case {
        std::shared_ptr<FriendInfo> x, y;
        int sign;
    };
    const auto f = [&](std::int64_t id) { return system.FindFriend(id); };
    // Each pair is also tried in reverse where order matters. Null sorts before a friend, and two
    // nulls are equal.
    const std::vector<Case> cases = {
        {temp, f(1), -1}, {f(1), temp, 1},  {f(4), f(1), -1}, {f(1), f(3), -1},
        {f(1), f(2), -1}, {f(2), f(1), 1},  {f(1), f(1), 0},  {nullptr, f(1), -1},
        {f(1), nullptr, 1}, {nullptr, nullptr, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int got = sort.Compare(cases[i].x, cases[i].y);
        // Reduces the result to -1, 0 or 1, so that a difference of 20 passes as well as 1: the
        // direction counts, not the size.
        EXPECT_EQ((got > 0) - (got < 0), cases[i].sign) << i;
    }
    std::vector<std::shared_ptr<FriendInfo>> list = {f(3), f(2), temp, f(1), f(4)};
    FriendSortFunc::Sort(system, list);
    std::vector<std::int64_t> ids;
    for (const auto& e : list) ids.push_back(e->FriendId());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{9, 4, 1, 2, 3}));
}

}  // namespace SocialSystemFriends_test
