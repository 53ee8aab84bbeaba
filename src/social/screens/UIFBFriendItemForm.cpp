/*
 * Shows one friend and reports the check box to the SDK's invitation list. Refresh takes the name,
 * id and picture address from the friend record and passes the address to SetAsyncImage. That
 * starts one of two routines: LoadLocalImage when the cache file exists, DownLoadImage otherwise.
 * Both set the icon once a picture has decoded, and on failure they log and leave the old one. The
 * item object is reused for other friends, so the order of steps in Refresh matters.
 */
#include "social/screens/UIFBFriendItemForm.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/assets/AssetTypes.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/App.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "foundation/Utf16.h"
#include "net/HttpRequest.h"

namespace fbfrienditem_detail {

UIFBFriendItemForm::PictureSettings& SettingsSlot() {
    static UIFBFriendItemForm::PictureSettings settings;
    return settings;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::shared_ptr<engine::Texture> ReadPicture(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Texture::Decode(bytes);
}

// Written beside the final name and renamed over it, so an interrupted write never leaves a half picture.
bool WritePicture(const std::string& file, const std::vector<std::uint8_t>& png) {
    const std::string temp = file + ".part";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace fbfrienditem_detail

UIFBFriendItemForm::PictureSettings& UIFBFriendItemForm::Settings() { return fbfrienditem_detail::SettingsSlot(); }
void UIFBFriendItemForm::ResetStatics() { Settings() = PictureSettings{}; }

std::string UIFBFriendItemForm::CacheName(std::string_view url) {
    std::uint32_t h = 0;
    // Unsigned arithmetic lets the hash wrap without undefined behaviour. "ab" gives 97 * 31 + 98
    // = 3105, and an empty address gives 0. Values from 2^31 up turn negative in the cast below,
    // so a file name can begin with a minus sign. Changing this formula would orphan the pictures
    // already cached.
    for (char16_t unit : utf16::FromUtf8(url)) h = h * 31u + unit;
    return std::to_string(static_cast<std::int32_t>(h));
}

// The folder constant ends in a slash, which lets CacheFile simply append the hash.
void UIFBFriendItemForm::OnCreated() { path = engine::App::PersistentDataPath() + kCacheFolder; }

void UIFBFriendItemForm::OnStarted() {
    if (engine::Toggle* t = SelectToggle.TryGet()) {
        t->onValueChanged.AddPersistentListener(engine::Signal<bool>::Listener(this, &UIFBFriendItemForm::SelectFriend));
    }
}

void UIFBFriendItemForm::Refresh(const FBFriendInfo& info) {
    if (engine::Text* t = NameText.TryGet()) t->SetText(info.name);
    // Switching off a checked box takes the friend shown before out of the invitation list.
    if (engine::Toggle* t = SelectToggle.TryGet()) t->SetIsOn(false);
    // Set after the box is switched off, because SelectFriend runs on that change and must still
    // see the previous friend's id. On the first refresh the id is empty and SelectFriend ignores
    // the call.
    UserID = info.id;
    try {
        // The picture field is JSON text of the form {"data":{"url":"..."}}. If it is malformed or
        // lacks a key, the error is logged; the new name and id stay, and no picture is loaded.
        const nlohmann::json picture = engine::safejson::Parse(info.picture, "picture of " + info.id);
        HeadUrl = picture.at("data").at("url").get<std::string>();
        SetAsyncImage(HeadUrl);
    } catch (const engine::safejson::JsonRefused& e) {
        FLogger::LogError(e.what());
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("picture of ") + info.id + ": " + e.what());
    }
}

void UIFBFriendItemForm::SelectFriend(bool b) {
    if (UserID.empty()) return;
    if (b) {
        AppHook<SdkHooks>::Current().AddFriend(UserID);
    } else {
        AppHook<SdkHooks>::Current().RemoveFriend(UserID);
    }
}

void UIFBFriendItemForm::SetAsyncImage(const std::string& url) {
    // An empty address is logged but not stopped here; DownLoadImage turns it down as no web
    // address.
    if (url.empty()) FLogger::Log("url  为空");
    try {
        std::filesystem::create_directories(path);
        if (std::filesystem::exists(CacheFile(url))) {
            StartRoutine(LoadLocalImage(url));
        } else {
            StartRoutine(DownLoadImage(url));
        }
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("出现异常  ") + e.what());
    }
}

// The address is taken by value, so the coroutine keeps its own copy. The caller passes HeadUrl,
// which a later Refresh can change while the routine waits.
engine::Routine UIFBFriendItemForm::LoadLocalImage(std::string url) {
    const std::string file = CacheFile(url);
    FLogger::Log("getting local image:file:///" + file);
    co_await engine::NextFrame{};
    std::shared_ptr<engine::Texture> texture = fbfrienditem_detail::ReadPicture(file);
    if (!texture) {
        FLogger::LogWarning("cached picture " + file + " does not decode; the previous picture stays");
        co_return;
    }
    if (engine::TextureImage* icon = HeadIcon.TryGet()) icon->SetTexture(texture);
}

engine::Routine UIFBFriendItemForm::DownLoadImage(std::string url) {
    const std::string file = CacheFile(url);
    FLogger::Log("downloading new image:" + file);
    if (!fbfrienditem_detail::IsWebAddress(url)) {
        FLogger::LogWarning("picture address is no http or https address; nothing fetched");
        co_return;
    }
    // The request copies the settings it starts with; the picture limits apply to this one only.
    HttpSettings& shared = HttpRequest::Settings();
    const HttpSettings before = shared;
    shared.connectTimeout = Settings().connectTimeout;
    shared.readTimeout = Settings().readTimeout;
    shared.maxBytes = Settings().maxBytes;
    std::shared_ptr<HttpRequest> request = HttpRequest::Get(url);
    // Put back before the wait: other code runs while this routine is suspended, and its requests
    // would otherwise start with the picture limits.
    shared = before;
    co_await request;
    if (request->Failed()) {
        FLogger::LogWarning("picture download failed: " + request->ErrorText() + "; the previous picture stays");
        co_return;
    }
    const std::string& body = request->Text();
    // Decoding comes before the cache write, so a body that is no picture, such as an error page,
    // is not stored.
    std::shared_ptr<engine::Texture> texture =
        engine::Texture::Decode(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (!texture) {
        FLogger::LogWarning("downloaded picture does not decode; the previous picture stays");
        co_return;
    }
    // The cache gets a fresh PNG encoding, whatever format was downloaded. A reported write
    // failure costs just the cached copy; the picture is still shown below.
    if (!fbfrienditem_detail::WritePicture(file, texture->EncodePng())) {
        FLogger::LogWarning("picture cache file " + file + " could not be written");
    }
    if (engine::TextureImage* icon = HeadIcon.TryGet()) icon->SetTexture(texture);
}

void RegisterUIFBFriendItemFormTypes() { SCREEN_TYPE(UIFBFriendItemForm); }
