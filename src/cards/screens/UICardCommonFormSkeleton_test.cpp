#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "assets/loading/AssetManager.h"
#include "assets/models/SkeletonModelMgr.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/SkeletonData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/tool/UITool.h"

namespace UICardCommonFormSkeleton_test {

// t_cardaction rows made in code: the skeleton name, the "[x, y]" offsets in hundredths and the scale.
class ActionRows : public T_cardactionContainer {
public:
    void Row(std::int32_t id, std::string skeleton, std::string offsets, std::int32_t scale) {
        auto row = std::make_shared<T_cardactionBean>();
        row->SetId(id);
        row->SetSkeleton_id(std::move(skeleton));
        row->SetOffsetpoint(std::move(offsets));
        row->SetScaling_interface(scale);
        // The container resolves its raw rows and drops them, so every row is handed over again.
        rows_.push_back(row);
        list = rows_;
        Init();
    }

private:
    std::vector<BeanPtr> rows_;
};

class UICardCommonFormSkeletonTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        // The model manager loads portraits through the asset layer's manager.
        AssetManager::Create();
        cardstest::RegisterCards({{1001, CardRarity::Common, RaceEnum::Empire, CardType::Unit, 3},
                                  {2001, CardRarity::Rare, RaceEnum::Stone, CardType::Unit, 5},
                                  {3001, CardRarity::Rare, RaceEnum::Stone, CardType::Support, 2},
                                  {4001, CardRarity::Common, RaceEnum::Zen, CardType::Unit, 4},
                                  {6001, CardRarity::Common, RaceEnum::Zen, CardType::Unit, 6}});
        actions = std::make_shared<ActionRows>();
        actions->Row(1001, "Hero", "[120, -40]", 50);
        actions->Row(4001, "../Hero", "[0, 0]", 100);
        actions->Row(6001, "Hero", "[30]", 100);
        SrcFactory::t_cardactionContainer = actions;
        auto data = engine::SkeletonData::FromJson(engine::Json::parse(R"({"format":"engine-skeleton","version":1,
            "bones":[{"name":"root"}],"slots":[],"animations":[{"name":"idle2","duration":1.0}]})"),
                                                   "Skeletons/Hero");
        engine::AssetCatalog::Current().Register("Skeletons/Hero", data);
        engine::TemplateBuilder hero("Templates/Model/Hero/Hero");
        hero.Root("Hero").Add("SkeletonView").Asset("skeletonDataAsset", "asset", "Skeletons/Hero");
        engine::AssetCatalog::Current().Register(hero.Build());

        engine::TemplateBuilder b("Templates/UI/CardManager/UICardCommonFormSkeletonTest");
        auto root = b.Root("UICardCommonForm").Rect(engine::Stretch);
        auto face = root.Add("UICardCommonForm");
        for (const char* image : {"Icon", "CardBg", "UnitFrame", "RarityIcon"}) {
            root.Child(image).Add("Image");
            face.Ref(image, image, "Image");
        }
        root.Child("CostText").Add("Text");
        face.Ref("CostText", "CostText", "Text");
        view = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("Parent")->GetTransform())
                   ->GetComponent<UICardCommonForm>();
        GameCenter::IsSkeletonAnimation = true;
    }
    void TearDown() override {
        GameCenter::IsSkeletonAnimation = false;
        SrcFactory::t_cardactionContainer.reset();
        AssetManager::Destroy();
        CardWidgetsTest::TearDown();
    }
    std::shared_ptr<SkeletonModel> Portrait() const { return view->skeletonUnit.lock(); }
    std::string Cost() const { return view->CostText.TryGet()->GetText(); }

    std::shared_ptr<ActionRows> actions;
    UICardCommonForm* view = nullptr;
};

TEST_F(UICardCommonFormSkeletonTest, PortraitIsPlacedKeptAndRebuiltAfterSpriteMode) {
    ASSERT_NE(view, nullptr);
    view->Refresh(1001, 1);
    auto first = Portrait();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(view->Icon.TryGet()->Enabled());
    engine::Transform* t = first->GetTransform();
    EXPECT_EQ(t->Parent(), view->Icon.TryGet()->Owner()->GetTransform());
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.2f);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, -0.4f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0.5f);
    auto current = first->SkeletonAnimState->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "idle2");
    EXPECT_TRUE(current->loop);
    EXPECT_EQ(Cost(), "3");
    const int firstId = first->OnlyID;

    view->Refresh(1001, 1);
    EXPECT_EQ(Portrait(), first) << "the same card keeps its portrait";
    EXPECT_EQ(first->OnlyID, firstId);

    console->Clear();
    view->Refresh(2001, 1);
    EXPECT_TRUE(Logged("卡牌动画配置缺失 === 2001"));
    EXPECT_EQ(Cost(), "3") << "a unit without an action row keeps the pieces drawn before";

    view->Refresh(1001, 1);
    auto again = Portrait();
    ASSERT_NE(again, nullptr);
    GameCenter::IsSkeletonAnimation = false;
    view->Refresh(1001, 1);
    EXPECT_TRUE(view->Icon.TryGet()->Enabled());
    EXPECT_EQ(Portrait(), nullptr) << "sprite mode gives the portrait back and forgets it";
    EXPECT_EQ(again->modelType, ModelType::None) << "back in the model cache";
    GameCenter::IsSkeletonAnimation = true;
    view->Refresh(1001, 1);
    auto rebuilt = Portrait();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->modelType, ModelType::Card) << "a live portrait, not the released one";
    EXPECT_GT(rebuilt->OnlyID, firstId);

    // A support card is drawn as a sprite even in skeleton mode.
    view->Refresh(3001, 1);
    EXPECT_TRUE(view->Icon.TryGet()->Enabled());
    EXPECT_EQ(Portrait(), nullptr);
}

TEST_F(UICardCommonFormSkeletonTest, UnsafeOrShortActionRows) {
    ASSERT_NE(view, nullptr);
    console->Clear();
    view->Refresh(4001, 1);
    EXPECT_EQ(Portrait(), nullptr) << "a skeleton name that climbs out of its folder gives no portrait";
    EXPECT_EQ(LoggedCount("refused portrait resource"), 1);
    EXPECT_FALSE(engine::AssetCatalog::Current().WasRequested("Templates/Model/Hero/../Hero"));
    view->Refresh(6001, 1);
    auto portrait = Portrait();
    ASSERT_NE(portrait, nullptr);
    EXPECT_FLOAT_EQ(portrait->GetTransform()->LocalPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(portrait->GetTransform()->LocalPosition().y, 0.0f) << "a missing offset reads 0";
    for (const char* name : {"..", "/abs", "\\abs", "a/../b"}) EXPECT_FALSE(UICardCommonForm::IsSafeSkeletonName(name));
    EXPECT_FALSE(UICardCommonForm::IsSafeSkeletonName(std::string_view("He\0ro", 5)));
    EXPECT_TRUE(UICardCommonForm::IsSafeSkeletonName("Hero"));
}

}  // namespace UICardCommonFormSkeleton_test
