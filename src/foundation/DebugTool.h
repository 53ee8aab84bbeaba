#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/console/ConsoleHub.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/ui/Text.h"

// An on-screen debug overlay: shows the distinct console messages on a hidden panel and appends errors
// and exceptions to "<persistent>/outLog.txt". Compiled in but inert unless the preference
// "debug.onScreenLog" is set to 1 before the component starts. Messages are taken on the main thread
// only (those of other threads arrive at the next frame), so nothing here needs a lock.
class DebugTool : public engine::Script {
public:
    static constexpr const char* kSettingKey = "debug.onScreenLog";
    static constexpr std::int32_t messageCount = 2000;
    // Past this the older half of the file is dropped at the next write.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    // Set in the scene.
    engine::Ref<engine::SceneObject> DebugFace;
    engine::Ref<engine::Text> debugText;

    static DebugTool* Instance() { return _Instance.TryGet(); }
    static bool IsEnabledBySetting();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float) override;
    void OnDestroyed() override;

    // One console message. Errors and exceptions also go to the file.
    static void addlog(const std::string& condition, const std::string& trace, engine::LogKind type);
    // Writes the waiting entries; one that cannot be written stays first for the next try. Never throws
    // and never logs: it runs inside the console receiver.
    static void WriteToLog();
    // Empties the list and the panel.
    void CleanText();

    static std::vector<std::string> MessageList() { return {messageList.begin(), messageList.end()}; }
    static std::size_t PendingLogInfoCount() { return logInfoList.size(); }
    static const std::string& OutPath() { return outpath; }
    static void ResetStatics();

private:
    static void Redraw();

    static inline engine::Ref<DebugTool> _Instance;
    static inline std::deque<std::string> messageList;
    static inline std::unordered_set<std::string> shown;
    static inline std::deque<std::string> logInfoList;
    static inline std::string outpath;
    static inline std::string str;

    int receiver_ = 0;
};
