#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Quorvan::Update {

// Paths into the installed package.
class PathUtil {
public:
    static constexpr const char* localVersionName = "/LocalVersion.xml";
    static constexpr const char* kPackagePrefix = "jar:file://";
    static constexpr const char* kAssetsSuffix = "!/assets";

    // "jar:file://" + the package file + "!/assets".
    static std::string GetStreamingAssetsPath();
    static std::string GetLocalversionPathInApp();
    // The package file of a streaming-assets path: both parts above stripped.
    static std::string PackageFileOf(const std::string& streamingAssetsPath);
};

// Base of the copiers that bring the package's resources into the writable store. The counters are read
// by the main thread for the progress bar while the worker copies.
class TransResource {
public:
    using FinishCallback = std::function<void(bool)>;

    virtual ~TransResource() = default;

    virtual void StartUnzipByThread() { BeginTransRes(); }
    virtual void BeginTransRes() {}
    virtual void CallFinish(bool success) {
        if (_finishCallback) _finishCallback(success);
    }

    void SetUnzipPath(const std::string& sourcePath, const std::string& outPath, FinishCallback callback) {
        _resourcePath = sourcePath;
        _outPath = outPath;
        _finishCallback = std::move(callback);
    }
    bool GetTransReslult() const { return _success; }
    std::int32_t GetTotalValue() const { return nReadCount; }
    std::int32_t GetCurrentProgress() const { return nWriteCount; }
    float GetCurrentProgressValue() const {
        const std::int32_t total = nReadCount;
        return total == 0 ? 0.0f : static_cast<float>(nWriteCount.load()) / static_cast<float>(total);
    }
    void SetFreeSize(std::int64_t freeSize, std::int64_t warningSize) {
        _freeSize = freeSize;
        _waringSize = warningSize;
    }
    bool CheckSizeAvalible(std::int64_t size) const { return _freeSize < 0 || size <= _freeSize; }

    std::atomic<std::int32_t> nReadCount{0};
    std::atomic<std::int32_t> nWriteCount{0};
    // Entries refused because their name would land outside the store or they are links.
    std::atomic<std::int32_t> nRefusedCount{0};

protected:
    std::string _resourcePath;
    std::string _outPath;
    std::atomic<bool> _success{false};
    FinishCallback _finishCallback;
    std::atomic<std::int64_t> _freeSize{-1};
    std::atomic<std::int64_t> _waringSize{-1};
};

// Copies the package's "assets/" entries (outside any "/bin/" folder) into the store, without the prefix.
class TransAndroidResource : public TransResource {
public:
    static constexpr std::size_t kReadBuffer = 1024;

    explicit TransAndroidResource(std::size_t readBuffer = kReadBuffer) : readBuffer_(readBuffer) {}
    void BeginTransRes() override;

private:
    std::size_t readBuffer_;
};

}  // namespace Quorvan::Update
