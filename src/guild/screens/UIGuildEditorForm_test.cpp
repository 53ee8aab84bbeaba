/*
 * Opens the guild editor through the guild system and checks what it shows, what saving sends and
 * what a refused save leaves alone. Each editor test works on the record in `viewed`, which SetUp
 * also makes the system's nowGuildInfo, so a change made by the form can be read back from it.
 */
#include "guild/screens/UIGuildEditorForm.h"

#include <gtest/gtest.h>

#include "guild/screens/UIGuildInfoForm.h"
#include "protocol/guild/GuildRecords.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"

namespace UIGuildEditorForm_test {

class EditorTest : public guildbrowsetest::BrowseTest {
public:
    void SetUp() override {
        BrowseTest::SetUp();
        Texts({{"brul_公会介绍过长", "intro too long"}});
        // Two separate records share id 50. The notice is set on the player's own one alone, so
        // the save test can tell which record the request takes it from.
        system().myGuildInfo = guildtest::Guild(50, 2, 2);
        system().myGuildInfo->Notice("meet at nine");
        viewed = guildtest::Guild(50, 2, 2);
        viewed->Introduce("old intro");
        viewed->GuildBriefInfo()->Icon(1);
        viewed->GuildBriefInfo()->JoinMethod(1);
        system().nowGuildInfo = viewed;
    }
    void TearDown() override {
        // The system holds on to the editor it opened, so the form is destroyed before the base
        // takes the fixture apart.
        if (system().editorGuildForm) system().editorGuildForm->Destroy();
        BrowseTest::TearDown();
    }
    UIGuildEditorForm& Open() {
        system().OpenEditorGuildForm();
        // An exception is used because gtest's ASSERT macros need a function that returns void.
        if (!system().editorGuildForm) throw std::runtime_error("the editor could not be opened");
        return *system().editorGuildForm;
    }
    std::shared_ptr<GuildInfo> viewed;
};

TEST_F(EditorTest, TheEditorShowsTheViewedGuild) {
    UIGuildEditorForm& editor = Open();
    EXPECT_EQ(editor.guildID, 50);
    EXPECT_EQ(TextOf(editor.guildTitleText), "g50");
    EXPECT_EQ(editor.guildInfoInput->GetText(), "old intro");
    EXPECT_EQ(SpriteOf(editor.guildIconFrame), "Sprites/UI/union/frame2");
    EXPECT_EQ(SpriteOf(editor.guildIcon), "Sprites/UI/union/icon1");
    EXPECT_EQ(editor.currentIcon, 1);
    EXPECT_EQ(editor.choiceMethod, 1);
    // The marks are switched by scale, 1 for the chosen one and 0 for an unchosen one, so that is
    // what has to be compared.
    EXPECT_EQ(editor.joinChoices.marks[1]->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(editor.joinChoices.marks[0]->GetTransform()->LocalScale().x, 0);

    // A join method outside the three leaves the marks as they were.
    viewed->GuildBriefInfo()->JoinMethod(5);
    // Hiding and opening again reloads the same form, so the reference stays usable.
    editor.Hide();
    system().OpenEditorGuildForm();
    EXPECT_EQ(editor.choiceMethod, 5);
    EXPECT_EQ(editor.joinChoices.marks[1]->GetTransform()->LocalScale().x, 1);
}

TEST_F(EditorTest, SavingSendsTheWholeRecordAndShowsTheNewJoinMethodAtOnce) {
    UIGuildEditorForm& editor = Open();
    // Button index and join method are the same number: button 2 gives method 2.
    editor.joinChoices.buttons[2]->onClick.Invoke();
    // The icon reaches the editor as a broadcast event, so no icon list has to be opened here.
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildIcon, std::int32_t{3});
    editor.guildInfoInput->SetText(" new ");
    editor.saveBtn->onClick.Invoke();
    // Guild 50, name "g50", icon 3, the own guild's notice, the introduction as typed, join method 2.
    EXPECT_EQ(LastWire(136209),
              "00 00 00 00 00 00 00 32 03 67 35 30 03 0C 6D 65 65 74 20 61 74 20 6E 69 6E 65 05 20 6E 65 77 20 02");
    EXPECT_EQ(viewed->GuildBriefInfo()->JoinMethod(), 2);
    EXPECT_FALSE(editor.IsShow());
}

TEST_F(EditorTest, ATooLongIntroductionKeepsTheEditorOpenAndSendsNothing) {
    UIGuildEditorForm& editor = Open();
    editor.guildInfoInput->SetText(std::string(101, 'i'));
    editor.saveBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "intro too long");
    EXPECT_EQ(CountSent(136209), 0u);
    EXPECT_TRUE(editor.IsShow());
    // The refused save returned before it could write to the local record.
    EXPECT_EQ(viewed->GuildBriefInfo()->JoinMethod(), 1);
}

TEST_F(EditorTest, TheInfoFormsEditButtonOpensTheEditor) {
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 50;
    system().PlayerJob = 2;
    auto form = UIGuildInfoForm::ShowIn(hostA->GetTransform(), viewed);
    ASSERT_TRUE(form);
    // NoticeBtn is the button that leads to the editor here, whatever its name suggests.
    form->NoticeBtn->onClick.Invoke();
    ASSERT_TRUE(system().editorGuildForm);
    EXPECT_TRUE(system().editorGuildForm->IsShow());
}

}  // namespace UIGuildEditorForm_test
