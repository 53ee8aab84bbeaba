/*
 * Exercises the invitation form, its groups and its picture items through the real friend page,
 * with a recording platform hook in place of network requests to the platform. A test opens the
 * page, delivers a friend list by hand, runs frames and then reads the object tree. Snaps are
 * imitated by placing the strip and calling the centring component's action directly. The picture
 * tests skip the form, create single items and let them download from a local HTTP server, so they
 * wait on real threads while frames run.
 */
#include "social/screens/UIFBFriendListForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/assets/AssetTypes.h"
#include "engine/runtime/App.h"
#include "support/social/screens/SocialScreensTestFixture.h"
#include "social/screens/UIFBFriendGroup.h"
#include "social/screens/UIFBFriendItemForm.h"
#include "support/HttpTestServer.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UUICenterOnChild.h"
#include "support/hooks/RecordingSdkHooks.h"

namespace UIFBFriendListForm_thread_test {

using namespace std::chrono_literals;

// The hook's own friend state, with the platform requests recorded instead of sent.
class RecordingSdk : public RecordingSdkHooks {
public:
    // Counts the request and answers nothing; the test supplies the answer through
    // RefresFBFriendList, so it controls when the form appears.
    void GetFBFriends() override { ++asked; }
    void InviteFBFriend(const std::vector<std::string>& userIds) override { invited.push_back(userIds); }
    int asked = 0;
    std::vector<std::vector<std::string>> invited;
};

// Builds friends numbered from 1, so FBList(2) gives u1/N1 and u2/N2 and an expected name reveals
// its page. Without an address the picture text is not valid JSON, so no download starts.
std::vector<FBFriendInfo> FBList(int n, const std::string& pictureUrl = "") {
    std::vector<FBFriendInfo> list;
    for (int i = 1; i <= n; ++i) {
        const std::string picture = pictureUrl.empty() ? "not json" : R"({"data":{"url":")" + pictureUrl + R"("}})";
        list.push_back({"u" + std::to_string(i), "N" + std::to_string(i), picture});
    }
    return list;
}

class UIFBFriendTest : public socialscreenstest::SocialScreensTest {
protected:
    void SetUp() override {
        SocialScreensTest::SetUp();
        // Class-level item state outlasts a single test, so it is reset before each one.
        UIFBFriendItemForm::ResetStatics();
        // The friend page looks up the platform through AppHook when it starts and when the button
        // is pressed, so the recorder has to be installed before a page opens.
        AppHook<SdkHooks>::Set(sdk);
    }

