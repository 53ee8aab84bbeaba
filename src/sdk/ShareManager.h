#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Rect.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"

enum class ShareQQType : std::int32_t { CaptureScreen, Picture };

// Captures the screen into a JPEG in the persistent folder and hands it to the platform's Facebook share,
// asking for the storage permission first when the app lacks it. Also keeps a copy of the game's share
// picture and the QQ capture routine. Main thread only.
class ShareManager : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ShareManager";
    // The capture file is looked for this many times, a second apart.
    static constexpr std::int32_t kMaxChecks = 10;

    // The registered manager; one is made under the program root when none has registered.
    static ShareManager& Instance();
    static inline engine::Ref<ShareManager> registered;

    std::int32_t CheckIndex = 0;
    engine::Rect screenRect;
    std::shared_ptr<engine::Texture> tex2D;
    std::string picName;
    std::string filename;
    std::shared_ptr<engine::Texture> texture2D;
    std::string filePath;

    void ShareFB();
    void AskStorePermission();
    // The frame's pixels inside `rect`, written as JPEG to the persistent folder under `name`.
    std::shared_ptr<engine::Texture> CaptureScreenshot2(engine::Rect rect, const std::string& name);
    void ShareWithQQ(ShareQQType shareType);

    void OnCreated() override;
    void OnStarted() override;

    // The current UTC time as a file time: 100 ns units since 1601-01-01.
    static std::int64_t FileTimeUtcNow();

private:
    engine::Routine LoadSharePic();
    engine::Routine CaptureForFacebook();
    engine::Routine CaptureForQQ(ShareQQType shareType);
};
