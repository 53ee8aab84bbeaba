/*
 * Exercises the loader slot first with the catalogue-backed loader, then with a hand-written
 * recorder. Requests go through the typed Load and LoadAsync templates to whichever loader is
 * installed, and the tests step frames to let catalogue loads complete. Callbacks capture test
 * locals by reference, so pending loads are stepped to completion before a test returns.
 */
#include "ui/hooks/AssetLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/templates/Template.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "support/ScopedRuntime.h"

namespace AssetLoader_test {

std::shared_ptr<engine::TextBlob> Blob(const std::string& path, const std::string& text) {
    auto blob = std::make_shared<engine::TextBlob>(path);
    blob->bytes = text;
    return blob;
}

void Frames(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 1.0 / 30.0); }

TEST(AssetLoaderTest, TheCatalogueLoaderCallsBackAtOnceOnlyForWhatItAlreadyHolds) {
    ASSERT_NE(dynamic_cast<CatalogAssetLoader*>(AssetLoader::Installed()), nullptr);
    // Registering puts the blob in the catalogue, not in the loader's cache, so the first request
    // still takes the asynchronous path.
    engine::AssetCatalog::Current().Register(Blob("Texts/a", "A"));
    int calls = 0;
    bool result = false;
    AssetLoader::LoadAsync<engine::TextBlob>("Texts/a", [&](bool ok, std::shared_ptr<engine::TextBlob> blob) {
        ++calls;
        result = ok && blob && blob->Text() == "A";
    });
    EXPECT_EQ(calls, 0);  // the catalogue completes in a later frame
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);

    // Now held: the second request answers inside the call.
    AssetLoader::LoadAsync<engine::TextBlob>("Texts/a", [&](bool ok, std::shared_ptr<engine::TextBlob>) {
        ++calls;
        EXPECT_TRUE(ok);
    });
    // No frame is stepped after the second request, so the count can reach 2 only if the callback
    // ran inside LoadAsync.
    EXPECT_EQ(calls, 2);
}

TEST(AssetLoaderTest, MissingAssetsAndWrongKindsFail) {
    engine::AssetCatalog::Current().Register(Blob("Texts/b", "B"));
    // The loader's cache is keyed by path and kind, so this miss as a Template leaves the text
    // lookup of the same path unaffected.
    EXPECT_EQ(AssetLoader::Load<engine::Template>("Texts/b"), nullptr);
    EXPECT_NE(AssetLoader::Load<engine::TextBlob>("Texts/b"), nullptr);

    engine::AssetCatalog::Current().SetMissing("Texts/c");
    int failures = 0;
    AssetLoader::LoadAsync<engine::TextBlob>("Texts/c", [&](bool ok, std::shared_ptr<engine::TextBlob> blob) {
        // Counts a failure only when the flag is false and the blob is null; one without the other
        // leaves failures at 0.
        failures += (!ok && !blob) ? 1 : 0;
    });
    Frames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(AssetLoader::Load<engine::TextBlob>("Texts/c"), nullptr);
}

class RecordingLoader : public AssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& path, engine::AssetKind, ResourceLoadFlag flag) override {
        paths.push_back(path);
        flags.push_back(flag);
        return nullptr;
    }
    void LoadAssetAsync(const std::string& path, engine::AssetKind, Completion callback, ResourceLoadFlag) override {
        paths.push_back(path);
        // Runs the callback unchecked, which works because LoadAsync wraps even an empty caller
        // callback in a lambda of its own.
        callback(false, nullptr);
    }
    std::vector<std::string> paths;
    std::vector<ResourceLoadFlag> flags;
};

TEST(AssetLoaderTest, AnInstalledLoaderAnswersAndAnEmptySlotNamesTheInterface) {
    auto recording = std::make_shared<RecordingLoader>();
    // The tests' runtime stands every test on the catalogue loader.
    EXPECT_NE(dynamic_cast<CatalogAssetLoader*>(AssetLoader::Set(recording).get()), nullptr);
    EXPECT_EQ(AssetLoader::Load<engine::Sprite>("Sprites/x"), nullptr);
    AssetLoader::LoadAsync<engine::Sprite>("Sprites/y", [](bool, std::shared_ptr<engine::Sprite>) {});
    EXPECT_EQ((std::vector<std::string>{"Sprites/x", "Sprites/y"}), recording->paths);
    // Only LoadAsset records flags, so index 0 belongs to Sprites/x and shows the default flag of
    // Load.
    EXPECT_EQ(recording->flags.at(0), ResourceLoadFlag::Reference);
    EXPECT_EQ(AssetLoader::Set(nullptr), recording);
    EXPECT_EQ(AssetLoader::Installed(), nullptr);
    try {
        AssetLoader::Current();
        ADD_FAILURE() << "an empty loader slot answered";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "no AssetLoader is installed");
    }
}

}  // namespace AssetLoader_test
