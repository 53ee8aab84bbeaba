/*
 * Exercises the kit's hierarchy toolbox on a small tree, then the late-update slots, the log hook
 * and the cached component. The KitTree fixture rebuilds the five objects before each of its
 * tests, and each test adds the components it needs. Many expected values depend on child order:
 * kid is attached to root before sibling, so recursive lookups reach kid's branch first while the
 * stack-based walk reaches sibling's first.
 */
#include "foundation/kit/EngineUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/kit/CachedComponent.h"
#include "support/ConsoleCapture.h"

namespace KitEngineUtils_test {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using KitUtils = Common::EngineUtils;

class Tag : public engine::Script {};
// Lets the run-time-type test ask for Tag and receive a component of a derived type.
class SubTag : public Tag {};

Transform* Make(const std::string& name, Transform* parent) {
    Transform* t = SceneObject::Create(name)->GetTransform();
    if (parent) t->SetParent(parent, false);
    return t;
}

// root: kid: ABC (a grandchild), sibling: leaf
class KitTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = Make("root", nullptr);
        kid = Make("kid", root);
        abc = Make("ABC", kid);
        sibling = Make("sibling", root);
        leaf = Make("leaf", sibling);
    }
    Transform *root, *kid, *abc, *sibling, *leaf;
};

TEST_F(KitTree, PathsDepthsAndNameSearches) {
    struct Case {
        const char* what;
        std::string got;
        std::string expected;
    };
    auto path = [](Transform* t) { return t ? KitUtils::GetHierarchyPath(t) : std::string("<none>"); };
    // Must come before the table, whose calls run while it is being built. The box sits on ABC,
    // yet the search for "i" returns kid, because the box test looks below the object whose name
    // matched.
    abc->Owner()->AddComponent<engine::BoxCollider>();
    const std::vector<Case> cases = {
        {"path from itself", KitUtils::GetHierarchyPathFrom(kid, kid), ""},
        {"path from the root", KitUtils::GetHierarchyPathFrom(abc, root), "kid/ABC"},
        {"path from a non-ancestor", KitUtils::GetHierarchyPathFrom(abc, leaf), "root/kid/ABC"},
        {"whole path", KitUtils::GetHierarchyPath(abc), "root/kid/ABC"},
        {"depth of a root", std::to_string(KitUtils::GetHierarchyDepth(root)), "0"},
        {"depth of a grandchild", std::to_string(KitUtils::GetHierarchyDepth(abc)), "2"},
        {"equal name ignoring case", path(KitUtils::FindChildWithName(root, "abc", true)), "root/kid/ABC"},
        {"equal name minding case", path(KitUtils::FindChildWithName(root, "abc", false)), "<none>"},
        {"contained name ignoring case", path(KitUtils::FindChildContainsName(root, "Bc", true)), "root/kid/ABC"},
        {"contained name minding case", path(KitUtils::FindChildContainsName(root, "Bc", false)), "<none>"},
        {"box collider on a descendant counts", path(KitUtils::FindChildContainsNameWithBoxCollider(root, "i", false)),
         "root/kid"},
        {"search minds case", path(KitUtils::SearchHierarchy(root, "abc", false)), "<none>"},
        {"search ignoring case", path(KitUtils::SearchHierarchy(root, "abc", true)), "root/kid/ABC"},
    };
    for (const Case& k : cases) EXPECT_EQ(k.got, k.expected) << k.what;
}

TEST_F(KitTree, WalkIsReentrant) {
    std::vector<std::string> outer;
    int inner = 0;
    KitUtils::WalkHierarchy(root, [&](Transform* t) {
        outer.push_back(t->Owner()->Name());
        // kid still waits on the stack below this inner walk.
        if (t == sibling) KitUtils::WalkHierarchy(abc, [&](Transform*) { return ++inner > 0; });
        return true;
    });
    EXPECT_EQ(inner, 1);
    // The last child pushed is popped first, so sibling's branch comes out before kid's.
    EXPECT_EQ(outer, (std::vector<std::string>{"root", "sibling", "leaf", "kid", "ABC"}));
    EXPECT_TRUE(KitUtils::SearchStack().empty());

    EXPECT_THROW(KitUtils::WalkHierarchy(root,
                                         [](Transform* t) -> bool {
                                             // kid is still pending when leaf throws, so the empty
                                             // stack checked below shows that unwinding removed
                                             // it.
                                             if (t->Owner()->Name() == "leaf") throw std::runtime_error("walker");
                                             return true;
                                         }),
                 std::runtime_error);
    EXPECT_TRUE(KitUtils::SearchStack().empty());
}

