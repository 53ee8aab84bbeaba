#include "foundation/kit/LogFile.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__x86_64__)
#include <x86intrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/console/Console.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WallClock.h"
#include "foundation/DateTime.h"
#include "foundation/kit/EngineLogFile.h"
#include "foundation/kit/FileUtils.h"
#include "foundation/kit/PersistentPath.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH-mm-ss (ffff)";
constexpr char kBom[] = "\xEF\xBB\xBF";

// The run folder and whether the first-use steps ran; both belong to the process.
std::mutex g_outDirMutex;
std::string g_outDir;
bool g_outDirReady = false;

// The engine's wall clock, or the machine's when no runtime is current (a log at process end).
std::chrono::system_clock::time_point UtcNow() {
    if (engine::Runtime::Current()) {
        try {
            return engine::WallClock::UtcNow();
        } catch (...) {
        }
    }
    return std::chrono::system_clock::now();
}

std::string LocalText(std::chrono::system_clock::time_point utc, std::string_view format) {
    const DateTime time = DateTime::FromTimePoint(utc);
    try {
        if (engine::Runtime::Current()) return time.ToLocalTime().ToString(format);
    } catch (...) {
    }
    return time.ToString(format);
}

std::int64_t TicksOf(std::chrono::system_clock::time_point utc) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(utc.time_since_epoch()).count() / 100;
}

// Missing folders along the path are made 0700; existing ones are left as they are.
bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && parent != fs::path(path) && !MakeFolders(parent.string())) return false;
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    return errno == EEXIST && fs::is_directory(path, ec);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

const pcre2_code* RunFolderPattern() {
    static const pcre2_code* code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        return static_cast<const pcre2_code*>(
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(LogFile::LogFolderNamePattern.data()),
                          LogFile::LogFolderNamePattern.size(),
                          PCRE2_ANCHORED | PCRE2_CASELESS | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr));
    }();
    return code;
}

bool IsRunFolderName(const std::string& name) {
    const pcre2_code* code = RunFolderPattern();
    if (!code) return false;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    if (!data) return false;
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(name.data()), name.size(), 0, 0, data, nullptr);
    pcre2_match_data_free(data);
    return rc >= 0;
}

// The earlier of the birth time (where the file system keeps one) and the modification time.
std::optional<std::chrono::system_clock::time_point> FolderTime(const std::string& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &info) != 0) {
        return std::nullopt;
    }
    auto toPoint = [](const statx_timestamp& t) {
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(t.tv_sec) +
                                                                            std::chrono::nanoseconds(t.tv_nsec)));
    };
    auto time = toPoint(info.stx_mtime);
    if ((info.stx_mask & STATX_BTIME) != 0) time = std::min(time, toPoint(info.stx_btime));
    return time;
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The first-use steps of a process: the run folder, its creation record and the clean-up. Runs again for a
// later logger only while there was no writable folder.
void PrepareRunFolder() {
    std::lock_guard lock(g_outDirMutex);
    if (g_outDirReady) return;
    const std::string root = LogFile::ROOT();
    if (root.empty()) return;
    g_outDir = root + "/" + LogFile::GetFormatedTimeText();
    g_outDirReady = true;
    engine::Console::Log("LogPath: " + g_outDir);
    MakeFolders(g_outDir);
    const std::string info = g_outDir + "/LogCreateInfo.txt";
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string stack = Common::UDebug::GetCallStack(2);
        WriteAll(fd, kBom, 3);
        WriteAll(fd, stack.data(), stack.size());
        ::close(fd);
    }
    LogFile::ClearOldLogs();
}

}  // namespace

std::uint64_t logfiledetail::StampCounterSpan(std::int64_t utcNanos, double ticksPerNs) {
    // A stamp shows ten-thousandths of a second; the margin covers the counter's disagreement between
    // cores and the wall clock's slewing.
    constexpr std::int64_t kStampNs = 100'000;
    constexpr std::int64_t kMarginNs = 2'000;
    if (!(ticksPerNs > 0.0)) return 0;
    const std::int64_t into = ((utcNanos % kStampNs) + kStampNs) % kStampNs;
    const std::int64_t left = kStampNs - into - kMarginNs;
    if (left <= 0) return 0;
    return static_cast<std::uint64_t>(static_cast<double>(left) * ticksPerNs);
}

// ---------------------------------------------------------------- LogTextList

namespace {
// Written blocks a list keeps for reuse; a burst beyond this gives the rest back once written.
constexpr std::size_t kKeptBlocks = 32;
}  // namespace

void LogFile::LogTextList::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        if (m_blocks.empty() || m_lastUsed == kBlockBytes) {
            if (m_spare.empty()) {
                m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
            } else {
                m_blocks.push_back(std::move(m_spare.back()));
                m_spare.pop_back();
            }
            m_lastUsed = 0;
        }
        const std::size_t n = std::min(bytes.size(), kBlockBytes - m_lastUsed);
        std::memcpy(m_blocks.back().get() + m_lastUsed, bytes.data(), n);
        m_lastUsed += n;
        bytes.remove_prefix(n);
    }
}

void LogFile::LogTextList::Add(std::string_view time, std::string_view text) {
    char number[16];
    char* at = number;
    *at++ = '<';
    at = std::to_chars(at, number + sizeof number - 2, totalCount).ptr;
    *at++ = '>';
    *at++ = ' ';
    const std::string_view head(number, static_cast<std::size_t>(at - number));
    const std::size_t size = head.size() + time.size() + 1 + text.size() + 2;
    if (!m_blocks.empty() && kBlockBytes - m_lastUsed >= size) {
        // The usual case: the whole entry fits in the current block, copied in place piece by piece.
        char* out = m_blocks.back().get() + m_lastUsed;
        std::memcpy(out, head.data(), head.size());
        out += head.size();
        std::memcpy(out, time.data(), time.size());
        out += time.size();
        *out++ = '\n';
        std::memcpy(out, text.data(), text.size());
        out += text.size();
        out[0] = '\n';
        out[1] = '\n';
        m_lastUsed += size;
    } else {
        Append(head);
        Append(time);
        Append("\n");
        Append(text);
        Append("\n\n");
    }
    m_ends.push_back(TailPosition());
    ++totalCount;
}

void LogFile::LogTextList::DropOldest() {
    if (empty()) return;
    m_headPosition = m_ends[m_first++];
    // Blocks wholly before the first kept byte go back to the spares.
    while (m_blocks.size() > 1 && m_base + kBlockBytes <= m_headPosition) {
        m_spare.push_back(std::move(m_blocks.front()));
        m_blocks.erase(m_blocks.begin());
        m_base += kBlockBytes;
    }
    // The dropped ends are cut off once they are half the list, so dropping stays cheap per entry.
    if (m_first * 2 >= m_ends.size()) {
        m_ends.erase(m_ends.begin(), m_ends.begin() + static_cast<std::ptrdiff_t>(m_first));
        m_first = 0;
    }
}

void LogFile::LogTextList::Clear() {
    for (auto& block : m_blocks) {
        if (m_spare.size() < kKeptBlocks) m_spare.push_back(std::move(block));
    }
    m_blocks.clear();
    m_lastUsed = 0;
    m_base = 0;
    m_headPosition = 0;
    m_ends.clear();
    m_first = 0;
}

void LogFile::LogTextList::MoveTo(LogTextList& into) {
    std::swap(m_blocks, into.m_blocks);
    std::swap(m_lastUsed, into.m_lastUsed);
    std::swap(m_base, into.m_base);
    std::swap(m_headPosition, into.m_headPosition);
    std::swap(m_ends, into.m_ends);
    std::swap(m_first, into.m_first);
    // The written blocks come back through `into`'s spares; the appending list is the one that needs them.
    while (!into.m_spare.empty() && m_spare.size() < kKeptBlocks) {
        m_spare.push_back(std::move(into.m_spare.back()));
        into.m_spare.pop_back();
    }
}

