#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "engine/templates/TemplateChecks.h"
#include "ui/UiSetup.h"
#include "ui/UiTestFixtures.h"

namespace AppTemplates_test {

// Every template the client ships loads with the types of every layer (engine, UI framework, app), and has
// the children its components declare. The check lives here because the app is the layer that knows them all.
TEST(AppTemplatesTest, EveryShippedTemplateLoadsWithTheClientTypes) {
    RegisterUiFrameworkTypes();
    RegisterAppTypes();
    EXPECT_EQ(engine::TemplateChecks::CheckFolder(uitest::RepoResources()), std::vector<std::string>{});
}

}  // namespace AppTemplates_test
