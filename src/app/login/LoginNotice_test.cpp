/*
 * Tests the announcements from language rows to the panel: which pairs load, how a button selects
 * its text, when the panel hides and which links open. Each test calls Load before a panel exists,
 * because LoginNoticeUI takes its list once, when it is created. The first three tests build the
 * panel by hand through Panel; the last one goes through showNoticeUI and the named template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/login/LoginNoticeManager.h"
#include "app/login/LoginNoticeUI.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/app/AppTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "ui/widgets/HyperlinkText.h"

namespace LoginNotice_test {

using apptest::AppTest;

// The key must match the one loadNoticeData builds. Both text columns get the same string, so the
// tests don't depend on which one is read.
uitest::LangRow Title(int n, const std::string& text) { return {"brul_系统公告标题" + std::to_string(n), text, text}; }
uitest::LangRow Detail(int n, const std::string& text) { return {"brul_系统公告内容" + std::to_string(n), text, text}; }

class LoginNoticeTest : public AppTest {
protected:
    // The rows go in before LoadingLanguage runs, so that the load can see them.
    void Load(const std::vector<uitest::LangRow>& rows) {
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
    }

    // Returns the new child, which lets calls be nested or chained into a path.
    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* o = engine::SceneObject::CreateUi(name);
        o->GetTransform()->SetParent(parent->GetTransform(), false);
        return o;
    }

    // The panel as its template lays it out, with the component added last.
    LoginNoticeUI* Panel() {
        root = engine::SceneObject::CreateUi("LoginNoticeUI");
        engine::SceneObject* o = root;
        // Each pass hangs the next name under the previous object, so o ends as the Text leaf that
        // OnCreated looks up by path.
        for (const char* name : {"NoticeDesc", "Bg", "Scroll View", "Viewport", "Content", "Text"}) o = Child(o, name);
        o->AddComponent<engine::Text>();
        engine::SceneObject* content = Child(Child(Child(root, "noticeList"), "mask"), "Content");
        engine::SceneObject* item = Child(content, "noticeItem");
        item->AddComponent<engine::Button>();
        Child(item, "text")->AddComponent<engine::Text>();
        // Adding the component leads to OnCreated, which searches for the children by path, so the
        // whole tree has to stand by now.
        return root->AddComponent<LoginNoticeUI>();
    }

    // Set by Panel, so that a test can check the panel object itself, such as whether it is
    // active.
    engine::SceneObject* root = nullptr;
};

TEST_F(LoginNoticeTest, ThePairsPresentBecomeNumberedButtonsInOrder) {
    // The doubled backslash puts a real backslash and an n into the row, the stored form that
    // loading must turn into a line break.
    Load({Title(1, "One"), Detail(1, "first\\nline"), Title(2, "Two"), Detail(2, "second"), Title(3, "Three"),
          Title(4, "Four"), Detail(4, "fourth"), Title(10, "Ten"), Detail(10, "tenth")});
    const auto& list = LoginNoticeManager::Instance().getNoticeList();
    std::vector<std::string> titles;
    for (const auto& n : list) titles.push_back(n.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"One", "Two", "Four"})) << "3 lacks its text, 10 is past the nine";
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].detail, "first\nline");

    LoginNoticeUI* ui = Panel();
    ASSERT_EQ(ui->items.size(), 3u);
    const std::vector<std::string> shown = {"One", "Two", "Four"};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::SceneObject* item = ui->items[i].TryGet();
        ASSERT_NE(item, nullptr);
        // Names count loaded entries and not key numbers: announcement 4 is the third button and
        // is named 2.
        EXPECT_EQ(item->Name(), std::to_string(i));
        EXPECT_TRUE(item->ActiveSelf());
        EXPECT_EQ(item->GetTransform()->Find("text")->Owner()->GetComponent<engine::Text>()->GetText(), shown[i]);
    }
    engine::Text* detail = ui->m_NoticeText->Owner()->GetComponent<engine::Text>();
    EXPECT_EQ(detail->GetText(), "first\nline") << "the first is selected at once";
    // Entry 2 is announcement 4, so "fourth" appears only if the name is used as an index into the
    // loaded list.
    ui->items[2]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(detail->GetText(), "fourth");
    // A name that is no index in range changes nothing.
    for (const char* name : {"7", "x", "-1", ""}) {
        // 7 is past the three entries, x and the empty name hold no number, and -1 can't be read
        // as an unsigned index.
        ui->items[1]->SetName(name);
        ui->onClickNoticeItem(ui->items[1].TryGet());
        EXPECT_EQ(detail->GetText(), "fourth") << name;
    }
}

TEST_F(LoginNoticeTest, NoAnnouncementHidesThePanel) {
    // A title without its text makes no pair, so the list is empty and OnCreated returns before it
    // makes a button.
    Load({Title(1, "only a title")});
    LoginNoticeUI* ui = Panel();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(ui->items.empty());
}

TEST_F(LoginNoticeTest, OnlyHttpLinksOpen) {
    Load({Title(1, "T"),
          Detail(1, "See <a href=\"https://example.com/n?a=1\">news</a> or <a href=\"file:///etc/passwd\">this</a>")});
    LoginNoticeUI* ui = Panel();
    HyperlinkText* text = ui->m_NoticeText.TryGet();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Owner()->GetComponent<engine::Text>()->GetText(), "See news or this");
    ASSERT_EQ(text->Links().size(), 2u);
    // Units count along the visible text "See news or this": news covers 4 to 7, so 5 hits it, 9
    // falls in "or", and 12 is the first letter of "this".
    EXPECT_TRUE(text->TapUnit(5));
    EXPECT_FALSE(text->TapUnit(9)) << "\" or \" is no link";
    // The file link still counts as a tapped link, hence true. It is onClickURL that refuses it,
    // so only the https address is recorded as opened.
    EXPECT_TRUE(text->TapUnit(12));
    EXPECT_EQ(engine::App::OpenedUrls(), (std::vector<std::string>{"https://example.com/n?a=1"}));

    // Covers scheme case, schemes that are refused, a single slash, an empty host, a space inside
    // the address and no scheme at all.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {{"http://example.com", true},      {"HTTPS://Example.com/x", true}, {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},    {"http:/relative", false},       {"https://", false},
                 {"http://a b", false},              {"ftp://example.com", false},    {"example.com", false}};
    for (const auto& c : cases) EXPECT_EQ(LoginNoticeUI::IsOpenableUrl(c.url), c.opens) << c.url;
}

// The shipped panel: a scene that carries it shows the announcements as its list of title buttons, and a
// tap on a title shows that announcement.
TEST_F(LoginNoticeTest, TheShippedPanelListsTheAnnouncementsAndATitleShowsItsText) {
    Load({Title(1, "One"), Detail(1, "first"), Title(2, "Two"), Detail(2, "second")});
    engine::SceneObject* parent = engine::SceneObject::CreateUi("NoticeHost");
    // The hierarchy comes from the template here, so the checks below also show that it matches
    // the child paths OnCreated uses.
    engine::SceneObject* panel = LoginNoticeManager::Instance().showNoticeUI(parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(panel->ActiveSelf());
    LoginNoticeUI* ui = panel->GetComponent<LoginNoticeUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->items.size(), 2u);
    ASSERT_NE(ui->m_NoticeText.TryGet(), nullptr);
    engine::Text* detail = ui->m_NoticeText->Owner()->GetComponent<engine::Text>();
    EXPECT_EQ(detail->GetText(), "first");
    engine::Button* second = ui->items[1]->GetComponent<engine::Button>();
    ASSERT_NE(second, nullptr);
    // Goes through the button's own Press, where the earlier test invokes onClick directly.
    second->Press();
    EXPECT_EQ(detail->GetText(), "second");
}

}  // namespace LoginNotice_test
