// Every template the client ships loads with the types of every layer the client links (engine, UI
// framework, app and every library the launcher installs) and has the children its components
// declare. The check lives with the executable, the one place that knows all the layers: the battle view
// needs the battle screen's components, the effect and model templates the asset layer's.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "assets/AssetsSetup.h"
#include "battle_view/BattleViewSetup.h"
#include "cards/CardsSetup.h"
#include "engine/objects/Scenes.h"
#include "engine/templates/SceneFiles.h"
#include "engine/templates/TemplateChecks.h"
#include "guild/GuildSetup.h"
#include "pve/PveSetup.h"
#include "pvp/PvpSetup.h"
#include "rewards/RewardsSetup.h"
#include "sdk/SdkSetup.h"
#include "shop/ShopSetup.h"
#include "social/SocialSetup.h"
#include "support/ui/UiTestFixtures.h"
#include "tutorial/TutorialSetup.h"
#include "ui/UiSetup.h"
#include "updater/UpdaterSetup.h"

namespace ShippedTemplates_test {

TEST(ShippedTemplatesTest, EveryShippedTemplateLoadsWithTheClientTypes) {
    RegisterUiFrameworkTypes();
    RegisterAppTypes();
    InstallAssets();
    InstallBattleView();
    InstallCards();
    InstallShop();
    InstallPvp();
    InstallPve();
    InstallSocial();
    InstallGuild();
    InstallRewards();
    InstallTutorial();
    InstallUpdater();
    InstallSdk();
    // Every type is registered here, so no optional component (the shared card face's) may be left out.
    EXPECT_EQ(engine::TemplateChecks::CheckFolder(uitest::RepoResources(), true), std::vector<std::string>{});
}

// The developers' scenes ship as scene files beside the resources; each reads with the client's types.
TEST(ShippedTemplatesTest, EveryShippedSceneFileLoadsWithTheClientTypes) {
    RegisterUiFrameworkTypes();
    RegisterAppTypes();
    InstallAssets();
    InstallBattleView();
    const std::filesystem::path scenes = std::filesystem::path(uitest::RepoResources()).parent_path() / "Scenes";
    std::vector<std::string> names;
    ASSERT_NO_THROW(names = engine::SceneFiles::RegisterFolder(scenes.string()));
    EXPECT_EQ(names, std::vector<std::string>{"BattleTest"});
    EXPECT_TRUE(engine::Scenes::IsRegistered("BattleTest"));
}

}  // namespace ShippedTemplates_test
