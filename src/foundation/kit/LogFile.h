#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/StringUtils.h"
#include "foundation/kit/UDebug.h"

namespace engine {
class Clock;
}

namespace logfiledetail {

// Counter ticks for which a stamp read at utcNanos keeps its text: the time to the next ten-thousandth of a
// second less a safety margin, at ticksPerNs (already counted low); 0 when too little is left or the rate
// is unknown (0).
std::uint64_t StampCounterSpan(std::int64_t utcNanos, double ticksPerNs);

// One to three typed format arguments; an argument list or a lone nullopt takes the list form instead.
template <class... A>
concept TypedArgs = sizeof...(A) >= 1 && sizeof...(A) <= 3 && !formatdetail::kIsArgList<A...> &&
                    !(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, std::nullopt_t> && ...));

// A value logged by its text.
template <class T>
concept OneValue = !std::is_convertible_v<const T&, std::string_view>;

}  // namespace logfiledetail

// The common kit's file logger. Messages are numbered per group, stamped with the local time and queued;
// one writer thread per logger appends them to `<run folder>/<group>.txt`. The run folder is made once per
// process under ROOT (the persistent data folder's "Log" folder) and named by the local time of the first
// logger, "yyyy-MM-dd HH-mm-ss (ffff)". Entries are "<n> time\nmessage\n" followed by one more "\n";
// warnings, errors and exceptions carry the call stack from the caller of the logging operation. A new,
// empty file starts with the UTF-8 byte-order mark. Folders are made 0700, files 0600.
//
// Any thread may log. Lock order: the group list before a group, never the reverse. When the persistent
// folder is empty or not writable no file is written anywhere (the console lines stay).
class LogFile {
public:
    static constexpr std::string_view DefaultLogFileName = "default";
    static constexpr std::string_view LogFolderNamePattern =
        R"(^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}-[0-9]{2}-[0-9]{2} \([0-9]{4}\)$)";
    static constexpr std::int32_t HowLongForStoreLogInHours = 168;
    // A group whose file is not open keeps at most this many entries, dropping the oldest.
    static constexpr std::size_t MaxQueuedEntries = 10000;
    // Open failures written to the console per group; later ones are silent.
    static constexpr std::int32_t MaxReportedIoErrors = 10;

    // The queued entries of a group and the number of entries ever added (the next entry's number). The
    // entries lie back to back in fixed blocks, each with the line feed that follows it in the file, so a
    // queue is written as it stands; written blocks are kept for the next entries.
    class LogTextList {
    public:
        // Appends one entry "<n> time\ntext\n" (and its following line feed) numbered totalCount.
        void Add(std::string_view time, std::string_view text);
        std::size_t size() const { return m_ends.size() - m_first; }
        bool empty() const { return size() == 0; }
        // Hands the queued text, in order, to `write(data, size)` piece by piece; stops at the first false.
        template <class Write>
        bool WriteTo(Write&& write) const {
            const std::uint64_t tail = TailPosition();
            for (std::size_t i = 0; i < m_blocks.size(); ++i) {
                const std::uint64_t start = m_base + i * kBlockBytes;
                const std::uint64_t from = std::max(start, m_headPosition);
                const std::uint64_t to = std::min<std::uint64_t>(start + kBlockBytes, tail);
                if (from >= to) continue;
                if (!write(m_blocks[i].get() + (from - start), static_cast<std::size_t>(to - from))) return false;
            }
            return true;
        }
        void DropOldest();
        void Clear();
        // Hands every queued entry to `into`, which must be empty, and takes back its spare blocks; the
        // count of entries ever added stays here.
        void MoveTo(LogTextList& into);
        std::int32_t totalCount = 0;

    private:
        static constexpr std::size_t kBlockBytes = 64 * 1024;
        void Append(std::string_view bytes);
        std::uint64_t TailPosition() const {
            return m_blocks.empty() ? m_base : m_base + (m_blocks.size() - 1) * kBlockBytes + m_lastUsed;
        }

