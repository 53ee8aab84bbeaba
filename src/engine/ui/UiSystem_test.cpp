#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Script.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace UiSystem_test {

using namespace uitest;

void Frame() { Runtime::Current()->Step(1.0 / 30); }

// A screen part that, as its object goes, shows one more picture: a new child (or a picture on its own
// object) made from one of its own hooks while the object is being destroyed.
class LateShow : public Script {
public:
    enum class When { Disabled, Destroyed };
    When when = When::Disabled;
    bool onOwnObject = false;
    Image* made = nullptr;

    void OnDisabled() override {
        if (when == When::Disabled) Show();
    }
    void OnDestroyed() override {
        if (when == When::Destroyed) Show();
    }

private:
    void Show() {
        if (made != nullptr) return;
        made = onOwnObject ? Owner()->AddComponent<Image>() : MakeImage(Owner(), "Late", {0, 0}, {10, 10});
        made->CrossFadeAlpha(0, 1, true);
    }
};

bool Listed(const Graphic* g) {
    const auto& live = UiSystem::Current().graphics;
    return std::find(live.begin(), live.end(), g) != live.end();
}

// A picture made by a hook of an object being destroyed dies with it and leaves the UI system's list:
// the next frames' fade walk must not reach freed memory (under ASan it stops there otherwise).
TEST(UiSystemTest, APictureMadeWhileItsObjectIsDestroyedLeavesTheFadeWalk) {
    struct Case {
        std::string name;
        LateShow::When when;
        bool onOwnObject;
    };
    const std::vector<Case> cases = {
        {"a child made as the object is disabled", LateShow::When::Disabled, false},
        {"a child made as the object is destroyed", LateShow::When::Destroyed, false},
        {"a picture on the object made as it is destroyed", LateShow::When::Destroyed, true},
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* fading = MakeImage(canvas->Owner(), "Fading", {0, 0}, {20, 20});
        fading->CrossFadeAlpha(0, 1, true);
        SceneObject* part = MakeRect(canvas->Owner(), "Part", {0, 0}, {50, 50})->Owner();
        auto* late = part->AddComponent<LateShow>();
        late->when = c.when;
        late->onOwnObject = c.onOwnObject;
        Frame();
        const std::size_t before = UiSystem::Current().graphics.size();

        SceneObject::DestroyImmediate(part);
        ASSERT_NE(late->made, nullptr) << c.name << ": the hook made no picture";
        EXPECT_FALSE(Listed(late->made)) << c.name;
        EXPECT_EQ(UiSystem::Current().graphics.size(), before) << c.name;
        Frame();  // frees the dead objects
        Frame();  // a fade walk over what is left
        EXPECT_TRUE(fading->IsFading()) << c.name << ": the live picture still fades";
        SceneObject::DestroyImmediate(canvas->Owner());
        Frame();
    }
}

}  // namespace UiSystem_test
}  // namespace engine