TEST_F(KitTree, ComponentLookups) {
    kid->Owner()->AddComponent<Tag>();
    root->Owner()->AddComponent<Tag>();
    // With false the climb begins at the parent, so kid's own Tag is passed over and root's is
    // found.
    EXPECT_EQ(KitUtils::GetComponentInParent<Tag>(kid, false), root->Owner()->GetComponent<Tag>());
    EXPECT_EQ(KitUtils::GetComponentInParent<Tag>(kid, true), kid->Owner()->GetComponent<Tag>());
    // root has no parent, so there is nothing to look at.
    EXPECT_EQ(KitUtils::GetComponentInParent<Tag>(root, false), nullptr);

    // A filter true for the start object leaves its component out but still collects the children's.
    auto found = KitUtils::GetComponentsInChildren<Tag>(root->Owner(), [&](Transform* t) { return t == root; });
    EXPECT_EQ(found, (std::vector<Tag*>{kid->Owner()->GetComponent<Tag>()}));
    EXPECT_EQ(KitUtils::GetComponentsInChildren<Tag>(root->Owner(), nullptr).size(), 2u);
    // Depth 0 covers the start object alone, so kid's Tag is not counted.
    EXPECT_EQ(KitUtils::GetComponentsInChildren<Tag>(root, 0).size(), 1u);

    EXPECT_EQ(KitUtils::GetComponent<Tag>(leaf->Owner(), false), nullptr);
    // The line above found no Tag on leaf, so the forced form has to add one.
    EXPECT_NE(KitUtils::GetComponent<Tag>(leaf->Owner(), true), nullptr);

    auto* renderer = leaf->Owner()->AddComponent<engine::Renderer>();
    // Without recursion only root is touched, and root has no renderer, so leaf's order stays 0.
    KitUtils::SetRenderOrder(root, 7, false);
    EXPECT_EQ(renderer->sortingOrder, 0);
    KitUtils::SetRenderOrder(root, 7, true);
    EXPECT_EQ(renderer->sortingOrder, 7);
}

// The run-time-type lookups match a registered type and the types derived from it, in the same orders as
// the template forms; a null or unregistered type finds nothing.
TEST_F(KitTree, RunTimeTypeLookups) {
    engine::TypeRegistry& types = engine::TypeRegistry::Current();
    types.Register<Tag>("KitTag", "Kit.KitTag");
    // The lookups compare registered types, so it is the Base<Tag>() declaration that makes a
    // SubTag count as a Tag.
    types.Register<SubTag>("KitSubTag", "Kit.KitSubTag").Base<Tag>();
    const engine::TypeInfo* tag = types.Find<Tag>();
    ASSERT_NE(tag, nullptr);
    Tag* onAbc = abc->Owner()->AddComponent<SubTag>();
    Tag* onSibling = sibling->Owner()->AddComponent<Tag>();

    // root's children in order: kid has none, its own search finds ABC's below it.
    EXPECT_EQ(KitUtils::_GetComponentInChildren(root, tag, 5), onAbc);
    EXPECT_EQ(KitUtils::_GetComponentInChildren(root, tag, 0), nullptr);
    // One level reaches kid and sibling but not ABC, so sibling's Tag is found, whereas depth 5
    // above finds ABC's before trying sibling.
    EXPECT_EQ(KitUtils::_GetComponentInChildren(root, tag, 1), onSibling);
    EXPECT_EQ(KitUtils::_GetComponentInChildren(leaf, tag, 5), nullptr);
    EXPECT_EQ(KitUtils::_GetComponentInChildren(root, types.Find<SubTag>(), 5), onAbc);

    // Pre-order; a filter true for ABC leaves its component out.
    EXPECT_EQ(KitUtils::GetComponentsInChildren(root->Owner(), tag, nullptr),
              (std::vector<engine::Component*>{onAbc, onSibling}));
    // ABC comes first in pre-order; with it filtered out, sibling's component is still collected.
    EXPECT_EQ(KitUtils::GetComponentsInChildren(root->Owner(), tag, [&](Transform* t) { return t == abc; }),
              (std::vector<engine::Component*>{onSibling}));
    // The second argument is the type and the third the filter: a null type finds nothing, while a
    // null filter excludes nothing.
    EXPECT_TRUE(KitUtils::GetComponentsInChildren(root->Owner(), nullptr, nullptr).empty());
    EXPECT_EQ(KitUtils::_GetComponentInChildren(root, nullptr, 5), nullptr);
}