// ---------------------------------------------------------------- Group

LogFile::Group::Group(std::string name, std::string outFilePath)
    : groupName(std::move(name)), m_outFilePath(std::move(outFilePath)) {}

LogFile::Group::~Group() { Dispose(); }

namespace {

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

// The processor's time-stamp counter, 0 where it is not read. Reading the wall clock is most of a short
// entry's cost (tens of nanoseconds, more in a virtual machine); the counter costs a fraction of that.
std::uint64_t ReadCounter() {
#if defined(__x86_64__)
    return __rdtsc();
#else
    return 0;
#endif
}

// Whether the kernel itself keeps time by that counter: then it runs at one rate, never stops and agrees
// between cores, as a count of elapsed time must when a thread moves between them.
bool KernelKeepsTimeByCounter() {
    static const bool byCounter = [] {
        std::ifstream in("/sys/devices/system/clocksource/clocksource0/current_clocksource");
        std::string name;
        return static_cast<bool>(in >> name) && name == "tsc";
    }();
    return byCounter;
}

// The counter's ticks per nanosecond, measured once per process against the steady clock over at least
// 10 ms and counted 2 % low, so a time worked out from it is never too short; 0 until it is measured and
// where the counter is not to be trusted.
double CounterTicksPerNs(std::uint64_t counter) {
    static std::atomic<double> rate{0.0};
    static std::mutex mutex;
    static std::uint64_t firstCounter = 0;
    static std::int64_t firstSteadyNs = 0;
    const double known = rate.load(std::memory_order_relaxed);
    if (known != 0.0) return known > 0.0 ? known : 0.0;
    if (counter == 0 || !KernelKeepsTimeByCounter()) {
        rate.store(-1.0, std::memory_order_relaxed);
        return 0.0;
    }
    // Counter and steady clock read back to back; a pair the thread lost its processor between is not used.
    const std::int64_t steadyNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const std::uint64_t after = ReadCounter();
    if (after < counter || after - counter > 100000) return 0.0;
    std::lock_guard lock(mutex);
    if (firstCounter == 0) {
        firstCounter = counter;
        firstSteadyNs = steadyNs;
        return 0.0;
    }
    const std::int64_t elapsedNs = steadyNs - firstSteadyNs;
    if (elapsedNs < 10'000'000 || counter <= firstCounter) return 0.0;
    const double measured = static_cast<double>(counter - firstCounter) / static_cast<double>(elapsedNs) * 0.98;
    // Outside 10 MHz..100 GHz something went wrong in the measuring: the counter is not used.
    rate.store(measured > 0.01 && measured < 100.0 ? measured : -1.0, std::memory_order_relaxed);
    return 0.0;
}

// The queue's lock is held for one append, or for the writer's taking of the queue: a thread that finds
// it taken spins a few appends' worth before it sleeps. Past that, with more producers than processors, the
// holder has lost its processor, and a sleep lets it go on adding with its caches warm instead of handing
// the queue's lines to a spinner for every entry.
constexpr int kSpinsBehindAdd = 64;
void LockSpinningFirst(std::mutex& mutex, int spins) {
    for (int i = 0; i < spins; ++i) {
        if (mutex.try_lock()) return;
        CpuRelax();
    }
    mutex.lock();
}

}  // namespace

bool LogFile::Group::Add(std::string_view text) {
    // Read before the lock and the clock, so the clock's reading is never earlier than the counter's.
    const std::uint64_t counter = ReadCounter();
    LockSpinningFirst(m_queueLocker, kSpinsBehindAdd);
    std::lock_guard lock(m_queueLocker, std::adopt_lock);
    engine::Runtime* const runtime = engine::Runtime::Current();
    const engine::Clock* const clock = runtime ? &runtime->GetClock() : nullptr;
    // Unsigned: a counter behind the last reading (another core's, or one read before a wait for the
    // lock) wraps far past the span, and the clock is read.
    if (clock == nullptr || clock != m_stampClock || counter - m_stampCounter >= m_stampCounterSpan) {
        const auto now = UtcNow();
        // The text shows ten-thousandths of a second, so one formatting serves every entry of that 100 us.
        const std::int64_t ticks = TicksOf(now) / 1000;
        if (ticks != m_lastStampTicks) {
            // Within one second of the same clock only the ten-thousandths change (a zone's offset is whole
            // seconds), so the text keeps its date and time and gets the four digits in its brackets.
            constexpr std::int64_t kPerSecond = 10'000;
            const std::size_t size = m_lastStampText.size();
            if (ticks >= 0 && m_lastStampTicks >= 0 && ticks / kPerSecond == m_lastStampTicks / kPerSecond &&
                clock == m_stampClock && size >= 6 && m_lastStampText[size - 6] == '(' &&
                m_lastStampText[size - 1] == ')') {
                std::int64_t digits = ticks % kPerSecond;
                for (std::size_t at = size - 2; at >= size - 5; --at) {
                    m_lastStampText[at] = static_cast<char>('0' + digits % 10);
                    digits /= 10;
                }
            } else {
                m_lastStampText = LocalText(now, kTimeFormat);
            }
            m_lastStampTicks = ticks;
        }
        m_stampClock = clock;
        m_stampCounter = counter;
        m_stampCounterSpan = 0;
        if (counter != 0 && dynamic_cast<const engine::SystemClock*>(clock) != nullptr) {
            m_stampCounterSpan = logfiledetail::StampCounterSpan(
                std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count(),
                CounterTicksPerNs(counter));
        }
    }
    const bool open = m_fileOpen.load(std::memory_order_relaxed);
    // Only a file that will not open lets the queue grow without bound; an open one drains every pass.
    if (!open && m_content.size() >= MaxQueuedEntries) {
        m_content.DropOldest();
        ++m_dropped;
    }
    // Entries already queued in front of an open file were signalled and not yet taken: the writer's
    // pass still to come takes this one with them. A file that is not open is tried again on each entry.
    const bool wake = m_content.empty() || !open;
    m_content.Add(m_lastStampText, text);
    m_queuedBytes.store(m_queuedBytes.load(std::memory_order_relaxed) + text.size() + 1, std::memory_order_relaxed);
    return wake;
}

void LogFile::Group::_CheckStream() {
    if (m_streamCheck != 0) return;
    m_streamCheck = 1;
    if (m_fd < 0 && !m_outFilePath.empty()) {
        const int fd = ::open(m_outFilePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            if (m_ioErrorCount < MaxReportedIoErrors) {
                ++m_ioErrorCount;
                engine::Console::Error(m_outFilePath);
                engine::Console::Error(std::string("IOException: ") + std::strerror(error));
            }
        } else {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && info.st_size == 0) WriteAll(fd, kBom, 3);
            m_fd = fd;
            std::int64_t dropped = 0;
            {
                std::lock_guard queueLock(m_queueLocker);
                m_fileOpen.store(true, std::memory_order_relaxed);
                dropped = std::exchange(m_dropped, 0);
            }
            if (dropped > 0) {
                engine::Console::Warning("LogFile: " + std::to_string(dropped) + " entries of " + m_outFilePath +
                                         " were dropped while the file could not be opened");
            }
        }
    }
    m_streamCheck = 0;
}

