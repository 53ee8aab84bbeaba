#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/hooks/FBFriendInfo.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// One social-network friend on the invitation form: picture, name and check box. Pictures are fetched
// once per address and kept as PNG files in the cache folder, named by the address's hash.
class UIFBFriendItemForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFBFriendItemForm";
    static constexpr const char* kCacheFolder = "/FBHeadCache/";

    // Limits of a picture download: the address comes from the social network, so it is bounded.
    struct PictureSettings {
        std::chrono::milliseconds connectTimeout{5000};
        std::chrono::milliseconds readTimeout{10000};
        std::size_t maxBytes = 1u << 20;
    };
    static PictureSettings& Settings();
    static void ResetStatics();

    SCREEN_FIELDS(UIFBFriendItemForm,
        (engine::Ref<engine::TextureImage>, HeadIcon)
        (engine::Ref<engine::Text>, NameText)
        (engine::Ref<engine::Toggle>, SelectToggle))
    std::string HeadUrl;
    std::string UserID;
    std::string path;

    void Refresh(const FBFriendInfo& info);
    void SelectFriend(bool b);
    void SetAsyncImage(const std::string& url);
    engine::Routine DownLoadImage(std::string url);
    engine::Routine LoadLocalImage(std::string url);

    // The cache file name of `url`: the decimal signed 32-bit h = h * 31 + unit over its UTF-16 units.
    static std::string CacheName(std::string_view url);

    void OnCreated() override;
    void OnStarted() override;

private:
    std::string CacheFile(const std::string& url) const { return path + CacheName(url); }
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIFBFriendItemFormTypes();
