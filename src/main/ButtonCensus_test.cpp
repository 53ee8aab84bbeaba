// The button census: every screen template the client ships is opened with its own form class and the
// systems the launch installs, left to bind for a few frames (its hidden pages shown, as the screen shows
// them), and every Button found with no click listener (neither from the template nor from code) is
// reported unless ButtonCensusAllowed.h lists it with its reason. The same census lists the templates no
// code names, against the second table there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppSetup.h"
#include "main/HookSlots.h"
#include "app/AppStatics.h"
#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "assets/AssetsSetup.h"
#include "battle_view/BattleViewSetup.h"
#include "cards/CardsSetup.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "guild/GuildSetup.h"
#include "guild/screens/UICreateGuildForm.h"
#include "guild/screens/UIGuildEditorForm.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildMemberForm.h"
#include "guild/screens/UILabourUnionForm.h"
#include "guild/screens/UIPopupTipsForm.h"
#include "guild/screens/UISearchGuildForm.h"
#include "support/main/ButtonCensusAllowed.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/ProtocolTestSupport.h"
#include "pve/PveSetup.h"
#include "pvp/PvpSetup.h"
#include "rewards/RewardsSetup.h"
#include "sdk/SdkSetup.h"
#include "shop/ShopSetup.h"
#include "shop/packs/CardPackAni.h"
#include "shop/stores/ShopControl.h"
#include "social/SocialSetup.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "tutorial/TutorialSetup.h"
#include "ui/UiSetup.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/dialogs/UILoadingForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"
#include "updater/UpdaterSetup.h"

namespace ButtonCensus_test {

namespace fs = std::filesystem;

// The checkout, named at build time: the census reads its sources and its templates wherever it runs.
fs::path RepoRoot() { return fs::path(CARDCLIENT_SOURCE_DIR); }
std::string Resources() { return (RepoRoot() / "data" / "Resources").string(); }

// Every shipped template by the name code opens it with, relative to "Templates/" and without the suffix.
std::vector<std::string> ShippedTemplates() {
    const fs::path root = fs::path(Resources()) / "Templates";
    const std::string suffix = ".template.json";
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::string rel = e.path().lexically_relative(root).generic_string();
        if (rel.size() <= suffix.size() || rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        names.push_back(rel.substr(0, rel.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The plain forms: a class of their own that the UI manager makes and that finds its widgets in the
// template, which carries no component of the form.
using PlainOpener = std::function<engine::SceneObject*()>;
template <class T>
PlainOpener OpenPlain() {
    return []() -> engine::SceneObject* {
        const std::shared_ptr<T> form = UIManager::Instance().Open<T>(UILevelDefine::KMid);
        return form ? form->CurrentEntity() : nullptr;
    };
}

std::map<std::string, PlainOpener> PlainForms(engine::SceneObject* host) {
    std::map<std::string, PlainOpener> forms;
    auto add = [&forms]<class T>(T*, PlainOpener open) {
        std::string name = T().TemplateName();
        if (name.rfind("Templates/", 0) == 0) name = name.substr(10);
        forms[name] = std::move(open);
    };
    add(static_cast<UILoadingForm*>(nullptr), OpenPlain<UILoadingForm>());
    add(static_cast<UIGuildEditorForm*>(nullptr), OpenPlain<UIGuildEditorForm>());
    add(static_cast<UISearchGuildForm*>(nullptr), OpenPlain<UISearchGuildForm>());
    add(static_cast<UIGuildMemberForm*>(nullptr), OpenPlain<UIGuildMemberForm>());
    add(static_cast<UIGuildInfoForm*>(nullptr), OpenPlain<UIGuildInfoForm>());
    add(static_cast<UILabourUnionForm*>(nullptr), OpenPlain<UILabourUnionForm>());
    add(static_cast<UICreateGuildForm*>(nullptr), OpenPlain<UICreateGuildForm>());
    add(static_cast<UIPopupTipsForm*>(nullptr), OpenPlain<UIPopupTipsForm>());
    // The pack opening is a bare model that the shop hub gives its screen component once it has made it.
    forms[ShopControl::kOpeningTemplate] = [host]() -> engine::SceneObject* {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(ShopControl::kOpeningTemplate), host->GetTransform());
        if (made != nullptr) made->AddComponent<CardPackAni>();
        return made;
    };
    return forms;
}

std::string PathOf(const engine::Transform* t, const engine::Transform* root) {
    std::string path;
    for (; t != nullptr && t != root; t = t->Parent()) path = "/" + t->Owner()->Name() + path;
    return path.empty() ? "." : path.substr(1);
}

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The client as the launch assembles it, on a clock the census steps, with nothing leaving the machine.
class ButtonCensusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeConfig config;
        config.persistentDataPath = persistent.Path().string();
        config.clock = std::make_shared<engine::FakeClock>();
        config.resourcesPath = Resources();
        config.dataPath = (RepoRoot() / "data").string();
        runtime = std::make_unique<engine::test::ScopedRuntime>(config);
        console = std::make_unique<engine::test::ConsoleCapture>();
        RegisterAppStatics();
        uitest::UseRepoResources();
        engine::AssetCatalog::Current().SetFolder(Resources());
        // The launch's own install sequence, so the census sees the client as it starts.
        cardclient::InstallClientLayers();
        RegisterAppScenes();
        // The asset layer's manager reads the bundles of a finished resource update; the census reads the
        // same shipped templates straight from the resource folder, through the tests' catalogue loader.
        AssetLoader::Set(std::make_shared<CatalogAssetLoader>());
        FLogger::isWriteLog = true;
        Root::Initialize();
        GameCenter::Initialize();
        Frames(3);
        Networker::Instance().SetSendQueue(sendQueue);
    }

    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        console.reset();
        runtime.reset();
    }

    void Frames(int n) { runtime->Get().StepFrames(n, 1.0 / 30.0); }

    // Opens one template as the client would and names its buttons without a click listener.
    std::vector<std::string> UnboundIn(const std::string& name, const std::map<std::string, PlainOpener>& plain) {
        engine::SceneObject* root = nullptr;
        if (auto form = plain.find(name); form != plain.end()) {
            root = form->second();
        } else {
            const auto made = CustomResources::GetTemplateByName(name);
            EXPECT_NE(made, nullptr) << name << ": the template did not load";
            if (!made) return {};
            root = UITool::CreateObject(made, host->GetTransform());
        }
        if (root == nullptr) {
            ADD_FAILURE() << name << ": nothing was made";
            return {};
        }
        const engine::Ref<engine::SceneObject> made(root);
        Frames(3);
        const auto unboundButtons = [&made] {
            std::vector<engine::Ref<engine::Button>> out;
            if (engine::SceneObject* live = made.TryGet()) {
                for (engine::Button* b : live->GetComponentsInChildren<engine::Button>(true)) {
                    if (b->onClick.PersistentListenerCount() + b->onClick.ListenerCount() == 0) out.emplace_back(b);
                }
            }
            return out;
        };
        // A button on a hidden page cannot be tapped until its screen shows the page, and a page's parts
        // bind when they first come to life: show each such page as its screen would, let it bind, and
        // look again.
        std::vector<engine::Ref<engine::SceneObject>> hidden;
        for (const auto& ref : unboundButtons()) {
            engine::Button* b = ref.TryGet();
            if (b == nullptr || b->Owner()->ActiveInHierarchy()) continue;
            for (engine::Transform* t = b->GetTransform(); t != nullptr; t = t->Parent()) {
                if (!t->Owner()->ActiveSelf()) hidden.emplace_back(t->Owner());
                if (t->Owner() == made.TryGet()) break;
            }
        }
        if (!hidden.empty()) {
            for (const auto& page : hidden) {
                if (engine::SceneObject* o = page.TryGet()) o->SetActive(true);
            }
            Frames(3);
        }
        std::vector<std::string> unbound;
        if (engine::SceneObject* live = made.TryGet()) {
            for (const auto& ref : unboundButtons()) {
                if (engine::Button* b = ref.TryGet()) unbound.push_back(PathOf(b->GetTransform(), live->GetTransform()));
            }
            engine::SceneObject::Destroy(live);
        }
        Frames(1);
        return unbound;
    }

    engine::test::TempFolder persistent;
    std::unique_ptr<engine::test::ScopedRuntime> runtime;
    std::unique_ptr<engine::test::ConsoleCapture> console;
    prototest::Calls sent;
    std::shared_ptr<prototest::RecordingSendQueue> sendQueue = std::make_shared<prototest::RecordingSendQueue>(sent);
    engine::SceneObject* host = nullptr;
};

// A button path against an allowance's pattern: "*" stands for one path step (the copies a screen makes
// of its item templates are numbered and named by the screen).
bool Matches(const std::string& pattern, const std::string& path) {
    std::size_t p = 0;
    std::size_t q = 0;
    while (p < pattern.size() && q < path.size()) {
        const std::size_t pe = std::min(pattern.find('/', p), pattern.size());
        const std::size_t qe = std::min(path.find('/', q), path.size());
        const std::string_view step(pattern.data() + p, pe - p);
        if (step != "*" && step != std::string_view(path.data() + q, qe - q)) return false;
        p = pe + 1;
        q = qe + 1;
    }
    return p >= pattern.size() && q >= path.size();
}

TEST(ButtonCensusNames, AllowancePatternsMatchWholeStepsOnly) {
    EXPECT_TRUE(Matches("Canvas/*/Play", "Canvas/Row(Clone)/Play"));
    EXPECT_TRUE(Matches("Panel/okBtn", "Panel/okBtn"));
    EXPECT_FALSE(Matches("Panel/ok", "Panel/okBtn"));
    EXPECT_FALSE(Matches("Canvas/*", "Canvas/Row(Clone)/Play"));
    EXPECT_FALSE(Matches("Canvas/*/Play/Icon", "Canvas/Row(Clone)/Play"));
    EXPECT_TRUE(Matches(".", "."));
}

TEST_F(ButtonCensusTest, EveryButtonOfEveryShippedScreenHasAClickListenerOrAReason) {
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("CensusCanvas");
    canvas->AddComponent<engine::Canvas>();
    host = canvas;
    const auto plain = PlainForms(host);
    std::vector<std::string> found;
    std::vector<bool> used(kAllowedUnboundButtons.size(), false);
    for (const std::string& name : ShippedTemplates()) {
        for (const std::string& button : UnboundIn(name, plain)) {
            bool allowed = false;
            for (std::size_t i = 0; i < kAllowedUnboundButtons.size(); ++i) {
                const CensusAllowedButton& a = kAllowedUnboundButtons[i];
                if (name == a.templateName && Matches(a.button, button)) used[i] = allowed = true;
            }
            if (!allowed) found.push_back(name + " : " + button);
        }
    }
    std::ostringstream unbound;
    for (const std::string& f : found) unbound << "\n  " << f;
    EXPECT_TRUE(found.empty()) << found.size() << " buttons do nothing when tapped:" << unbound.str();
    // An allowance for a button that now has a listener, or that is gone, is stale.
    for (std::size_t i = 0; i < kAllowedUnboundButtons.size(); ++i) {
        const CensusAllowedButton& a = kAllowedUnboundButtons[i];
        EXPECT_TRUE(used[i]) << "stale allowance: " << a.templateName << " : " << a.button;
    }
}

TEST(ButtonCensusNames, EveryShippedTemplateIsNamedByTheCodeThatOpensIt) {
    // Where the client names templates: its sources (not its tests) and the templates' own references.
    std::string corpus;
    for (const char* folder : {"src", "data/Resources/Templates"}) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(RepoRoot() / folder)) {
            if (!e.is_regular_file()) continue;
            const std::string file = e.path().filename().string();
            // The census's own tables name the templates they allow.
            if (file.find("_test") != std::string::npos || file.rfind("ButtonCensus", 0) == 0) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".json") continue;
            corpus += Text(e.path());
        }
    }
    std::set<std::string> allowed;
    for (const CensusAllowedTemplate& a : kAllowedUnopenedTemplates) allowed.insert(a.templateName);
    std::vector<std::string> unopened;
    std::set<std::string> names;
    for (const std::string& name : ShippedTemplates()) {
        names.insert(name);
        const bool named = corpus.find("\"" + name + "\"") != std::string::npos ||
                           corpus.find("\"Templates/" + name + "\"") != std::string::npos;
        if (!named && !allowed.count(name)) unopened.push_back(name);
        if (named && allowed.count(name)) ADD_FAILURE() << "stale allowance: " << name << " is opened";
    }
    for (const CensusAllowedTemplate& a : kAllowedUnopenedTemplates) {
        EXPECT_TRUE(names.count(a.templateName)) << "stale allowance: no template " << a.templateName;
    }
    std::ostringstream list;
    for (const std::string& n : unopened) list << "\n  " << n;
    EXPECT_TRUE(unopened.empty()) << unopened.size() << " templates no code opens:" << list.str();
}

}  // namespace ButtonCensus_test
