// The local game server's recorded battles: the replay list (119201 -> 119102) and the replay fetch
// (119202 -> 119101), from battles the referee recorded, hand-made ones and a script's "replays" member.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/FieldJson.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "support/LocalGameServer.h"

namespace localgameserver_replays {

// A sample recording named by a script: a plain relative path inside the script's folder, no link on the
// way, so a script cannot make the server read elsewhere.
std::filesystem::path ResolveUnder(const std::filesystem::path& root, const std::string& name) {
    const std::filesystem::path relative(name);
    // A path with a root name but no root folder, such as "C:x" where drives exist, counts as
    // relative, so it needs its own test.
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) {
        throw std::invalid_argument("replays: the recording file \"" + name + "\" is not a relative path");
    }
    std::filesystem::path at = root;
    for (const auto& part : relative) {
        // Iterating a path with a trailing slash gives an empty last part, so "sets/" is refused
        // along with any "." or "..".
        if (part == ".." || part == "." || part.empty()) {
            throw std::invalid_argument("replays: the recording file \"" + name + "\" leaves the script's folder");
        }
        at /= part;
        // The path grows one part at a time, so "sets/one.json" has both "sets" and
        // "sets/one.json" tested below the root. symlink_status looks at the link itself rather
        // than its target. A missing part passes here and fails later, when ReadJson cannot open
        // the file.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(at))) {
            throw std::invalid_argument("replays: the recording file \"" + name + "\" passes through a link");
        }
    }
    return at;
}

// Failing to open and failing to parse both end as std::invalid_argument, the type LoadReplays
// reports for a member it cannot use.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::invalid_argument("replays: cannot read " + file.string());
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument("replays: " + file.string() + " is not JSON: " + e.what());
    }
}

std::int32_t IntMember(const nlohmann::json& object, const char* key, std::int32_t fallback) {
    if (!object.contains(key)) return fallback;
    const auto& value = object.at(key);
    if (!value.is_number_integer()) throw std::invalid_argument(std::string("replays: \"") + key + "\" is no integer");
    return value.get<std::int32_t>();
}

// The record of a refused fetch: the wire always carries one, with its nested records.
std::shared_ptr<RecordingInfo> EmptyRecording() {
    auto boxers = std::make_shared<ResBoxerInfoMessage>();
    // Each slot gets a BoxerInfo and a ShowInfo of its own: index 0 fills Boxer1, index 1 fills
    // Boxer2.
    for (int i = 0; i < 2; ++i) {
        auto boxer = std::make_shared<BoxerInfo>();
        boxer->ShowInfo(std::make_shared<ShowInfo>());
        if (i == 0) boxers->Boxer1(std::move(boxer));
        else boxers->Boxer2(std::move(boxer));
    }
    auto recording = std::make_shared<RecordingInfo>();
    recording->BoxerInfo(std::move(boxers));
    recording->ResultInfo(std::make_shared<ResultInfo>());
    return recording;
}

// A record the server could not put on the wire (a nested record missing) is refused when it is stored,
// not when a client asks for it on a connection's thread.
template <class M>
void CheckSendable(const M& message, const std::string& what) {
    // The frame is built only to see whether building it throws, and is then dropped.
    try {
        (void)LocalGameServer::ResponseFrame(message);
    } catch (const std::exception& e) {
        throw std::invalid_argument("replays: " + what + " cannot be sent: " + e.what());
    }
}

}  // namespace localgameserver_replays

// The state behind both replay answers. The server and the two installed replies share ownership
// of it. AddRecording and LoadReplays write to it while AnswerList and AnswerRecording read it on
// connection threads, so its containers are touched only under its own mutex.
struct LocalGameServer::ReplayShelf {
    struct Stored {
        std::shared_ptr<const RecordingInfo> recording;
        std::int32_t fightType = 0;
        std::int32_t fightTime = 0;
    };

