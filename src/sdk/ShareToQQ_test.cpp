/*
 * Builds the share panel from its template under a small canvas and checks its life from waking to
 * closing. The fixture fills the share table before the panel is made, because the panel copies
 * the rows only when it wakes. The tests then feed it pictures through Capture and close it by
 * both routes, the finished share and the background button.
 */
#include "sdk/ShareToQQ.h"

#include <string>

#include "config/tables/GiftTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "support/sdk/SdkTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace ShareToQQ_test {

class ShareToQQTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The rows must exist before the object is created below; rows put in afterwards would not
        // reach ShareBeanList.
        auto rows = shoptest::RowsIn(SrcFactory::t_qqshareContainer);
        for (int id : {1, 2}) {
            auto row = std::make_shared<T_qqshareBean>();
            row->SetId(id);
            row->SetValue("share text " + std::to_string(id));
            rows->Put(row);
        }
        parent = engine::SceneObject::Create("Canvas");
        engine::SceneObject::Create("Sibling")->GetTransform()->SetParent(parent->GetTransform(), false);
        engine::SceneObject* object =
            UITool::CreateObject(CustomResources::GetTemplateByName(ShareToQQ::kTemplate), parent->GetTransform());
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<ShareToQQ>();
        ASSERT_NE(panel, nullptr);
        // Lets one frame pass, so the tests begin with a panel that has already woken and been
        // laid out in the scene.
        Frames(1);
    }

    // Reads x alone, which is enough because the tween takes one scale factor for the whole
    // picture.
    static float Scale(const ShareToQQ& p) { return p.PicImage->Owner()->GetTransform()->LocalScale().x; }

    engine::SceneObject* parent = nullptr;
    ShareToQQ* panel = nullptr;
};

TEST_F(ShareToQQTest, WakingDrawsItOnTopKeepsTheShareTextsAndRegistersItForTheFinishedShare) {
    EXPECT_EQ(panel->Owner()->GetTransform()->SiblingIndex(), 1) << "moved after the sibling made before it";
    ASSERT_EQ(panel->ShareBeanList.size(), 2u);
    EXPECT_EQ(panel->ShareBeanList[1]->Value(), "share text 2");
    // The panel's own button serves as the background, so a press anywhere outside the other
    // buttons can close it.
    EXPECT_EQ(panel->BgBtn.TryGet(), panel->Owner()->GetComponent<engine::Button>());
    ASSERT_NE(Sdk().shareToQQ, nullptr);

    panel->Capture(engine::Texture::Create(200, 100), engine::Rect{0, 0, 200, 100}, "url");
    // The features system knows the panel only through the registration made on waking, so this
    // call proves that link and not just Close itself.
    Sdk().ShareQQFinish();
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->isShareing) << "a finished share closes the panel through its registration";
}

TEST_F(ShareToQQTest, CaptureShowsOnePictureGrowingInAndIgnoresOthersUntilClosed) {
    // Taken before the tween plays and compared with the target later, so the check on the final
    // scale cannot pass on a picture that started there.
    const float before = Scale(*panel);
    // The rect lies inside the texture, ending at 180 of 200 across and 90 of 100 up; one reaching
    // outside would give no sprite.
    panel->Capture(engine::Texture::Create(200, 100), engine::Rect{20, 10, 160, 80}, "first");
    EXPECT_TRUE(panel->isShareing);
    EXPECT_EQ(panel->ImageUrl, "first");
    ASSERT_NE(panel->PicImage->sprite, nullptr);
    EXPECT_EQ(panel->PicImage->sprite->rect.width, 160);
    EXPECT_EQ(panel->PicImage->sprite->rect.height, 80);
    EXPECT_EQ(panel->PicImage->Owner()->GetTransform()->AsUiRect()->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(panel->rectTran->AnchorMin(), (engine::Vector2{0, 0}));

    // Differs from the first in size and url, so any part of it that got through would show in the
    // two checks below.
    panel->Capture(engine::Texture::Create(50, 50), engine::Rect{0, 0, 50, 50}, "second");
    EXPECT_EQ(panel->ImageUrl, "first") << "a second picture waits for the first share to close";
    EXPECT_EQ(panel->PicImage->sprite->rect.width, 160);

    // 40 frames of 1/30 s are about 1.33 s, longer than the one second the tween takes.
    Rt().StepFrames(40, 1.0 / 30.0);
    EXPECT_NE(before, ShareToQQ::kPictureScale);
    EXPECT_FLOAT_EQ(Scale(*panel), ShareToQQ::kPictureScale);

    panel->BgBtn->Press();
    EXPECT_FALSE(panel->Owner()->ActiveSelf());
    // Close only deactivates the object, so the same panel is switched on again here instead of
    // being made anew.
    panel->Owner()->SetActive(true);
    // The very call that was ignored earlier is accepted now, because closing cleared isShareing.
    panel->Capture(engine::Texture::Create(50, 50), engine::Rect{0, 0, 50, 50}, "second");
    EXPECT_EQ(panel->ImageUrl, "second");
}

TEST_F(ShareToQQTest, TheShareButtonsOnlyLog) {
    panel->ShareQQBtn->Press();
    panel->ShareZoneBtn->Press();
    EXPECT_TRUE(console->Contains("ShowShareQQ"));
    EXPECT_TRUE(console->Contains("ShowShareZone"));
    // A press on either button neither closes the panel nor sends anything to the platform.
    EXPECT_TRUE(panel->Owner()->ActiveSelf());
    EXPECT_TRUE(SentCalls().empty());
}

}  // namespace ShareToQQ_test
