/*
 * Checks that giving a binder a new instance destroys the one it held, at the next frame while
 * playing and at once otherwise. A second test covers two small helpers: setting attributes on an
 * XML element and viewing a container as a list of pairs. The first test builds a fresh runtime
 * for each case, because the play state is part of that runtime's configuration.
 */
#include "foundation/kit/ComponentBinder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "foundation/kit/SecurityElementEx.h"
#include "foundation/kit/values/ComponentPlugin.h"
#include "support/ScopedRuntime.h"

namespace ComponentBinder_test {

class Held : public engine::Script {};

TEST(ComponentBinderTest, ReplacingTheInstanceDestroysThePrevious) {
    struct Case {
        bool playing;
        bool goneBeforeFrame;
    };
    for (const Case& k : {Case{true, false}, Case{false, true}}) {
        engine::RuntimeConfig config;
        config.isPlaying = k.playing;
        engine::test::ScopedRuntime runtime(config);
        auto* binder = engine::SceneObject::Create("binder")->AddComponent<Common::BaseComponentBinder>();
        Held* first = engine::SceneObject::Create("a")->AddComponent<Held>();
        Held* second = engine::SceneObject::Create("b")->AddComponent<Held>();
        // The Ref can be tested after the object is destroyed, which the raw pointer `first`
        // cannot.
        engine::Ref<Held> firstRef(first);
        binder->set_instance(first);
        EXPECT_EQ(binder->instance(), first);
        EXPECT_EQ(Common::BaseComponentBinder::GetInstanceFunc()(binder), first);
        // A Held is not a binder, so the accessor answers null for it.
        EXPECT_EQ(Common::BaseComponentBinder::GetInstanceFunc()(first), nullptr);
        binder->set_instance(second);
        EXPECT_EQ(binder->instance(), second);
        // While playing, the old component survives until Frames(1) below; outside play it is
        // already gone here.
        EXPECT_EQ(!firstRef, k.goneBeforeFrame) << "playing " << k.playing;
        runtime.Frames(1);
        EXPECT_FALSE(firstRef) << "playing " << k.playing;
        EXPECT_EQ(binder->instance(), second);
    }
}

TEST(ComponentBinderTest, SmallKitTypes) {
    pugi::xml_document doc;
    pugi::xml_node se = doc.append_child("se");
    Common::SecurityElementEx::SetAttribute(se, "k", "1");
    Common::SecurityElementEx::SetAttribute(se, "k", "2");
    Common::SecurityElementEx::SetAttribute(se, "j", "3");
    EXPECT_STREQ(se.attribute("k").value(), "2");
    EXPECT_STREQ(se.attribute("j").value(), "3");
    // Three calls leave two attributes: the second "k" overwrote the first.
    EXPECT_EQ(std::distance(se.attributes_begin(), se.attributes_end()), 2);

    std::vector<std::pair<std::string, int>> ordered{{"z", 1}, {"a", 2}, {"m", 3}};
    Common::CollectionDebuggerView<std::string, int> view(ordered);
    EXPECT_EQ(view.Items(), ordered);
    ordered.emplace_back("b", 4);
    EXPECT_EQ(view.Items().size(), 4u);  // the current contents, not a copy taken at construction
    std::map<std::string, int> keyed{{"b", 2}, {"a", 1}};
    // The map yields its pairs in key order, so "a" comes first although "b" was listed first.
    EXPECT_EQ((Common::CollectionDebuggerView<std::string, int>(keyed).Items()),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
}

}  // namespace ComponentBinder_test