TEST_F(KitTree, ScalesAndDestruction) {
    root->SetLocalScale(Vector3(0, 2, 4));
    kid->SetLocalScale(Vector3(3, 3, 2));
    KitUtils::ResetLossyScale(kid);
    // World x is 0, so local x stays; y and z are divided by the world scale.
    EXPECT_EQ(kid->LocalScale(), Vector3(3, 0.5f, 0.25f));
    EXPECT_EQ(KitUtils::ResetLossyScale(nullptr), nullptr);

    root->SetLocalScale(Vector3(2, 1, 1));
    kid->SetLocalScale(Vector3(3, 1, 1));
    // ABC has local x 1 and world x 2 * 3 * 1 = 6, so the first round already gives 1/6.
    EXPECT_FLOAT_EQ(KitUtils::GetTransformScaleX(abc), 1.0f / 6.0f);

    engine::Ref<SceneObject> ref(leaf->Owner());
    KitUtils::DestroyObject(ref);
    // The Ref form clears the caller's reference itself, whether the destruction is deferred or
    // immediate.
    EXPECT_TRUE(ref.IsNull());
}

TEST(KitEngineUtils, LateUpdateRegistrarsAndLogHook) {
    using Registrar = KitUtils::LateUpdateRegistrar;
    int registered = 0;
    // Counts every call and answers true. The same registrar fills both slots, so a call through
    // either one would raise the count.
    const Registrar reg = [&](const Callback<>&) { return ++registered > 0; };
    const std::vector<Registrar> both{reg, reg};
    const std::vector<Registrar> one{reg};
    // Long enough but with an empty second entry, so the contents are checked as well as the size.
    const std::vector<Registrar> secondAbsent{reg, Registrar()};
    engine::test::ConsoleCapture capture;
    EXPECT_TRUE(KitUtils::SetGlobalLateUpdateRegister(&both));
    EXPECT_TRUE(KitUtils::RegisterGlobalUpdate([] {}));
    EXPECT_EQ(registered, 1);
    for (const std::vector<Registrar>* bad : {&one, &secondAbsent, static_cast<const std::vector<Registrar>*>(nullptr)}) {
        EXPECT_FALSE(KitUtils::SetGlobalLateUpdateRegister(bad));
        // The valid pair installed above must be gone after a failed call; a leftover registrar
        // would answer true here and raise `registered` past 1.
        EXPECT_FALSE(KitUtils::RegisterGlobalUpdate([] {}));
        EXPECT_FALSE(KitUtils::UnRegisterGlobalUpdate([] {}));
    }
    EXPECT_EQ(registered, 1);
    EXPECT_TRUE(capture.Contains("SetGlobalLateUpdateRegister: Failed.", engine::LogKind::Error));

    std::vector<std::string> heard;
    // Added first on purpose: the next handler hears the message only if this exception is
    // contained for each handler separately.
    KitUtils::AddLogCallback([](const std::string&, const std::string&, engine::LogKind) { throw std::runtime_error("x"); });
    KitUtils::AddLogCallback([&](const std::string& c, const std::string&, engine::LogKind) { heard.push_back(c); });
    KitUtils::RegisterLogCallback();
    KitUtils::RegisterLogCallback();  // subscribed once
    engine::Console::Log("hello");
    // A second subscription would have recorded "hello" twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"hello"}));
}

class CountingCached : public OrnKit::Base::CachedComponent {
public:
    // Mutable because the overridden hook that counts is const.
    mutable int asks = 0;

protected:
    engine::Transform* AskEngineForTransform() const override {
        ++asks;
        return CachedComponent::AskEngineForTransform();
    }
};

TEST(KitCachedComponent, TransformIsAskedOnce) {
    auto* c = SceneObject::Create("cached")->AddComponent<CountingCached>();
    EXPECT_EQ(c->transform(), c->GetTransform());
    EXPECT_EQ(c->transform(), c->GetTransform());
    // Two calls to transform() but one ask: the second was answered from the cache.
    EXPECT_EQ(c->asks, 1);
    // The cast gives the null a type, which a bare nullptr would not have when the overload is
    // chosen.
    EXPECT_EQ(OrnKit::Base::CachedComponent::Require<Tag>(static_cast<SceneObject*>(nullptr)), nullptr);
    // This object was given no Tag before, so the one returned here has just been added.
    Tag* t = OrnKit::Base::CachedComponent::Require<Tag>(static_cast<engine::Component*>(c));
    EXPECT_EQ(t, c->GetComponent<Tag>());
}

}  // namespace KitEngineUtils_test
