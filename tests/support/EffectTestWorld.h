#pragma once

// Shared by the effect and model tests: the asset layer installed in the test's runtime, the cache nodes
// made, and effect templates built the way the shipped ones are.

#include <functional>
#include <memory>
#include <string>

#include "assets/AssetsSetup.h"
#include "assets/effects/EffectManager.h"
#include "assets/effects/SkeletonUnitRoot.h"
#include "assets/loading/AssetManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/templates/TemplateBuilder.h"
#include "foundation/Root.h"
#include "support/ConsoleCapture.h"

namespace effecttest {

class EffectWorld {
public:
    EffectWorld() {
        InstallAssets();
        // A fresh cache, so no template of an earlier runtime is handed out.
        AssetManager::Destroy();
        AssetManager::Create();
        Root::Initialize();
        SkeletonUnitRoot::Initialize();
    }

    static EffectManager& M() { return EffectManager::Instance(); }

    // One frame of the manager as the hub runs it.
    static void Tick(float dt) {
        M().OnUpdate(dt);
        M().HandleCache(dt);
        M().HandleDelete();
    }

    using Extra = std::function<void(engine::TemplateBuilder::NodeRef&)>;

    // "Templates/FX/<name>" with an EffectScript and one particle child "spark"; `extra` adds more to the
    // root before it is registered.
    static void AddEffect(const std::string& name, float lifeTime = 2, bool loop = false,
                          const std::string& tag = "Untagged", const Extra& extra = nullptr,
                          const char* kind = "Particle") {
        engine::TemplateBuilder b("Templates/FX/" + name);
        auto root = b.Root(name);
        root.Tag(tag);
        root.Add("EffectScript").Set("LifeTime", lifeTime).Set("IsLoop", loop).Set("VfxType", kind);
        root.Child("spark").Add("Particles").Set("loop", true).Set("playOnAwake", false);
        if (extra) extra(root);
        Register(b);
    }
    static void Register(const engine::TemplateBuilder& b) { engine::AssetCatalog::Current().Register(b.Build()); }

    // The parked effects of a name.
    static std::size_t Parked(const std::string& name) {
        std::shared_ptr<EffectManager::EffectList> list;
        if (!M().mCacheEffectMap.TryGetValue(name, list) || !list) return 0;
        return list->size();
    }

    engine::test::ConsoleCapture console;
};

}  // namespace effecttest