    // The list entry of a stored battle: the winner as the first boxer.
    static std::shared_ptr<FightRecordInfo> Entry(const Stored& stored) {
        auto entry = std::make_shared<FightRecordInfo>();
        entry->FightId(stored.recording->FightId());
        entry->FightType(stored.fightType);
        entry->FightTime(stored.fightTime);
        const auto& boxers = stored.recording->BoxerInfo();
        const auto& result = stored.recording->ResultInfo();
        // Only a result of 1 swaps the boxers: with A first and B second it lists B, then A. Any
        // other value, or no result record, keeps the recorded order.
        const bool secondWon = result && result->Vectory() == 1;
        if (boxers) {
            entry->Boxer1(secondWon ? boxers->Boxer2() : boxers->Boxer1());
            entry->Boxer2(secondWon ? boxers->Boxer1() : boxers->Boxer2());
        }
        return entry;
    }

    void AnswerList(Connection& c, const ServerRequest& r) {
        // The cast gives null when the request was not decoded or is of another class. The answer
        // is then an empty list, unless the script supplied one.
        const auto* request = dynamic_cast<const ReqFightRecordListMessage*>(r.message.get());
        ResFightRecordListMessage answer;
        {
            std::lock_guard lock(mutex);
            // A scripted list replaces the lookup altogether: the asked fight type is ignored, and
            // a scripted empty list is sent as empty even when battles are stored.
            if (scriptedList) {
                answer.RecordList(*scriptedList);
            } else if (request != nullptr) {
                for (const Stored& stored : recordings) {
                    if (stored.fightType == request->FightType()) answer.RecordList().push_back(Entry(stored));
                }
            }
        }
        // Sent after the shelf's mutex is released, so a slow socket write does not hold up other
        // connections or a test that is adding a recording.
        c.Send(answer);
    }

    void AnswerRecording(Connection& c, const ServerRequest& r) {
        const auto* request = dynamic_cast<const ReqFightRecordMessage*>(r.message.get());
        ResFightRecordMessage answer;
        // A fight id not stored has expired; the record is always there on the wire, empty then.
        answer.Result(kExpired);
        answer.Record(localgameserver_replays::EmptyRecording());
        {
            std::lock_guard lock(mutex);
            if (request != nullptr) {
                answer.FightId(request->FightId());
                // The search stops at the first match, so of two recordings stored under one fight
                // id the earlier one is served.
                const auto it = std::find_if(recordings.begin(), recordings.end(), [&](const Stored& s) {
                    return s.recording->FightId() == request->FightId();
                });
                if (it != recordings.end()) {
                    answer.Result(0);
                    // The shelf holds its recordings as const, so the answer gets a RecordingInfo
                    // of its own, copied from the stored one.
                    answer.Record(std::make_shared<RecordingInfo>(*it->recording));
                }
            }
            // Applied last, so it overrides both the 0 of a stored battle and kExpired. The record
            // is left alone: a scripted 7 for a stored fight goes out together with the real
            // recording.
            if (scriptedResult) answer.Result(*scriptedResult);
        }
        c.Send(answer);
    }

    static constexpr std::int32_t kExpired = 3;
    std::mutex mutex;
    std::vector<Stored> recordings;
    // No value means the script gave no list, which differs from a list that is present but empty.
    std::optional<std::vector<std::shared_ptr<FightRecordInfo>>> scriptedList;
    std::optional<std::int32_t> scriptedResult;
};

std::shared_ptr<LocalGameServer::ReplayShelf> LocalGameServer::Replays() {
    std::lock_guard lock(mutex_);
    // The answers are installed on the first call only; later calls just hand back the shelf.
    if (replays_) return replays_;
    replays_ = std::make_shared<ReplayShelf>();
    // The replies capture this pointer instead of reading replays_, so they need not take the
    // server's mutex_ when they run. try_emplace leaves a reply already set for the id in place,
    // while a later On for the same id still replaces the one installed here.
    const std::shared_ptr<ReplayShelf> shelf = replays_;
    // A script that answers these ids itself keeps its answers.
    scripts_.try_emplace(ReqFightRecordListMessage::ID,
                         std::vector<Reply>{[shelf](Connection& c, const ServerRequest& r) { shelf->AnswerList(c, r); }});
    scripts_.try_emplace(ReqFightRecordMessage::ID, std::vector<Reply>{[shelf](Connection& c, const ServerRequest& r) {
                             shelf->AnswerRecording(c, r);
                         }});
    return replays_;
}

