#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/TemplateChecks.h"
#include "ui/UiSetup.h"
#include "ui/UiTestFixtures.h"

namespace {

// Every template the client ships loads with the engine's and the UI framework's types, and has the
// children its components declare.
TEST(UiTemplatesTest, EveryShippedTemplateLoadsWithTheFrameworkTypes) {
    RegisterUiFrameworkTypes();
    EXPECT_EQ(engine::TemplateChecks::CheckFolder(uitest::RepoResources()), std::vector<std::string>{});
}

}  // namespace
