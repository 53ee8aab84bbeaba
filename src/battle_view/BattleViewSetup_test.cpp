/*
 * Checks that installing the battle view makes the lobby's path and the view's own path give one
 * template, and that an instance of it carries the screen controller.
 */
#include "battle_view/BattleViewSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleViewTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

namespace BattleViewSetup_test {

TEST(BattleViewSetupTest, TheLobbysBattleViewPathOpensTheShippedBattleViewOnceInstalled) {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    // The folder comes before the install, which loads the battle view to put it under the lobby's
    // path and skips that step when nothing loads.
    catalog.SetFolder(std::string(CARDCLIENT_SOURCE_DIR) + "/data/Resources");
    InstallBattleView();
    InstallBattleView();  // idempotent
    const auto lobbys = catalog.Load<engine::Template>(battle_view::kLobbyBattleScenePath);
    ASSERT_NE(lobbys, nullptr);
    // Compares pointers: both paths must share one template, not hold two equal ones.
    EXPECT_EQ(lobbys, catalog.Load<engine::Template>(battle_view::kBattleViewPath));
    // Without a battle session the controller closes its view again: only the type is looked at here.
    engine::SceneObject* view = engine::Instantiate(*lobbys);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetComponent<BattleUI_Sys>(), nullptr);
    engine::SceneObject::DestroyImmediate(view);
}

}  // namespace BattleViewSetup_test