void LocalGameServer::AddRecording(std::shared_ptr<const RecordingInfo> recording, std::int32_t fightType,
                                   std::int32_t fightTime) {
    if (!recording) throw std::invalid_argument("AddRecording: no recording");
    // The check comes before Replays(), so a refused recording neither creates the shelf nor
    // installs the answers.
    ResFightRecordMessage probe;
    probe.Record(std::make_shared<RecordingInfo>(*recording));
    localgameserver_replays::CheckSendable(probe, "the recording of fight " + std::to_string(recording->FightId()));
    const std::shared_ptr<ReplayShelf> shelf = Replays();
    // Replays() has already released mutex_ by now. The code here never holds the server's mutex
    // and the shelf's together, which rules out a deadlock between the two.
    std::lock_guard lock(shelf->mutex);
    shelf->recordings.push_back(ReplayShelf::Stored{std::move(recording), fightType, fightTime});
}

std::size_t LocalGameServer::RecordingCount() const {
    std::shared_ptr<ReplayShelf> shelf;
    {
        std::lock_guard lock(mutex_);
        // The pointer is read directly rather than through Replays(), so asking for the count does
        // not install the replay answers. The copy keeps the shelf alive once mutex_ is released.
        shelf = replays_;
    }
    if (!shelf) return 0;
    std::lock_guard lock(shelf->mutex);
    return shelf->recordings.size();
}

void LocalGameServer::LoadReplays(const nlohmann::json& replays, const std::filesystem::path& scriptDir) {
    using namespace localgameserver_replays;
    if (!replays.is_object()) throw std::invalid_argument("replays: not an object");
    // Everything is read and checked into locals first, and the shelf is changed only at the end,
    // so a script that throws halfway leaves the server as it was. Unknown keys are refused so
    // that a misspelt "lists" does not pass unnoticed.
    for (const auto& [key, value] : replays.items()) {
        if (key != "list" && key != "result" && key != "recordings") {
            throw std::invalid_argument("replays: unknown member \"" + key + "\"");
        }
    }
    std::optional<std::vector<std::shared_ptr<FightRecordInfo>>> list;
    if (replays.contains("list")) {
        if (!replays.at("list").is_array()) throw std::invalid_argument("replays: \"list\" is not an array");
        list.emplace();
        for (const auto& item : replays.at("list")) {
            auto entry = std::make_shared<FightRecordInfo>();
            FromJson(item, *entry);
            list->push_back(std::move(entry));
        }
        // The whole list is tried in one answer, the way AnswerList will send it.
        ResFightRecordListMessage probe;
        probe.RecordList(*list);
        CheckSendable(probe, "the list");
    }
    std::vector<ReplayShelf::Stored> stored;
    if (replays.contains("recordings")) {
        if (!replays.at("recordings").is_array()) throw std::invalid_argument("replays: \"recordings\" is not an array");
        for (const auto& item : replays.at("recordings")) {
            // The two tests are equal when both keys are there or both are missing, and either
            // case is refused.
            if (!item.is_object() || item.contains("record") == item.contains("file")) {
                throw std::invalid_argument("replays: a recording needs exactly one of \"record\" and \"file\"");
            }
            auto recording = std::make_shared<RecordingInfo>();
            FromJson(item.contains("record") ? item.at("record") : ReadJson(ResolveUnder(scriptDir, item.at("file").get<std::string>())),
                     *recording);
            ResFightRecordMessage probe;
            probe.Record(recording);
            CheckSendable(probe, "the recording of fight " + std::to_string(recording->FightId()));
            // Without its own members a battle is filed under fight type 5 with time 0.
            stored.push_back(ReplayShelf::Stored{std::move(recording), IntMember(item, "fightType", 5),
                                                 IntMember(item, "fightTime", 0)});
        }
    }
    // An absent "result" stays empty instead of becoming 0, so it does not override a result set
    // by an earlier load.
    const std::optional<std::int32_t> result =
        replays.contains("result") ? std::optional<std::int32_t>(IntMember(replays, "result", 0)) : std::nullopt;

    const std::shared_ptr<ReplayShelf> shelf = Replays();
    std::lock_guard lock(shelf->mutex);
    // A second load replaces the list and the result where it gives them, but adds its recordings
    // to those already stored.
    if (list) shelf->scriptedList = std::move(list);
    if (result) shelf->scriptedResult = result;
    for (auto& s : stored) shelf->recordings.push_back(std::move(s));
}