    // The friend page's invitation button, then the platform's answer with `count` friends.
    UIFBFriendListForm& OpenWith(int count) {
        Open().ShowChatPage(socialscreenstest::Page::SocialPageFriend);
        Frames(1);
        Friends().onOpenFBFriends();
        // Expects exactly one request, which is why tests that open the form in a loop set the
        // counter back to 0 after each case.
        EXPECT_EQ(sdk->asked, 1);
        // The callback that creates the form was registered by onOpenFBFriends above; in the
        // opposite order this answer would find no listener and m_FBForm would stay empty.
        sdk->RefresFBFriendList(FBList(count));
        UIFBFriendListForm* form = Friends().m_FBForm.TryGet();
        EXPECT_NE(form, nullptr);
        // Group setup is spread over frames, so sizes and item names are read only after a few
        // have run.
        Frames(3);
        return *form;
    }
    // Reads the order from the transform tree, because recycling shows up as a change of sibling
    // order.
    static std::vector<UIFBFriendGroup*> Children(UIFBFriendListForm& form) {
        std::vector<UIFBFriendGroup*> out;
        engine::Transform* content = form.ContentTran.TryGet();
        for (int i = 0; i < content->ChildCount(); ++i) out.push_back(content->GetChild(i)->Owner()->GetComponent<UIFBFriendGroup>());
        return out;
    }
    static std::vector<std::string> ShownNames(UIFBFriendGroup& group) {
        std::vector<std::string> names;
        for (const auto& item : group.FBFriendItemList) {
            // Unused items of a partly filled page are inactive: with 12 friends the second group
            // reports 4 names, not 8.
            if (item->Owner()->ActiveSelf()) names.push_back(item->NameText->GetText());
        }
        return names;
    }
    static std::string PageText(UIFBFriendListForm& form) { return form.PageText->GetText(); }
    // A drag that snapped to group `k`, with the strip left at x = `a` and the scroll bar at `bar`.
    void Snap(UIFBFriendListForm& form, int k, float a, float bar) {
        form.ScrollRectTran->SetAnchoredPosition({a, form.ScrollRectTran->AnchoredPosition().y});
        form.srollBar->SetValue(bar);
        UUICenterOnChild* center = form.centerOnChild.TryGet();
        // The index is stored before the action runs, so that the component and the argument agree
        // on the snapped group.
        center->SetCurrentPageIndex(k);
        ASSERT_TRUE(static_cast<bool>(center->action)) << "the form runs after each snap";
        center->action(k);
    }
    // Waits for work done on other threads. Each round runs one frame and sleeps 1 ms, so a
    // condition that is not met gives up after at least four seconds instead of hanging the test.
    bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000; ++i) {
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
};

TEST_F(UIFBFriendTest, GroupsAndPageTextFollowTheFriendCount) {
    const struct {
        int friends;
        std::vector<std::size_t> itemsPerShownGroup;
        // Pages hold eight: 12 friends fill one group and half of the next and read "1/2", while
        // 40 need five pages although only four groups exist to show them.
        const char* pageText;
    } cases[] = {{3, {3}, "1/1"}, {8, {8}, "1/1"}, {12, {8, 4}, "1/2"}, {40, {8, 8, 8, 8}, "1/5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friends);
        UIFBFriendListForm& form = OpenWith(c.friends);
        std::vector<std::size_t> items;
        for (UIFBFriendGroup* g : Children(form)) {
            // Groups without friends stay in the tree but are inactive; 3 friends leave one of the
            // four shown.
            if (g->Owner()->ActiveSelf()) items.push_back(ShownNames(*g).size());
        }
        EXPECT_EQ(items, c.itemsPerShownGroup);
        EXPECT_EQ(PageText(form), c.pageText);
        EXPECT_EQ(Children(form).size(), 4u) << "only four groups whatever the count";
        engine::SceneObject::Destroy(Friends().m_FBForm->Owner());
        // With the reference emptied, the next answer builds a new form instead of showing the old
        // one again, so no case inherits paging state.
        Friends().m_FBForm = {};
        sdk->asked = 0;
        lobby->ShowSocialUI(false);
        Frames(1);
    }
}

TEST_F(UIFBFriendTest, TheSocialNetworkChannelShowsTheButtonThatOpensTheFormOnce) {
    // Has to be set before the page opens, since the page reads the channel in OnStarted to decide
    // whether the button shows.
    sdk->facebookChannel = true;
    Open().ShowChatPage(socialscreenstest::Page::SocialPageFriend);
    Frames(1);
    ASSERT_TRUE(Friends().m_fbFriendsBtn->Owner()->ActiveSelf());
    Friends().m_fbFriendsBtn->onClick.Invoke();
    Friends().m_fbFriendsBtn->onClick.Invoke();
    // Both presses ask the platform, but the callback is added only while none is registered, so
    // one answer still leads to one form.
    EXPECT_EQ(sdk->asked, 2);
    sdk->RefresFBFriendList(FBList(5));
    Frames(2);
    UIFBFriendListForm* form = Friends().m_FBForm.TryGet();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(PageText(*form), "1/1");
    form->CloseBtn->onClick.Invoke();
    EXPECT_FALSE(form->Owner()->ActiveSelf());
    // The next answer shows the same form again, with the new list.
    sdk->RefresFBFriendList(FBList(9));
    Frames(2);
    // Closing only deactivated the form. The reference is still live, so the page activates the
    // same object, and 9 friends now make two pages.
    EXPECT_EQ(Friends().m_FBForm.TryGet(), form);
    EXPECT_TRUE(form->Owner()->ActiveSelf());
    EXPECT_EQ(PageText(*form), "1/2");
}

TEST_F(UIFBFriendTest, FortyFriendsRecycleTheFirstGroupAtTheRightEndAndBackAtTheLeft) {
    UIFBFriendListForm& form = OpenWith(40);
    // One group plus one gap: the offset that a recycled group adds to or removes from the strip.
    const float step = form.ItemWidth + form.horiGroup->spacing;
    ASSERT_GT(form.ItemWidth, 0);
    UIFBFriendGroup* first = Children(form)[0];
    Snap(form, 1, -600, 0.4f);
    Snap(form, 2, -600, 0.6f);
    EXPECT_EQ(PageText(form), "3/5");
    EXPECT_EQ(Children(form)[0], first) << "no move away from the ends";

    // Group 3 is the last of the four and page 5 is still to come, so the first group goes to the
    // back. Pages 1 to 4 cover N1 to N32, hence N33. The groups left of the view are now one
    // fewer, and the strip moves right by one step to make up for it.
    Snap(form, 3, -500, 1.0f);
    EXPECT_EQ(Children(form).back(), first) << "the first group moved behind the last";
    EXPECT_EQ(ShownNames(*first).front(), "N33") << "filled with page 5";
    EXPECT_FLOAT_EQ(form.ScrollRectTran->AnchoredPosition().x, -500 + step);
    // Holds the position from before the shift, not the corrected one.
    EXPECT_EQ(form.startPosition.x, -500);
    EXPECT_EQ(PageText(form), "4/5");

    Snap(form, 2, -600, 0.5f);
    Snap(form, 1, -600, 0.3f);
    // The mirror case: at the left end the last group returns to the front and the strip moves
    // left by one step, from 100 to 100 - step.
    Snap(form, 0, 100, 0.0f);
    EXPECT_EQ(Children(form).front(), first) << "moved to the front again";
    EXPECT_FLOAT_EQ(form.ScrollRectTran->AnchoredPosition().x, 100 - step);
    EXPECT_EQ(PageText(form), "1/5");
    EXPECT_EQ(form.tempPage, -1);
}

TEST_F(UIFBFriendTest, CheckBoxesSurviveSnapsOnlyBelowFourPages) {
    const struct {
        int friends;
        // 24 friends are three pages and fit in the groups, so the ticks stay; 32 fill four pages,
        // and there a snap clears them even though nothing had to be recycled.
        std::vector<std::string> idsAfterSnap;
    } cases[] = {{24, {"u1", "u2"}}, {32, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friends);
        UIFBFriendListForm& form = OpenWith(c.friends);
        UIFBFriendGroup* group = Children(form)[0];
        // Ticking a box enters the friend's id in the hook's list, which is what the send button
        // then passes on.
        group->FBFriendItemList[0]->SelectToggle->SetIsOn(true);
        group->FBFriendItemList[1]->SelectToggle->SetIsOn(true);
        EXPECT_EQ(sdk->FriendUserIds(), (std::vector<std::string>{"u1", "u2"}));
        form.SendBtn->onClick.Invoke();
        ASSERT_FALSE(sdk->invited.empty());
        EXPECT_EQ(sdk->invited.back(), (std::vector<std::string>{"u1", "u2"}));

        Snap(form, 1, -600, 0.5f);
        EXPECT_EQ(sdk->FriendUserIds(), c.idsAfterSnap);
        EXPECT_EQ(group->FBFriendItemList[0]->SelectToggle->isOn, !c.idsAfterSnap.empty());
        for (const std::string& id : sdk->FriendUserIds()) sdk->RemoveFriend(id);
        engine::SceneObject::Destroy(Friends().m_FBForm->Owner());
        Friends().m_FBForm = {};
        sdk->asked = 0;
        lobby->ShowSocialUI(false);
        Frames(1);
    }
}

// The hash starts at 0 and takes hash * 31 + unit for each UTF-16 unit, which is why empty text
// gives "0". It wraps as a signed 32-bit number, so a file name may begin with a minus sign. The
// surrogate pair below gives 55357 * 31 + 56832 = 1772899.
TEST(UIFBFriendCacheNameTest, TheNameIsTheSignedHashOfTheAddressUnits) {
    EXPECT_EQ(UIFBFriendItemForm::CacheName("http://127.0.0.1/a.png"), "-1157899336");
    EXPECT_EQ(UIFBFriendItemForm::CacheName(""), "0");
    // "Aa" and "BB" share a hash: 65 * 31 + 97 == 66 * 31 + 66.
    EXPECT_EQ(UIFBFriendItemForm::CacheName("Aa"), UIFBFriendItemForm::CacheName("BB"));
    // A character outside the first plane counts as its two units.
    EXPECT_EQ(UIFBFriendItemForm::CacheName("\xF0\x9F\x98\x80"), std::to_string(0xD83D * 31 + 0xDE00));
}

class UIFBFriendPictureTest : public UIFBFriendTest {
protected:
    // Creates an item straight from the group's template under the lobby canvas, so the picture
    // path runs without a form or friend list.
    UIFBFriendItemForm& Item() {
        engine::SceneObject* made = UITool::CreateObject(
            CustomResources::GetTemplateByName(UIFBFriendGroup::kItemTemplate), lobby->GameMainCanvasObj->GetTransform());
        return *made->GetComponent<UIFBFriendItemForm>();
    }
    static std::vector<std::uint8_t> Picture(int side, bool jpeg) {
        auto t = engine::Texture::Create(side, side, engine::TextureFormat::RGB24);
        return jpeg ? t->EncodeJpeg() : t->EncodePng();
    }
    static std::string Bytes(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }
    std::string CacheFile(const std::string& url) const {
        return engine::App::PersistentDataPath() + "/FBHeadCache/" + UIFBFriendItemForm::CacheName(url);
    }
    // Counts requests for one path, which tells a picture read from disk apart from one fetched
    // again.
    int Hits(const HttpTestServer& server, const std::string& path) const {
        int n = 0;
        for (const auto& p : server.RequestedPaths()) n += p == path ? 1 : 0;
        return n;
    }
};

TEST_F(UIFBFriendPictureTest, APictureIsFetchedOnceAndThenReadFromTheCache) {
    HttpTestServer server;
    server.Serve("/a.png", 200, Bytes(Picture(4, false)), "image/png");
    server.Serve("/b.jpg", 200, Bytes(Picture(6, true)), "image/jpeg");
    ASSERT_TRUE(server.Start());
    for (const char* path : {"/a.png", "/b.jpg"}) {
        SCOPED_TRACE(path);
        const std::string url = server.Url(path);
        // Each round uses a new item, so a texture seen in the second round cannot be left over
        // from the first.
        for (int opening = 0; opening < 2; ++opening) {
            UIFBFriendItemForm& item = Item();
            item.Refresh(FBList(1, url)[0]);
            EXPECT_EQ(item.HeadUrl, url);
            ASSERT_TRUE(PumpUntil([&] { return item.HeadIcon->texture != nullptr; }));
            EXPECT_GT(item.HeadIcon->texture->width, 0);
        }
        EXPECT_EQ(Hits(server, path), 1) << "the second opening reads the cache";
        std::ifstream in(CacheFile(url), std::ios::binary);
        const std::vector<std::uint8_t> cached((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GE(cached.size(), 8u);
        // Byte 1 of a PNG signature is 'P', while a JPEG has 0xD8 there; the check on /b.jpg
        // therefore proves that the picture was encoded anew before it was stored.
        EXPECT_EQ(cached[1], 'P') << "cached as PNG, whatever was served";
        EXPECT_FALSE(std::filesystem::exists(CacheFile(url) + ".part"));
    }
}

TEST_F(UIFBFriendPictureTest, AFailedOrRefusedDownloadCachesNothingAndKeepsThePreviousPicture) {
    // Puts the 5000-byte body served below over the limit without needing a large download.
    UIFBFriendItemForm::Settings().maxBytes = 4096;
    HttpTestServer server;
    server.Serve("/gone.png", 404, "no");
    server.Serve("/big.png", 200, std::string(5000, 'x'), "image/png");
    server.Serve("/junk.png", 200, "not a picture", "image/png");
    ASSERT_TRUE(server.Start());
    const struct {
        const char* name;
        std::string url;
        bool fetched;
    } cases[] = {{"404", server.Url("/gone.png"), true},
                 {"oversized", server.Url("/big.png"), true},
                 {"undecodable", server.Url("/junk.png"), true},
                 {"ftp address", "ftp://127.0.0.1/a.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait below ends on a log line, so a message left from the previous case would end it
        // before this download had finished.
        console->Clear();
        const std::size_t requestsBefore = server.RequestedPaths().size();
        UIFBFriendItemForm& item = Item();
        // A texture known to the test makes "unchanged" checkable by identity; an empty icon could
        // not show whether the old picture was kept.
        const auto previous = engine::Texture::Create(2, 2);
        item.HeadIcon->SetTexture(previous);
        item.Refresh(FBList(1, c.url)[0]);
        ASSERT_TRUE(PumpUntil([&] { return Logged("the previous picture stays") || Logged("no http or https"); }));
        EXPECT_EQ(item.HeadIcon->texture, previous);
        EXPECT_FALSE(std::filesystem::exists(CacheFile(c.url)));
        // The ftp address must be turned down before any request, whereas the other three fail
        // only after the server was asked.
        EXPECT_EQ(server.RequestedPaths().size() > requestsBefore, c.fetched);
    }
    // A picture text that is no JSON leaves the item as it was.
    UIFBFriendItemForm& item = Item();
    item.Refresh(FBList(1)[0]);
    EXPECT_TRUE(item.HeadUrl.empty());
    EXPECT_EQ(item.UserID, "u1");
}

}  // namespace UIFBFriendListForm_thread_test
