/*
 * Covers both ends of a scene's life: a scene registered from text is loaded and its live objects
 * inspected, and malformed documents are refused while registering.
 */
#include <gtest/gtest.h>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/templates/SceneFiles.h"
#include "support/ScopedRuntime.h"
#include "support/engine/templates/TemplateFakes.h"

namespace engine {
namespace SceneFiles_test {

TEST(SceneFilesTest, ASceneFileLoadsInSingleModeAndKeepsMarkedObjects) {
    test::RegisterTemplateTestTypes();
    SceneFiles::RegisterText("Battle", R"({"format":"engine-scene","version":1,"roots":[
        {"name":"UIRoot","rect":{},"components":[{"type":"UIDemoForm","fields":{
            "titleText":{"ref":"Title","component":"Text"}}}],
         "children":[{"name":"Title","components":[{"type":"Text","fields":{"text":"hi"}}]}]},
        {"name":"Light","active":false,"transform":{"position":[1,2,3]}}]})");
    // Two live objects that differ only in KeepAcrossLoads, so the load has to keep one and drop
    // the other.
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    Ref<SceneObject> dropped = SceneObject::Create("Dropped");
    Scenes::Load("Battle");
    test::CurrentTestRuntime().StepFrames(1);
    EXPECT_EQ(Scenes::Active(), "Battle");
    EXPECT_TRUE(kept.Alive());
    EXPECT_FALSE(dropped.Alive());
    SceneObject* root = SceneObject::Find("UIRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->OwnerScene(), "Battle");
    auto* form = root->GetComponent<test::FakeDemoForm>();
    // The root's field names "Title", a child described after it in the JSON, so this holds only
    // if refs are resolved against the built tree.
    ASSERT_TRUE(form && form->titleText);
    EXPECT_EQ(form->titleText->text, "hi");
    EXPECT_EQ(SceneObject::Find("Light"), nullptr);  // inactive
}

TEST(SceneFilesTest, ABrokenSceneFileIsRefusedAtRegistration) {
    test::RegisterTemplateTestTypes();
    // The reader asks for version 1, so 3 is refused even with an empty root list.
    EXPECT_THROW(SceneFiles::RegisterText("Bad", R"({"format":"engine-scene","version":3,"roots":[]})"),
                 DataFormatError);
    // Format and version are right here; the refusal comes from the unregistered type, which is
    // not marked optional.
    EXPECT_THROW(SceneFiles::RegisterText("Bad", R"({"format":"engine-scene","version":1,"roots":[
        {"name":"A","components":[{"type":"Nope"}]}]})"),
                 DataFormatError);
    EXPECT_FALSE(Scenes::IsRegistered("Bad"));
}

}  // namespace SceneFiles_test
}  // namespace engine