        // Positions count bytes from the start of the list's first block ever; m_base is that of m_blocks[0].
        std::vector<std::unique_ptr<char[]>> m_blocks;
        std::vector<std::unique_ptr<char[]>> m_spare;
        std::size_t m_lastUsed = 0;
        std::uint64_t m_base = 0;
        std::uint64_t m_headPosition = 0;
        // End position of each entry; entries before m_first were dropped.
        std::vector<std::uint64_t> m_ends;
        std::size_t m_first = 0;
    };

    // One log file. Its lock guards the file and the entries being written to it; the producers append to
    // the next queue under a lock of its own, so they go on while the file is written.
    class Group {
    public:
        Group(std::string name, std::string outFilePath);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        const std::string groupName;

        std::int32_t CompareTo(const Group& other) const { return groupName.compare(other.groupName); }
        // Numbers, stamps and queues one entry; true when the writer must be woken for it (the queue was
        // empty, or the file is not open).
        bool Add(std::string_view text);
        // Writes every queued entry when the file is (or can be) open, then flushes once.
        void ToFile();
        void Close();
        void Dispose();
        const std::string& outFilePath() const { return m_outFilePath; }
        std::size_t QueuedCount();
        std::int32_t TotalCount();

        // False when no file is there; otherwise whether opening it for writing fails with an I/O error.
        // Other failures throw std::system_error.
        static bool IsFileInUse(const std::string& path);

    private:
        friend class LogFile;
        void _CheckStream();
        void CloseLocked();

        // The producers' side, on lines of its own so the writer's reads while it writes do not pull it
        // away from them: the queue's lock and what it guards.
        // Lock order: m_locker before m_queueLocker. The writer holds m_locker for a whole write and
        // m_queueLocker only to take the queue; a producer takes m_queueLocker alone.
        alignas(64) std::mutex m_queueLocker;
        // The entries queued and not yet taken by the writer.
        LogTextList m_content;
        // Entries dropped while the file would not open.
        std::int64_t m_dropped = 0;
        // The time text of the last stamp, reused while the clock stays within the same 100 us; its
        // second is reused while the clock stays within that second and m_stampClock stays the clock.
        std::int64_t m_lastStampTicks = -1;
        std::string m_lastStampText;
        // With the machine's own clock the text is reused without reading the clock while the processor's
        // time-stamp counter has moved less than m_stampCounterSpan since m_stampCounter: the time left of
        // that 100 us when the clock was read, counted short. m_stampClock is the clock read.
        std::uint64_t m_stampCounter = 0;
        std::uint64_t m_stampCounterSpan = 0;
        const engine::Clock* m_stampClock = nullptr;
        // Whether m_fd is open, for the producers, which do not take m_locker.
        std::atomic<bool> m_fileOpen{false};

        // The writer's side: the group's lock guards the file and the entries being written.
        alignas(64) std::mutex m_locker;
        // The entries the writer took and is writing; empty between writes.
        LogTextList m_writing;
        std::string m_outFilePath;
        int m_fd = -1;
        std::int32_t m_ioErrorCount = 0;
        std::int32_t m_streamCheck = 0;
        // Bytes of text ever queued here, counted under the queue's lock (no shared counter for the
        // producers to contend on); the writer reads it without the lock while it gathers.
        // On a line of its own, so the writer's looks do not pull the producers' fields away from them.
        alignas(64) std::atomic<std::uint64_t> m_queuedBytes{0};
    };

    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // --- Plain messages, group "default".
    void Log(std::string_view text);
    void Log(std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
    void Log(std::string_view format, A&&... args)
        requires logfiledetail::TypedArgs<A...>
    {
        if (Off()) return;
        AddLog(AppendLogInfo(Common::StringUtils::SafeFormat(format, std::forward<A>(args)...)), {});
    }
    template <class T>
    void Log(const T& value)
        requires logfiledetail::OneValue<T>
    {
        if (Off()) return;
        AddLog(AppendLogInfo(engine::Boxed(value).ToString()), {});
    }

    // --- Warnings: file only, with the call stack.
    [[gnu::noinline]] void LogWarning(std::string_view text);
    [[gnu::noinline]] void LogWarning(std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
    [[gnu::noinline]] void LogWarning(std::string_view format, A&&... args)
        requires logfiledetail::TypedArgs<A...>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(Common::StringUtils::SafeFormat(format, std::forward<A>(args)...));
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
    }
    template <class T>
    [[gnu::noinline]] void LogWarning(const T& value)
        requires logfiledetail::OneValue<T>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(engine::Boxed(value).ToString());
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
    }