void LogFile::Group::ToFile() {
    std::lock_guard lock(m_locker);
    if (m_outFilePath.empty()) {
        // No run folder: nothing will ever be written, so the queue is not kept.
        std::lock_guard queueLock(m_queueLocker);
        m_content.Clear();
        return;
    }
    _CheckStream();
    if (m_fd < 0) return;
    {
        // The producers wait only for this hand-over, not for the write: they append to a fresh queue
        // while the taken one is written under the group's lock.
        LockSpinningFirst(m_queueLocker, kSpinsBehindAdd);
        std::lock_guard queueLock(m_queueLocker, std::adopt_lock);
        if (m_content.empty()) return;
        m_content.MoveTo(m_writing);
    }
    const int fd = m_fd;
    const bool written =
        m_writing.WriteTo([fd](const char* data, std::size_t size) { return WriteAll(fd, data, size); });
    const int error = errno;
    m_writing.Clear();
    if (!written) {
        if (m_ioErrorCount < MaxReportedIoErrors) {
            ++m_ioErrorCount;
            engine::Console::Error(m_outFilePath);
            engine::Console::Error(std::string("IOException: ") + std::strerror(error));
        }
        CloseLocked();
    }
}

void LogFile::Group::CloseLocked() {
    if (m_fd >= 0) {
        m_fileOpen.store(false, std::memory_order_relaxed);
        ::close(m_fd);
        m_fd = -1;
    }
}

void LogFile::Group::Close() {
    std::lock_guard lock(m_locker);
    CloseLocked();
}

void LogFile::Group::Dispose() { Close(); }

std::size_t LogFile::Group::QueuedCount() {
    // Under the group's lock no write is under way, so no entry is between the two queues.
    std::lock_guard lock(m_locker);
    std::lock_guard queueLock(m_queueLocker);
    return m_content.size() + m_writing.size();
}

std::int32_t LogFile::Group::TotalCount() {
    std::lock_guard queueLock(m_queueLocker);
    return m_content.totalCount;
}

bool LogFile::Group::IsFileInUse(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    const int error = errno;
    if (error == EIO || error == EBUSY || error == ETXTBSY) return true;
    throw std::system_error(error, std::generic_category(), path);
}

// ---------------------------------------------------------------- AutoResetEvent

void LogFile::AutoResetEvent::Set() {
    // A wake-up still pending covers this one; only the first signal after a wait takes the mutex.
    if (m_signaled.exchange(true)) return;
    std::lock_guard lock(m_mutex);
    m_cv.notify_one();
}

void LogFile::AutoResetEvent::Wait() {
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return m_signaled.load(); });
    m_signaled.store(false);
}

// ---------------------------------------------------------------- LogFile

namespace {
std::atomic<std::uint64_t> g_loggerSerial{0};

// The group a thread last logged to and the logger it belongs to: a thread mostly logs to one group, and
// finding it again this way costs a name comparison instead of the list's shared lock (two atomic writes
// on one line for every producer) and a binary search.
struct LastGroup {
    std::uint64_t logger = 0;
    LogFile::Group* group = nullptr;
};
thread_local LastGroup t_lastGroup;
}  // namespace

LogFile::LogFile() : m_serial(g_loggerSerial.fetch_add(1, std::memory_order_relaxed) + 1) { PrepareRunFolder(); }

LogFile::~LogFile() { Dispose(); }

std::string LogFile::WithStack(std::string message, const std::string& stack) const {
    if (!m_stackTraceEnable) return message;
    message += '\n';
    message += stack;
    return message;
}

void LogFile::ConsoleError(const std::string& message) { engine::Console::Error(message); }

void LogFile::Log(std::string_view text) {
    if (Off()) return;
    AddLog(text, {});
}

void LogFile::Log(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    if (Off()) return;
    AddLog(Common::StringUtils::SafeFormat(format, args), {});
}

void LogFile::LogWarning(std::string_view text) {
    if (Off()) return;
    AddLog(WithStack(std::string(text), Stack(Common::UDebug::GetCallStack(2))), {});
}

void LogFile::LogWarning(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    if (Off()) return;
    AddLog(WithStack(Common::StringUtils::SafeFormat(format, args), Stack(Common::UDebug::GetCallStack(2))), {});
}

void LogFile::LogError(std::string_view text) {
    if (Off()) return;
    std::string message(text);
    ConsoleError(message);
    AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
}

void LogFile::LogError(std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    if (Off()) return;
    std::string message = Common::StringUtils::SafeFormat(format, args);
    ConsoleError(message);
    AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
}

