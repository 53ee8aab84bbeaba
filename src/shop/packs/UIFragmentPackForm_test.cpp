/*
 * Runs the fragment pack form inside a real shop hub, with the older server link replaced by one
 * that records. SetUp loads the language rows, installs the link, opens the hub and creates the
 * form from its template, in that order. The tests then call RefreshPack and press or click, and
 * compare the texts, the picture, the bytes sent and the hub's description.
 */
#include "shop/packs/UIFragmentPackForm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/tables/GiftTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/Network.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIFragmentPackForm_test {

using shopscreentest::TextOf;

// The older link as the form reaches it: what was sent, by message type and body.
class RecordingOlderLink : public VornNet::ILink {
public:
    void SendBody(std::uint16_t type, const std::string& body) override { sent.emplace_back(type, body); }
    // Always reports a connection, so that a send is not held back for lack of one.
    bool IsConnected() const override { return true; }
    void CloseLink(const std::string&) override {}
    std::vector<std::pair<std::uint16_t, std::string>> sent;
};

class UIFragmentPackFormTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        // The last two keys contain "Shards", the translated name, because the form builds its
        // description keys from the text it shows.
        uitest::LoadLanguageTable({{.key = "brul_可购买次数", .cn = "left: ", .en = "left: "},
                                   {.key = "brul_shards", .cn = "Shards", .en = "Shards"},
                                   {.key = "brul_Shards标题", .cn = "Shard pack", .en = "Shard pack"},
                                   {.key = "brul_Shards描述", .cn = "Many\\nshards", .en = "Many\\nshards"}});
        LanguageTool::LoadingLanguage();
        // The test shares ownership of the link, so it can read what was sent while the network
        // also holds it.
        link = std::make_shared<RecordingOlderLink>();
        Network::Instance().SetLinkForTest(link);
        hub = ShopControl::Instance();
        ASSERT_NE(hub, nullptr);
        hub->Show(0);
        // Pictures of their own, so the one shown can be told apart.
        engine::AssetCatalog::Current().Register(std::string("Sprites/") + UIFragmentPackForm::kExpertPicture,
                                                 std::make_shared<engine::Sprite>());
        // A separate sprite object lets the picture test tell "left alone" from "replaced" by
        // comparing pointers.
        templatePicture = std::make_shared<engine::Sprite>();
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(UIFragmentPackForm::kTemplate),
                                                         hub->ShopCanvas->GetTransform());
        ASSERT_NE(made, nullptr);
        form = made->GetComponent<UIFragmentPackForm>();
        ASSERT_NE(form, nullptr);
        // One frame passes before a test touches the form, so that its start-up, where the buy
        // button gets its listener, has run.
        runtime->Frames(1);
    }

    void TearDown() override {
        // The network is a singleton that outlives the test, so the recording link is taken out
        // before the base class tears down.
        Network::Instance().SetLinkForTest(nullptr);
        ShopScreenTest::TearDown();
    }

    static std::shared_ptr<T_giftsBean> GiftRow(std::int32_t id, const std::string& name) {
        auto row = std::make_shared<T_giftsBean>();
        row->SetId(id);
        row->SetName(name);
        return row;
    }

    std::shared_ptr<RecordingOlderLink> link;
    ShopControl* hub = nullptr;
    UIFragmentPackForm* form = nullptr;
    std::shared_ptr<engine::Sprite> templatePicture;
};

TEST_F(UIFragmentPackFormTest, ThePackShowsItsNameCountAndPicture) {
    struct Case {
        std::int32_t id;
        std::int32_t num;
        std::string left;
        bool expertPicture;
    };
    // Id 4 lies outside the two expert ids and keeps the template picture; ids 2 and 3 change it.
    // The count of 0 shows that an exhausted pack is still displayed.
    for (const Case& c : std::vector<Case>{{4, 0, "left: 0", false}, {2, 3, "left: 3", true}, {3, 12, "left: 12", true}}) {
        // The form is reused for each case, so the picture is put back first; otherwise the one
        // set for id 2 would carry over.
        form->PackImage->SetSprite(templatePicture);
        form->RefreshPack(GiftRow(c.id, "shards"), c.num);
        EXPECT_EQ(TextOf(form->PackText), "Shards") << c.id;
        EXPECT_EQ(TextOf(form->RemainCountText), c.left) << c.id;
        EXPECT_EQ(form->PackImage->sprite == CustomResources::GetSpriteByName(UIFragmentPackForm::kExpertPicture), c.expertPicture)
            << c.id;
        EXPECT_EQ(form->PackImage->sprite == templatePicture, !c.expertPicture) << c.id;
        // The button stays pressable even at a count of 0: the form does not block the purchase
        // itself.
        EXPECT_TRUE(form->BuyPackBtn->IsInteractable()) << c.id;
    }
}

TEST_F(UIFragmentPackFormTest, TheBuyButtonClaimsThePackOnTheOlderLink) {
    // An id above 127 needs more than one varint byte: 300 is 2 * 128 + 44, so the low part goes
    // first as 44 + 128 = 0xAC, followed by 0x02.
    form->RefreshPack(GiftRow(300, "shards"), 1);
    form->BuyPackBtn->Press();
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0].first, 50174);
    // IntValue { value = 300 }: field 1, varint 300.
    EXPECT_EQ(link->sent[0].second, std::string("\x08\xac\x02", 3));
    // Exactly one loading tip was started, with the argument 3.
    EXPECT_EQ(tips->begins, std::vector<std::int32_t>{3});
}

TEST_F(UIFragmentPackFormTest, TheDescriptionKeysComeFromTheShownName) {
    form->RefreshPack(GiftRow(4, "shards"), 1);
    form->OnCardPackClick();
    EXPECT_EQ(TextOf(hub->DescTitle), "Shard pack");
    // The table holds a backslash followed by n, and the description must show a real line break.
    EXPECT_EQ(TextOf(hub->DescInfo), "Many\nshards");
    // A name whose keys are missing shows the keys themselves.
    form->RefreshPack(GiftRow(5, "other"), 1);
    form->OnCardPackClick();
    // The expected text is built from the label, so the check holds whatever the missing name key
    // itself is shown as.
    EXPECT_EQ(TextOf(hub->DescTitle), "brul_" + TextOf(form->PackText) + "标题");
    EXPECT_EQ(TextOf(hub->DescInfo), "brul_" + TextOf(form->PackText) + "描述");
}

}  // namespace UIFragmentPackForm_test