    // --- Errors: the bare message to the console, the message with the call stack to the file.
    [[gnu::noinline]] void LogError(std::string_view text);
    [[gnu::noinline]] void LogError(std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
    [[gnu::noinline]] void LogError(std::string_view format, A&&... args)
        requires logfiledetail::TypedArgs<A...>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(Common::StringUtils::SafeFormat(format, std::forward<A>(args)...));
        ConsoleError(message);
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
    }
    template <class T>
    [[gnu::noinline]] void LogError(const T& value)
        requires logfiledetail::OneValue<T>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(engine::Boxed(value).ToString());
        ConsoleError(message);
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), {});
    }

    // --- Exceptions: type name and what(); LogException also to the console.
    [[gnu::noinline]] void LogException(const std::exception& exception);
    [[gnu::noinline]] void LogExceptionEx(std::string_view group, const std::exception& exception);

    // --- The same under a group name ("" means "default").
    void GLog(std::string_view group, std::string_view text);
    void GLog(std::string_view group, std::string_view format, std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
    void GLog(std::string_view group, std::string_view format, A&&... args)
        requires logfiledetail::TypedArgs<A...>
    {
        if (Off()) return;
        AddLog(AppendLogInfo(Common::StringUtils::SafeFormat(format, std::forward<A>(args)...)), group);
    }
    template <class T>
    void GLog(std::string_view group, const T& value)
        requires logfiledetail::OneValue<T>
    {
        if (Off()) return;
        AddLog(AppendLogInfo(engine::Boxed(value).ToString()), group);
    }

    [[gnu::noinline]] void GLogWarning(std::string_view group, std::string_view text);
    [[gnu::noinline]] void GLogWarning(std::string_view group, std::string_view format,
                                       std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
    [[gnu::noinline]] void GLogWarning(std::string_view group, std::string_view format, A&&... args)
        requires logfiledetail::TypedArgs<A...>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(Common::StringUtils::SafeFormat(format, std::forward<A>(args)...));
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), group);
    }
    template <class T>
    [[gnu::noinline]] void GLogWarning(std::string_view group, const T& value)
        requires logfiledetail::OneValue<T>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(engine::Boxed(value).ToString());
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), group);
    }

    [[gnu::noinline]] void GLogError(std::string_view group, std::string_view text);
    [[gnu::noinline]] void GLogError(std::string_view group, std::string_view format,
                                     std::optional<std::span<const engine::Boxed>> args);
    template <class... A>
    [[gnu::noinline]] void GLogError(std::string_view group, std::string_view format, A&&... args)
        requires logfiledetail::TypedArgs<A...>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(Common::StringUtils::SafeFormat(format, std::forward<A>(args)...));
        ConsoleError(message);
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), group);
    }
    template <class T>
    [[gnu::noinline]] void GLogError(std::string_view group, const T& value)
        requires logfiledetail::OneValue<T>
    {
        if (Off()) return;
        std::string message = AppendLogInfo(engine::Boxed(value).ToString());
        ConsoleError(message);
        AddLog(WithStack(std::move(message), Stack(Common::UDebug::GetCallStack(2))), group);
    }

    // A hook on the typed forms' messages; returns its text unchanged.
    static std::string AppendLogInfo(std::string text) { return text; }

    // Queues a ready entry and wakes the writer; "" means "default".
    void AddLog(std::string_view text, std::string_view group);
    // The group of that name, made (and its file opened) when missing.
    std::shared_ptr<Group> GetGroup(std::string_view name);
    // Index of the first group whose name is not less than `key`.
    std::int32_t LowerBound(std::string_view key) const;
    // Group names in list order.
    std::vector<std::string> GroupNames() const;

    // "{OutDir}/{group or default}{suffix}.txt".
    static std::string GetLogFilePath(std::string_view groupName, std::string_view suffix = {});
    // The persistent data folder + "/Log"; "" when there is no writable persistent folder.
    static std::string ROOT();
    // The run folder; "" until the first logger is made (or while there is no writable folder).
    static std::string OutDir();
    // The local time as "yyyy-MM-dd HH-mm-ss (ffff)".
    static std::string GetFormatedTimeText();

    // Starts the writer thread and creates ROOT when missing.
    void _EngineLogFile();
    void Pause(bool paused);
    bool paused() const { return m_paused.load(); }
    bool enable() const { return m_enable.load(); }
    void enable(bool value) { m_enable.store(value); }
    // Closes every group's file; the next write reopens it for appending.
    void CloseStreams();
    // Wakes the writer, waits for it to finish its last pass, closes and disposes every group.
    void Exit();
    void Dispose();
    bool disposed() const { return m_disposed.load(); }

    // Blocks until a writer pass that began after this call has ended; false on time-out (or when no
    // writer runs, or it is paused throughout).
    bool Flush(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Removes run folders older than HowLongForStoreLogInHours, except today's and foreign names.
    static void ClearOldLogs();
    // Total size in bytes of every file under ROOT, and their number.
    static std::int64_t GetLogFileSizeInTotal(std::int32_t& fileNum);

private:
    friend class EngineLogFile;

    // The auto-reset event: a producer signals without taking the mutex while a wake-up is pending.
    class AutoResetEvent {
    public:
        void Set();
        void Wait();

    private:
        std::mutex m_mutex;
        std::condition_variable m_cv;
        std::atomic<bool> m_signaled{false};
    };

    bool Off() const { return !m_enable.load(std::memory_order_relaxed) || m_disposed.load(std::memory_order_relaxed); }
    std::string Stack(std::string stack) const { return m_stackTraceEnable ? std::move(stack) : std::string(); }
    std::string WithStack(std::string message, const std::string& stack) const;
    static void ConsoleError(const std::string& message);
    void TaskFun();
    std::vector<std::shared_ptr<Group>> Snapshot() const;
    // Lets producers that are still adding queue a little more before a pass takes the queues.
    void GatherBeforePass();
    void WritePass();

    std::thread m_workThread;
    AutoResetEvent m_event;
    mutable std::shared_mutex m_content_locker;
    std::vector<std::shared_ptr<Group>> m_content;
    // Groups taken out of the list by Exit. They live as long as the logger, so a group a thread found
    // before (see AddLog) is never freed under it.
    std::vector<std::shared_ptr<Group>> m_retired;
    // This logger's number among the process's loggers; a thread's last group found is known by it.
    const std::uint64_t m_serial;
    std::atomic<bool> m_willExit{false};
    std::atomic<bool> m_enable{true};
    const bool m_stackTraceEnable = true;
    std::atomic<bool> m_disposed{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_writerStarted{false};
    std::atomic<bool> m_writerDone{false};
    std::mutex m_exitMutex;
    // The groups' queued bytes when the writer's last pass began (the writer's own), and whether the
    // writer shares its processors with the producers (it gives way while it gathers) or not (it waits
    // on its own core).
    std::uint64_t m_passStartBytes = 0;
    bool m_writerOnOwnCore = false;

    std::mutex m_passMutex;
    std::condition_variable m_passDone;
    std::atomic<std::uint64_t> m_passRequested{0};
    std::uint64_t m_passCompleted = 0;
};

namespace Common {

// The shared kit logger, made on first use; never a disposed one.
class ULogFile {
public:
    static std::shared_ptr<LogFile> sharedInstance();
    // Disposes the shared logger and forgets the run folder, as at process start.
    static void ResetStatics();
};

}  // namespace Common