void LogFile::LogException(const std::exception& exception) {
    if (Off()) return;
    std::string message = Common::UDebug::ExceptionText(exception);
    engine::Console::Exception(message);
    AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
}

void LogFile::LogExceptionEx(std::string_view group, const std::exception& exception) {
    if (Off()) return;
    AddLog(WithStack(Common::UDebug::ExceptionText(exception), Stack(Common::UDebug::GetCallStack(2))), group);
}

void LogFile::GLog(std::string_view group, std::string_view text) {
    if (Off()) return;
    AddLog(text, group);
}

void LogFile::GLog(std::string_view group, std::string_view format, std::optional<std::span<const engine::Boxed>> args) {
    if (Off()) return;
    AddLog(Common::StringUtils::SafeFormat(format, args), group);
}

void LogFile::GLogWarning(std::string_view group, std::string_view text) {
    if (Off()) return;
    AddLog(WithStack(std::string(text), Stack(Common::UDebug::GetCallStack(2))), group);
}

void LogFile::GLogWarning(std::string_view group, std::string_view format,
                          std::optional<std::span<const engine::Boxed>> args) {
    if (Off()) return;
    AddLog(WithStack(Common::StringUtils::SafeFormat(format, args), Stack(Common::UDebug::GetCallStack(2))), group);
}

void LogFile::GLogError(std::string_view group, std::string_view text) {
    if (Off()) return;
    std::string message(text);
    ConsoleError(message);
    AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), group);
}

void LogFile::GLogError(std::string_view group, std::string_view format,
                        std::optional<std::span<const engine::Boxed>> args) {
    if (Off()) return;
    std::string message = Common::StringUtils::SafeFormat(format, args);
    ConsoleError(message);
    AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), group);
}

void LogFile::AddLog(std::string_view text, std::string_view group) {
    // After Exit no writer is left to write the entry.
    if (m_disposed.load() || m_willExit.load()) return;
    const std::string_view name = group.empty() ? DefaultLogFileName : group;
    // Serials are never reused, so a matching one means the group is this logger's, and a logger's groups
    // live as long as it does (Exit keeps them aside); the name is fixed at the group's making.
    LastGroup& last = t_lastGroup;
    Group* target = last.logger == m_serial ? last.group : nullptr;
    if (target == nullptr || target->groupName != name) {
        target = nullptr;
        {
            // An existing group is found under the list's shared lock (the list before the group, as the
            // lock order says), with no count taken on it.
            std::shared_lock lock(m_content_locker);
            const auto index = static_cast<std::size_t>(LowerBound(name));
            if (index < m_content.size() && m_content[index]->groupName == name) target = m_content[index].get();
        }
        if (target == nullptr) target = GetGroup(name).get();
        last = {m_serial, target};
    }
    if (target->Add(text)) m_event.Set();
}

std::int32_t LogFile::LowerBound(std::string_view key) const {
    std::int32_t count = static_cast<std::int32_t>(m_content.size());
    std::int32_t first = 0;
    while (count > 0) {
        const std::int32_t half = count / 2;
        if (std::string_view(m_content[static_cast<std::size_t>(first + half)]->groupName) < key) {
            first = first + half + 1;
            count = count - half - 1;
        } else {
            count = half;
        }
    }
    return first;
}

std::shared_ptr<LogFile::Group> LogFile::GetGroup(std::string_view name) {
    if (name.empty()) name = DefaultLogFileName;
    {
        std::shared_lock lock(m_content_locker);
        const auto index = static_cast<std::size_t>(LowerBound(name));
        if (index < m_content.size() && m_content[index]->groupName == name) return m_content[index];
    }
    std::unique_lock lock(m_content_locker);
    const auto index = static_cast<std::size_t>(LowerBound(name));
    if (index < m_content.size() && m_content[index]->groupName == name) return m_content[index];
    auto group = std::make_shared<Group>(std::string(name), GetLogFilePath(name));
    m_content.insert(m_content.begin() + static_cast<std::ptrdiff_t>(index), group);
    {
        // Opened at once, on the calling thread, so a bad path shows on the first log.
        std::lock_guard groupLock(group->m_locker);
        group->_CheckStream();
    }
    return group;
}

