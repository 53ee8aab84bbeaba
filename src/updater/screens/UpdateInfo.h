#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A request shown by the background download notice: its message, what its two buttons do, and the
// current scene's progress. Sizes in bytes.
class UpdateInfo {
public:
    const std::function<void()>& GetOkAction() const { return OkAction; }
    void SetOkAction(std::function<void()> action) { OkAction = std::move(action); }
    const std::function<void()>& GetNoAction() const { return NoAction; }
    void SetNoAction(std::function<void()> action) { NoAction = std::move(action); }
    const std::string& GetMessage() const { return Message; }
    void SetMessage(std::string message) { Message = std::move(message); }
    std::int64_t GetTotalSize() const { return TotalSize; }
    void SetTotalSize(std::int64_t size) { TotalSize = size; }
    bool GetReturnToLogin() const { return ReturnToLogin; }
    void SetReturnToLogin(bool value) { ReturnToLogin = value; }

    // The current scene's queued bytes and those on disk, from the background downloader.
    void GetCurSceneProgress(std::int64_t& total, std::int64_t& downloaded) const;

private:
    std::function<void()> OkAction;
    std::function<void()> NoAction;
    std::string Message;
    std::int64_t TotalSize = 0;
    bool ReturnToLogin = false;
};
