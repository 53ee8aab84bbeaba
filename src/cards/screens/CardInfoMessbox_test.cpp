/*
 * Tests the card popup from the message box call down to the texts on screen, using the real
 * dialogs with the card layer installed. The tests open a popup through MessageBox::ShowCardPopup,
 * fetch the component that the card layer put on it, and check its fields. They cover the names
 * and texts for cards and shards, the close button, and the shard flag when one popup is filled
 * several times.
 */
#include "cards/screens/CardInfoMessbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/UiSetup.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"

namespace CardInfoMessbox_test {

// The card popup as the message box makes it from the shipped template, with the card layer installed.
class CardInfoMessboxTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        RegisterCardFace();
        // The shard word starts with a space because it is appended straight to the name: "Knight"
        // + " shards".
        uitest::LoadLanguageTable({
            {.key = "brul_Name1001", .cn = "Knight", .en = "Knight"},
            {.key = "brul_碎片", .cn = " shards", .en = " shards"},
            {.key = "brul_说明", .cn = "About", .en = "About"},
            {.key = "brul_卡牌说明", .cn = "A card", .en = "A card"},
            {.key = "brul_提示", .cn = "Note", .en = "Note"},
        });
        LanguageTool::LoadingLanguage();
        cardstest::RegisterCards({{1001, CardRarity::Legendary}});
        SetUpUiFramework();
        SetUpPersistentDialogs();
        Frames(1);
        ASSERT_NE(MessageBox::Instance.TryGet(), nullptr);
    }

    // Gives null both when no popup is open and when the open one carries no component, so a
    // non-null result shows that the card layer attached it.
    CardInfoMessbox* Popup() const {
        engine::SceneObject* popup = MessageBox::CardInfoBox.TryGet();
        return popup != nullptr ? popup->GetComponent<CardInfoMessbox>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        // The marker tells a field that was never bound from a text that is bound but empty.
        return text.TryGet() != nullptr ? text->GetText() : "<no text>";
    }
};

TEST_F(CardInfoMessboxTest, ThePopupShowsTheCardItsNameTitleAndDescription) {
    struct Case {
        const char* name;
        std::int32_t card;
        std::int32_t kind;
        const char* title;
        const char* content;
        const char* cardName;
        bool piece;
        bool mark;
        const char* shownTitle;
        const char* shownContent;
    };
    // Kind 2 is a card; 15 and 16 are shards. Card 101001 is looked up as 1001 and so is named
    // "Knight". A title that is a known key is translated, "plain words" is shown as it stands,
    // and empty strings fall back to "About" and "A card".
    const std::vector<Case> cases = {
        {"a twinkle copy is named by its base", 101001, 2, "brul_提示", "plain words", "Knight", false, false, "Note", "plain words"},
        {"kind 15 is shards", 1001, 15, "brul_提示", "brul_卡牌说明", "Knight shards", true, true, "Note", "A card"},
        {"kind 14 and 16 are shards too", 1001, 16, "", "", "Knight shards", true, true, "About", "A card"},
        {"empty title and content", 1001, 2, "", "", "Knight", false, false, "About", "A card"},
        // The kind still sets the flag; the mark and texts keep what the template holds.
        {"an id without definition refreshes only the view", 4242, 15, "brul_提示", "x", "", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBox::ShowCardPopup(c.card, c.kind, 3, c.title, c.content, {});
        CardInfoMessbox* popup = Popup();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->mCardCommon.TryGet(), nullptr);
        // Id 4242 is not registered, so the view must hold no card, which is read as 0 here.
        EXPECT_EQ(popup->mCardCommon->cardInfo ? popup->mCardCommon->cardInfo->GetCardID() : 0,
                  c.card == 4242 ? 0 : c.card);
        EXPECT_EQ(TextOf(popup->CardInfo), c.cardName);
        EXPECT_EQ(popup->mCardPiece->Owner()->ActiveSelf(), c.mark);
        EXPECT_EQ(popup->IsPiece, c.piece);
        EXPECT_EQ(TextOf(popup->mTitle), c.shownTitle);
        EXPECT_EQ(TextOf(popup->mRewardDes), c.shownContent);
        // Closing between the cases gives the next one a new popup, with IsPiece false and the
        // template's own texts. The case of the unknown id depends on this, as it expects empty
        // texts.
        popup->CloseMess();
        Frames(1);
        EXPECT_EQ(MessageBox::CardInfoBox.TryGet(), nullptr);
    }
}

TEST_F(CardInfoMessboxTest, TheCloseButtonRunsTheOkActionAndDestroysThePopup) {
    int oks = 0;
    // The counter is captured by reference, so it has to outlive the popup's button; the test
    // expects exactly one call for one press.
    MessageBox::ShowCardPopup(1001, 2, 1, "", "", Callback<>([&oks] { ++oks; }));
    CardInfoMessbox* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->closeBtn.TryGet(), nullptr);
    popup->closeBtn->Press();
    Frames(1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(MessageBox::CardInfoBox.TryGet(), nullptr);
}

TEST_F(CardInfoMessboxTest, AKindThatIsNeitherCardNorShardsKeepsTheShardFlag) {
    MessageBox::ShowCardPopup(1001, 15, 1, "", "", {});
    CardInfoMessbox* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Calls the component directly so that the second kind reaches the same popup, where the flag
    // is already true. Kind 0 is neither card nor shards and leaves it so; kind 2 then clears it.
    popup->ShowMessage(1001, 0, 1, "", "", {});
    EXPECT_TRUE(popup->IsPiece);
    EXPECT_EQ(TextOf(popup->CardInfo), "Knight shards");
    popup->ShowMessage(1001, 2, 1, "", "", {});
    EXPECT_FALSE(popup->IsPiece);
    EXPECT_FALSE(popup->mCardPiece->Owner()->ActiveSelf());
}

}  // namespace CardInfoMessbox_test