std::vector<std::string> LogFile::GroupNames() const {
    std::shared_lock lock(m_content_locker);
    std::vector<std::string> names;
    for (const auto& g : m_content) names.push_back(g->groupName);
    return names;
}

std::string LogFile::GetLogFilePath(std::string_view groupName, std::string_view suffix) {
    const std::string dir = OutDir();
    if (dir.empty()) return {};
    std::string path = dir;
    path += '/';
    path += groupName.empty() ? DefaultLogFileName : groupName;
    path += suffix;
    path += ".txt";
    return path;
}

std::string LogFile::ROOT() {
    const std::string persistent = Common::PersistentPath::persistentDataPath();
    if (persistent.empty()) return {};
    return persistent + "/Log";
}

std::string LogFile::OutDir() {
    std::lock_guard lock(g_outDirMutex);
    return g_outDir;
}

std::string LogFile::GetFormatedTimeText() { return LocalText(UtcNow(), kTimeFormat); }

void LogFile::_EngineLogFile() {
    std::lock_guard lock(m_exitMutex);
    if (m_workThread.joinable() || m_disposed.load()) return;
    m_workThread = std::thread([this] { TaskFun(); });
    m_writerStarted.store(true);
    const std::string root = ROOT();
    if (!root.empty()) MakeFolders(root);
}

void LogFile::Pause(bool paused) {
    m_paused.store(paused);
    if (!paused) m_event.Set();
}

void LogFile::TaskFun() {
    try {
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        m_writerOnOwnCore = ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 1;
        for (;;) {
            m_event.Wait();
            const bool exiting = m_willExit.load();
            if (!exiting && m_paused.load()) continue;
            if (!exiting && m_passRequested.load() == m_passCompleted) GatherBeforePass();
            const std::uint64_t requested = m_passRequested.load();
            WritePass();
            {
                std::lock_guard lock(m_passMutex);
                m_passCompleted = std::max(m_passCompleted, requested);
            }
            m_passDone.notify_all();
            if (exiting) break;
        }
    } catch (const std::exception& e) {
        // A writer failure must not end the process; the logger stops writing and says why.
        engine::Console::Error(std::string("LogFile writer stopped: ") + e.what());
    } catch (...) {
        engine::Console::Error("LogFile writer stopped");
    }
    {
        std::lock_guard lock(m_passMutex);
        m_writerDone.store(true);
    }
    m_passDone.notify_all();
}

void LogFile::GatherBeforePass() {
    // A pass woken by the first entry of a burst would write that entry alone and make the producers wait
    // behind the write; giving up the processor while the queued text still grows lets one write take a
    // buffer's worth, as a buffered stream's would. The wait is bounded by a count of yields, not a time,
    // and ends as soon as nothing more comes.
    // With processors of its own the writer waits by pausing instead: a yield on a busy machine can hand
    // its core to another process for a whole time slice while the queue grows, and every look at the
    // counters pulls their cache line away from the producers, so it looks once per round of pauses.
    // Every pass costs a producer the writer's wake-up and a hand-over of the queue; a block's worth (64
    // KiB) per pass keeps those few, while one write, which a producer may have to wait for, stays short.
    constexpr std::uint64_t kEnoughBytes = 64 * 1024;
    constexpr int kMaxYields = 256;
    constexpr int kQuietYields = 3;
    constexpr int kPausesPerRound = 128;
    const std::vector<std::shared_ptr<Group>> groups = Snapshot();
    const auto queued = [&groups] {
        std::uint64_t bytes = 0;
        for (const auto& group : groups) bytes += group->m_queuedBytes.load(std::memory_order_relaxed);
        return bytes;
    };
    std::uint64_t seen = queued();
    int quiet = 0;
    for (int i = 0; i < kMaxYields && seen - m_passStartBytes < kEnoughBytes && quiet < kQuietYields; ++i) {
        if (m_writerOnOwnCore) {
            for (int pause = 0; pause < kPausesPerRound; ++pause) CpuRelax();
        } else {
            std::this_thread::yield();
        }
        const std::uint64_t now = queued();
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
        if (m_willExit.load(std::memory_order_relaxed)) break;
    }
    m_passStartBytes = seen;
}

