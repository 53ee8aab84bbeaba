#include "foundation/DebugTool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/App.h"
#include "engine/runtime/WallClock.h"

namespace debugtooldetail {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string LocalStamp() {
    const engine::LocalTime t = engine::WallClock::LocalNow();
    return fmt::format("{}/{}/{} {}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Keeps the newer half of an oversized file, cut after a line feed so no entry is left half, behind a
// fresh byte-order mark. False when the file cannot be rewritten.
bool DropOlderHalf(const std::string& path) {
    std::string content;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Entries end in an empty line.
    const std::size_t gap = content.find("\n\n", content.size() / 2);
    const std::size_t cut = gap == std::string::npos ? content.size() : gap + 2;
    const std::string kept = std::string(kBom) + content.substr(cut);
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, kept);
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Appends one entry; a new file gets the byte-order mark and owner-only access.
bool AppendEntry(const std::string& path, const std::string& entry) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > DebugTool::kMaxFileBytes && !DropOlderHalf(path)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && st.st_size == 0) ok = WriteAll(fd, kBom);
    if (ok) ok = WriteAll(fd, entry) && WriteAll(fd, "\n");
    ok = ::close(fd) == 0 && ok;
    return ok;
}

}  // namespace debugtooldetail

bool DebugTool::IsEnabledBySetting() { return engine::Prefs::GetInt(kSettingKey, 0) != 0; }

void DebugTool::OnCreated() { _Instance = this; }

void DebugTool::OnStarted() {
    if (!IsEnabledBySetting()) {
        SetEnabled(false);
        return;
    }
    outpath = engine::App::PersistentDataPath() + "/outLog.txt";
    // The main-thread receiver: a message of another thread waits for the next frame start.
    receiver_ = engine::Console::OnMessage(
        [](const std::string& text, const std::string& stack, engine::LogKind kind) { addlog(text, stack, kind); });
}

void DebugTool::OnFrame(float) {
    if (receiver_ == 0) return;
    engine::SceneObject* face = DebugFace.TryGet();
    if (face && !face->ActiveSelf() && engine::Input::TouchCount() > 4) face->SetActive(true);
}

void DebugTool::OnDestroyed() {
    if (receiver_ != 0) engine::Console::RemoveReceiver(receiver_);
    receiver_ = 0;
}

void DebugTool::addlog(const std::string& condition, const std::string& trace, engine::LogKind type) {
    str = condition + " " + trace + "\n";
    if (type == engine::LogKind::Error || type == engine::LogKind::Exception) {
        logInfoList.push_back(debugtooldetail::LocalStamp() + str);
        WriteToLog();
    }
    if (shown.count(str) != 0) return;
    DebugTool* self = Instance();
    engine::Text* text = self ? self->debugText.TryGet() : nullptr;
    if (static_cast<std::int32_t>(messageList.size()) >= messageCount) {
        // A ring of the newest: the oldest goes, the new one stays, and the panel is drawn again.
        shown.erase(messageList.front());
        messageList.pop_front();
        messageList.push_back(str);
        shown.insert(str);
        Redraw();
        return;
    }
    messageList.push_back(str);
    shown.insert(str);
    if (text) text->SetText(text->text + str);
}

void DebugTool::WriteToLog() {
    if (outpath.empty()) return;
    try {
        while (!logInfoList.empty()) {
            if (!debugtooldetail::AppendEntry(outpath, logInfoList.front())) return;
            logInfoList.pop_front();
        }
    } catch (...) {
        // Logging from here would come straight back into the receiver; the entry waits for the next error.
    }
}

void DebugTool::CleanText() {
    messageList.clear();
    shown.clear();
    if (engine::Text* text = debugText.TryGet()) text->SetText("");
}

void DebugTool::Redraw() {
    DebugTool* self = Instance();
    engine::Text* text = self ? self->debugText.TryGet() : nullptr;
    if (!text) return;
    std::string all;
    for (const std::string& m : messageList) all += m;
    text->SetText(all);
}

void DebugTool::ResetStatics() {
    _Instance.Reset();
    messageList.clear();
    shown.clear();
    logInfoList.clear();
    outpath.clear();
    str.clear();
}
