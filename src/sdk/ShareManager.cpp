/*
 * Prepares pictures for sharing and runs the Facebook share from the storage permission to the
 * hand-over of the file. One ShareManager component is created on demand; when it starts, it loads
 * the bundled picture, keeps it in texture2D and writes a copy to filePath. Captures run as
 * routines that wait for the end of the frame, save the screen through CaptureScreenshot2 and then
 * look for the file once a second. CheckIndex is shared by both capture routines: it counts those
 * looks, and ShareFB takes any value from 1 up as a capture still running.
 */
#include "sdk/ShareManager.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/device/Device.h"
#include "engine/media/FrameCapture.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "engine/runtime/WallClock.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "net/hooks/MessageBoxHook.h"
#include "sdk/SdkSystem.h"
#include "sdk/StatisticsQuorVan.h"

namespace {

// Replaces whatever the file held. A failed open or write leaves the stream in a failed state,
// which the returned value reports; nothing is thrown.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The error_code overload reports problems as false instead of throwing, which matters because the
// routines call this outside their try blocks. A directory of that name doesn't count.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// "MMddhhmmss" of the local time, the hour on the 12-hour clock.
std::string QQPictureStamp() {
    const engine::LocalTime now = engine::WallClock::LocalNow();
    // Hours 0 and 12 both become 12, and 15 becomes 3: March 5 at 15:07:09 gives "0305030709".
    const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d%02d%02d", now.month, now.day, hour12, now.minute, now.second);
    return buffer;
}

engine::Rect WholeScreen() {
    return engine::Rect{0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

}  // namespace

// OnCreated stores the component in registered, which is where later calls find it. The holder
// hangs under the program root if there is one; without it, the holder itself is marked to outlive
// scene loads.
ShareManager& ShareManager::Instance() {
    if (ShareManager* manager = registered.TryGet()) return *manager;
    engine::SceneObject* holder = engine::SceneObject::Create("ShareManager");
    if (engine::SceneObject* root = Root::ProgramRoot()) {
        holder->GetTransform()->SetParent(root->GetTransform(), false);
    } else {
        holder->KeepAcrossLoads();
    }
    return *holder->AddComponent<ShareManager>();
}

std::int64_t ShareManager::FileTimeUtcNow() {
    // 1601-01-01 lies 11 644 473 600 s before the Unix epoch.
    constexpr std::int64_t kEpochGap100ns = 116444736000000000LL;
    // One tick is 100 ns, hence the division by 100. The Unix epoch itself gives
    // 116444736000000000, and one second later is 10000000 more.
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(
        engine::WallClock::UtcNow().time_since_epoch());
    return kEpochGap100ns + since.count() / 100;
}

void ShareManager::OnCreated() {
    registered = engine::Ref<ShareManager>(this);
    filePath = engine::App::PersistentDataPath() + "/BRUL_QQShare.png";
}

// The picture arrives some frames after the start at the earliest. Until then texture2D is empty,
// and a QQ share of type Picture ends with a log line.
void ShareManager::OnStarted() { StartRoutine(LoadSharePic()); }

engine::Routine ShareManager::LoadSharePic() {
    const std::string path = engine::App::StreamingAssetsPath() + "/SharePic.png";
    // The picture is read as a local request would: one frame later.
    co_await engine::NextFrame{};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FLogger::LogError(path + "下载过程中 出错了  " + "the file cannot be read");
        co_return;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    texture2D = engine::Texture::Decode(bytes);
    if (!texture2D) {
        FLogger::LogError(path + "下载过程中 出错了  " + "not a picture");
        co_return;
    }
    FLogger::Log("下载图片的高 =========================== " + std::to_string(texture2D->height));
    const std::vector<std::uint8_t> jpeg = texture2D->EncodeJpeg();
    FLogger::Log("x写入图片长度 =========================== " + std::to_string(jpeg.size()));
    // A failed write is only logged; texture2D stays set, so the picture remains usable in memory.
    if (!WriteBytes(filePath, jpeg)) FLogger::LogError("the share picture cannot be written to " + filePath);
}

// Without the permission this only asks and returns. Agreeing leads to AskStorePermission, which
// stores this same method as the callback, so the share begins again from the top once that
// callback runs.
void ShareManager::ShareFB() {
    if (!SdkSystem::isHaveStorePermissions) {
        auto boxes = Hook<MessageBoxHook>::Get();
        if (!boxes) {
            FLogger::LogWarning("no message box to ask for the storage permission");
            return;
        }
        const engine::Ref<ShareManager> self(this);
        boxes->ShowMessage("brul_提示", "brul_FB存储权限申请", false, 2, Callback<>(self, &ShareManager::AskStorePermission),
                           Callback<>([] {}), "", "");
        return;
    }
    if (CheckIndex >= 1) return;
    // Marked at once, so a second press in the same frame starts nothing.
    CheckIndex = 1;
    StartRoutine(CaptureForFacebook());
}

void ShareManager::AskStorePermission() {
    if (SdkSystem* system = SdkSystem::Current()) {
        // Stored before the request goes out, so an answer finds it in place. With no system the
        // request is still made, but nothing resumes the share.
        system->GetPermissionCallback = Callback<>(engine::Ref<ShareManager>(this), &ShareManager::ShareFB);
    }
    StatisticsQuorVan::GetStorePermission();
}

// Reads the screen, saves it as a JPEG of quality 75 and records the path in filename. A failed
// write is logged and the picture returned anyway, so callers look for the file themselves. Call
// it after the end of a frame, when the picture is complete.
std::shared_ptr<engine::Texture> ShareManager::CaptureScreenshot2(engine::Rect rect, const std::string& name) {
    std::shared_ptr<engine::Texture> picture = engine::FrameCapture::ReadPixels(rect);
    const std::string path = engine::App::PersistentDataPath() + "/" + name;
    if (!WriteBytes(path, picture->EncodeJpeg(75))) FLogger::LogError("the capture cannot be written to " + path);
    filename = path;
    return picture;
}

engine::Routine ShareManager::CaptureForFacebook() {
    CheckIndex = 1;
    // Fixed before the first wait and used again for the path below, which has to match the one
    // CaptureScreenshot2 builds.
    const std::string name = std::to_string(FileTimeUtcNow()) + ".jpg";
    screenRect = WholeScreen();
    co_await engine::EndOfFrame{};
    try {
        CaptureScreenshot2(screenRect, name);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("分享失败 ") + e.what());
        // Each way out of this routine resets the index; if one didn't, ShareFB would refuse every
        // later press.
        CheckIndex = 0;
        co_return;
    }
    const std::string path = engine::App::PersistentDataPath() + "/" + name;
    while (true) {
        if (FileExists(path)) {
            StatisticsQuorVan::ShareToFacebook(path);
            CheckIndex = 0;
            co_return;
        }
        co_await engine::Seconds{1.0f};
        ++CheckIndex;
        // Counting starts at 1, so there are kMaxChecks looks: with a limit of 3, the file is
        // sought at 1, 2 and 3, and reaching 4 gives up.
        if (CheckIndex > kMaxChecks) {
            FLogger::LogError("分享失败 " + std::to_string(CheckIndex));
            CheckIndex = 0;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void ShareManager::ShareWithQQ(ShareQQType shareType) {
    FLogger::Log("调起QQ分享");
    StartRoutine(CaptureForQQ(shareType));
}

engine::Routine ShareManager::CaptureForQQ(ShareQQType shareType) {
    co_await engine::EndOfFrame{};
    engine::Rect rect = WholeScreen();
    picName = QQPictureStamp() + ".jpg";
    if (shareType == ShareQQType::Picture) {
        // This type uses the picture loaded at start and its saved copy, so no screen is captured.
        tex2D = texture2D;
        filename = filePath;
        if (!tex2D) {
            FLogger::LogError("BRUL_QQShare   no share picture was loaded");
            CheckIndex = 0;
            co_return;
        }
        FLogger::Log("BRUL_QQShare   tex2D.width " + std::to_string(tex2D->width) + "   tex2D.height " +
                     std::to_string(tex2D->height));
        rect = engine::Rect{0, 0, static_cast<float>(tex2D->width), static_cast<float>(tex2D->height)};
        CheckIndex = 0;
        co_return;
    }
    try {
        tex2D = CaptureScreenshot2(rect, picName);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("分享失败 ") + e.what());
        CheckIndex = 0;
        co_return;
    }
    co_await engine::NextFrame{};
    // The look comes before the wait, so a file that is already there costs no delay.
    while (!FileExists(filename)) {
        FLogger::Log("未找到图片 " + std::to_string(CheckIndex));
        co_await engine::Seconds{1.0f};
        ++CheckIndex;
        if (CheckIndex >= kMaxChecks + 1) {
            FLogger::LogError("分享失败 " + std::to_string(CheckIndex));
            break;
        }
    }
    // Every way out leaves no capture marked as running, so the Facebook share can start again.
    CheckIndex = 0;
}