std::vector<std::shared_ptr<LogFile::Group>> LogFile::Snapshot() const {
    std::shared_lock lock(m_content_locker);
    return m_content;
}

void LogFile::WritePass() {
    // The snapshot is the writer's own, so Exit emptying the list cannot pull groups from under it.
    for (const auto& group : Snapshot()) group->ToFile();
}

bool LogFile::Flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_passMutex);
    if (m_writerDone.load() || !m_writerStarted.load()) return false;
    const std::uint64_t want = m_passRequested.fetch_add(1) + 1;
    lock.unlock();
    m_event.Set();
    lock.lock();
    return m_passDone.wait_for(lock, timeout, [&] { return m_passCompleted >= want || m_writerDone.load(); }) &&
           m_passCompleted >= want;
}

void LogFile::CloseStreams() {
    std::shared_lock lock(m_content_locker);
    for (const auto& group : m_content) group->Close();
}

void LogFile::Exit() {
    std::lock_guard exitLock(m_exitMutex);
    m_willExit.store(true);
    m_paused.store(false);
    m_event.Set();
    if (m_workThread.joinable()) {
        if (m_workThread.get_id() == std::this_thread::get_id()) {
            m_workThread.detach();
        } else {
            m_workThread.join();
        }
    }
    std::unique_lock lock(m_content_locker);
    for (auto& group : m_content) {
        group->Dispose();
        m_retired.push_back(std::move(group));
    }
    m_content.clear();
}

void LogFile::Dispose() {
    if (m_disposed.exchange(true)) return;
    Exit();
    EngineLogFile::ForgetShared(this);
}

void LogFile::ClearOldLogs() {
    try {
        const std::string root = ROOT();
        if (root.empty()) return;
        const auto now = UtcNow();
        const std::string today = LocalText(now, "yyyy-MM-dd");
        const auto leaveOut = [&today](const std::string& path) {
            const std::string name = NameOf(path);
            return name.rfind(today, 0) == 0 || !IsRunFolderName(name);
        };
        const std::vector<std::string> folders = Common::FileUtils::GetDirectoryList(root, leaveOut, true);
        for (const std::string& folder : folders) {
            try {
                const auto created = FolderTime(folder);
                if (!created) continue;
                const double hours = std::chrono::duration<double, std::ratio<3600>>(now - *created).count();
                if (hours > HowLongForStoreLogInHours) Common::FileUtils::RemoveTree(folder, true);
            } catch (...) {
                // One folder that will not go keeps the others from being skipped.
            }
        }
    } catch (...) {
    }
}

std::int64_t LogFile::GetLogFileSizeInTotal(std::int32_t& fileNum) {
    std::int64_t total = 0;
    const auto sum = [&total](const std::string& path) {
        // A link counts as a file but its target's size is not read.
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) total += static_cast<std::int64_t>(info.st_size);
        return true;
    };
    const std::vector<std::string> files = Common::FileUtils::GetFileList(ROOT(), sum, true);
    fileNum = static_cast<std::int32_t>(files.size());
    return total;
}

// ---------------------------------------------------------------- ULogFile

namespace Common {

std::shared_ptr<LogFile> ULogFile::sharedInstance() { return EngineLogFile::static_logger(); }

void ULogFile::ResetStatics() {
    EngineLogFile::ResetShared();
    std::lock_guard lock(g_outDirMutex);
    g_outDir.clear();
    g_outDirReady = false;
}

}  // namespace Common
