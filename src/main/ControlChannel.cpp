/*
 * Runs a small text command language against the live game: a reader thread splits a script or
 * standard input into lines, and OnFrame takes them off, carries them out and answers in JSON. A
 * command that needs several frames, such as tap, drag or wait, leaves a closure in pending_, and
 * no further line is started until that closure yields its answer. Before the commands, the same
 * frame call gathers server messages, open forms and milestones, which wait and expect read and
 * watch reports as events. Successful input commands can also be written to a recording, preceded
 * by waits for what was seen before them. Separate locks guard the source's lines, the queue of
 * logged message ids and the list of live channels.
 */
#include "main/ControlChannel.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "battle/BattleState.h"
#include "battle/GamePhase.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"
#include "main/ControlScene.h"
#include "net/MessageCatalogue.h"

namespace cardclient {

namespace {

using Json = nlohmann::ordered_json;

// A wait without its own time-out gives up after this many game seconds.
constexpr double kDefaultWaitSeconds = 30;
// A drag's moves, a frame apart, unless the command says otherwise.
constexpr int kDragMoves = 8;
// How far up the screen a drag's first move lifts what it carries.
constexpr float kDragLift = 100;
// Commands answered at once run back to back; this many at most in one frame, so a long script of
// reads still lets frames pass.
constexpr int kCommandsPerFrame = 64;
// A battle handed to the headless player is awaited this many game seconds unless the command says.
constexpr double kDefaultAutoplaySeconds = 3600;

// Shown in the answer to an unknown command. It is kept by hand next to Dispatch, so a command
// added there has to be added here too.
constexpr const char* kCommands =
    "screen, find, text, get, tap, press, drag, scroll, type, fill, key, wait, wait-gone, hold, frames, battle, player, watch, "
    "expect, autoplay, quit";

// The one shape of a refusal. Answer reads both fields: "ok" decides whether the command is
// recorded, and "error" becomes the reason when a walk stops.
Json Refuse(std::string why) { return Json{{"ok", false}, {"error", std::move(why)}}; }

// Where a finger touches a target: the point it names, or where a finger reaches the object; when none
// reaches it, `error` says so ("PATH cannot be VERB: why").
std::optional<engine::Vector2> TouchPoint(const control::Target& target, const char* verb, std::string& error) {
    // A target without an object is a bare point, which needs no search for a spot that a finger
    // can reach.
    if (target.object == nullptr) return target.point;
    std::string why;
    std::optional<engine::Vector2> at = control::Reach(target.object, why);
    if (!at) error = target.path + " cannot be " + verb + ": " + why;
    return at;
}

// A name resolved and the point where a finger touches it; none, with `error` set, when either fails.
struct Touch {
    control::Target target;
    engine::Vector2 at;

    // What the recording names: the object's path, or for a bare point what lies there.
    std::string RecordedPath() const { return target.object != nullptr ? target.path : control::PathAt(at); }
};

// The verb goes into the error as it stands, so "tapped" gives "PATH cannot be tapped: why". On
// success the target is moved into the result together with its point.
std::optional<Touch> ResolveTouch(const std::string& name, const char* verb, std::string& error) {
    std::optional<control::Target> target = control::Resolve(name, error);
    if (!target) return std::nullopt;
    const std::optional<engine::Vector2> at = TouchPoint(*target, verb, error);
    if (!at) return std::nullopt;
    return Touch{std::move(*target), *at};
}

// The whole word has to be a number: "2.5" and "1e3" pass, while "5s" and an empty word do not.
// strtod also accepts "inf" and "nan", which isfinite turns away, so the range checks of the
// callers can rely on a real value.
std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// from_chars has to use up the whole word, so "12x", "+5" and an empty word are refused. So is
// 3000000000, which does not fit 32 bits.
std::optional<std::int32_t> Whole(const std::string& text) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Requests and responses are looked up in separate tables, so the direction is needed besides the
// id. An unknown id, or a run without a catalogue, gives an empty name and no error.
std::string MessageName(std::int32_t id, bool sent) {
    if (!MessageCatalogue::HasInstance()) return {};
    const MessageCatalogue& catalogue = MessageCatalogue::Instance();
    if (sent) {
        if (const RequestEntry* e = catalogue.FindRequest(id)) return e->className;
    } else if (const ResponseEntry* e = catalogue.FindResponse(id)) {
        return e->messageClass;
    }
    return {};
}

// Quotes the words where needed, so that SplitControlLine reads the line back as the same words.
// Both the recording and the failure texts use it.
std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + QuotedControlWord(w);
    return line;
}

// The value a script's `expect` compares with: a JSON value when the word reads as one, else the text.
Json ExpectedValue(const std::string& word) {
    // With exceptions switched off, a failed parse gives a discarded value. So 1001 is compared as
    // a number, true as a boolean and lobby, which is no JSON, as text.
    Json value = Json::parse(word, nullptr, false);
    if (value.is_discarded()) return word;
    return value;
}

// Whether the `player` or `battle` answer holds VALUE at FIELD (a list holds it when one of its items is
// it: "decks.0.cards" holds 1001); the answer's value there (null when none), and why not in `why`.
bool ValueHeld(const std::string& kind, const std::string& field, const std::string& value, Json& seen, std::string& why) {
    // The state is read afresh on each call, so a wait that calls this every frame sees changes.
    const Json answer = kind == "player" ? control::PlayerState() : control::Battle();
    // Set before the first return, so that a caller does not read a value left from an earlier
    // call.
    seen = nullptr;
    if (!answer.value("ok", false)) {
        why = answer.value("error", std::string("nothing to read"));
        return false;
    }
    const Json* at = control::At(answer, field);
    if (at == nullptr) {
        why = kind + " has no " + field;
        return false;
    }
    seen = *at;
    const Json expected = ExpectedValue(value);
    // JSON numbers compare by value, so 3 also matches 3.0, but the number 1001 does not match the
    // text "1001".
    if (*at == expected || (at->is_array() && std::find(at->begin(), at->end(), expected) != at->end())) return true;
    // The replace handler matters: by default dump throws on text that is not valid UTF-8.
    why = field + " is " + at->dump(-1, ' ', false, Json::error_handler_t::replace);
    return false;
}

// The live channels, for the log receiver's threads.
std::mutex g_channelsMutex;
// Holds bare pointers. The constructor adds its channel and the destructor takes it out under the
// mutex, and Log keeps the mutex while it calls them, so a channel can't be destroyed in the
// middle of a call.
std::vector<ControlChannel*> g_channels;

}  // namespace

// An empty word has to be written as a pair of quotes or it would vanish from the line. A word
// with a space, tab, quote or backslash is quoted, with a backslash before each quote and
// backslash inside it.
std::string QuotedControlWord(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"\\") == std::string::npos) return word;
    std::string out = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// ---- Lines ----

void ControlLineSplitter::Feed(std::string_view bytes, std::vector<ControlLine>& out) {
    // The bytes may stop anywhere, so an unfinished line stays in line_ for the next call. "tap
    // a\nta" followed by "p b\n" gives the lines "tap a" and "tap b".
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        // Without a newline the position is npos, and substr then takes all that is left.
        const std::string_view part = bytes.substr(0, newline);
        if (!tooLong_) {
            // Past the limit the stored text is dropped and the rest is ignored up to the next
            // newline, so one endless line can't use up memory. Finish then reports the line as a
            // problem instead of losing it unnoticed.
            if (line_.size() + part.size() > limit_) {
                tooLong_ = true;
                line_.clear();
                line_.shrink_to_fit();
            } else {
                line_.append(part);
            }
        }
        if (newline == std::string_view::npos) return;
        Finish(out);
        bytes.remove_prefix(newline + 1);
    }
}

// A last line without a newline still counts. After a closing newline nothing is stored, so no
// extra empty line appears.
void ControlLineSplitter::End(std::vector<ControlLine>& out) {
    if (!line_.empty() || tooLong_) Finish(out);
}

void ControlLineSplitter::Finish(std::vector<ControlLine>& out) {
    ControlLine line;
    // Blank and refused lines are counted as well, so the number in an answer matches the line's
    // place in the script.
    line.number = ++number_;
    if (tooLong_) {
        line.problem = "the line is longer than " + std::to_string(limit_) + " bytes";
    } else {
        // The carriage return of a CRLF ending goes first, as the check below would refuse it as a
        // control byte.
        if (!line_.empty() && line_.back() == '\r') line_.pop_back();
        line.problem = ControlLineProblem(line_);
        // The text is handed over only when there is no problem, so a refused line carries its
        // reason and an empty text.
        if (line.problem.empty()) line.text = std::move(line_);
    }
    out.push_back(std::move(line));
    // line_ may have been moved from, so it is cleared to a known state before the next line is
    // gathered.
    line_.clear();
    tooLong_ = false;
}

// Returns an empty string for a good line and otherwise the reason with the byte's position. Tab
// is the one control character let through.
std::string ControlLineProblem(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) return "the line holds binary bytes (byte " + std::to_string(c) + " at " + std::to_string(i) + ")";
            ++i;
            continue;
        }
        // UTF-8: a lead byte, then its continuation bytes; overlong forms and surrogates are refused.
        std::size_t length = 0;
        std::uint32_t cp = 0;
        // Lead bytes outside these ranges leave length at 0 and are refused: 0xc0 and 0xc1 could
        // only begin overlong forms, and bytes above 0xf4 would pass the last code point. For the
        // bytes c3 a9, cp starts as 3 and ends as (3 << 6) | 0x29, which is 0xe9.
        if (c >= 0xc2 && c <= 0xdf) length = 2, cp = c & 0x1f;
        else if (c >= 0xe0 && c <= 0xef) length = 3, cp = c & 0x0f;
        else if (c >= 0xf0 && c <= 0xf4) length = 4, cp = c & 0x07;
        // The length test comes before the loop, so a character cut off at the end of the line is
        // refused and nothing past the end is read.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            valid = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (valid) {
            // Two-byte forms need no test here, as the lead byte range already keeps out their
            // overlong forms.
            valid = !(length == 3 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) && !(length == 4 && (cp < 0x10000 || cp > 0x10ffff));
        }
        if (!valid) return "the line holds binary bytes (not UTF-8 at " + std::to_string(i) + ")";
        i += length;
    }
    return {};
}

// A quote is special only at the start of a word, so a"b stays one word as written. A closing
// quote ends its word even without a space after it: "a"b gives the words a and b.
ControlWords SplitControlLine(std::string_view line) {
    ControlWords out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Inside quotes a backslash makes the next character plain, whatever it is: \"
                // gives a quote and \n gives the letter n. Outside quotes it is an ordinary
                // character.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                    continue;
                }
                word += c;
            }
            if (!closed) {
                out.error = "a quote is not closed";
                // The words read so far are dropped, so that half a command can't be carried out.
                out.words.clear();
                return out;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

// ---- The source ----

std::unique_ptr<ControlSource> ControlSource::Open(const std::string& where, std::string& error) {
    // Standard input is not opened here, so it is marked as not owned and the destructor leaves it
    // open.
    if (where == "stdin" || where == "-") return std::make_unique<ControlSource>(STDIN_FILENO, false);
    const int fd = ::open(where.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "the control script " + where + " cannot be read: " + std::string(std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<ControlSource>(fd, true);
}

// The thread starts inside the initialiser list and may run at once. Members are initialised in
// the order of their declaration, so whatever Read uses has to be declared before reader_.
ControlSource::ControlSource(int fd, bool owned) : fd_(fd), owned_(owned), reader_([this] { Read(); }) {}

// The order counts: the reader is told to stop and joined before the descriptor is closed, or it
// could poll a number that has since been given to another file. The poll's time-out limits the
// wait to about 100 ms while the input is idle.
ControlSource::~ControlSource() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (owned_) ::close(fd_);
}

void ControlSource::Read() {
    // Nothing the reader meets may end the process: a read error ends the input like its end does.
    ControlLineSplitter splitter;
    std::vector<ControlLine> lines;
    char buffer[65536];
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // The time-out of 100 ms is there so that stop_ is looked at regularly even when no input
        // comes.
        const int ready = ::poll(&p, 1, 100);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        // A failed poll is treated like a failed read. The errno of whichever call failed is
        // tested on the next line, so no other call may come between them.
        ssize_t n = ready < 0 ? -1 : ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n > 0) {
            splitter.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), lines);
        } else {
            // The end of the input and a real error both arrive here, and both still hand over a
            // last line that has no newline.
            splitter.End(lines);
        }
        {
            // The last lines and the end mark are set under one lock, so Ended can't report the
            // end while those lines are still on their way.
            std::lock_guard lock(mutex_);
            for (ControlLine& line : lines) lines_.push_back(std::move(line));
            if (n <= 0) ended_ = true;
        }
        lines.clear();
        if (n <= 0) return;
    }
}

// Does not block, as it runs on the game's frame. An empty result means either that nothing has
// come so far or that the input is over; Ended tells the two apart.
std::optional<ControlLine> ControlSource::Next() {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return std::nullopt;
    ControlLine line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

// True only after the queued lines have been taken as well, so a short script is not cut off when
// the reader finishes early.
bool ControlSource::Ended() {
    std::lock_guard lock(mutex_);
    return ended_ && lines_.empty();
}

// ---- The channel ----

ControlChannel::ControlChannel(std::unique_ptr<ControlSource> source, ControlHost host, Mode mode, std::string recordPath)
    : source_(std::move(source)), host_(std::move(host)), mode_(mode), recordPath_(std::move(recordPath)) {
    {
        std::lock_guard lock(g_channelsMutex);
        g_channels.push_back(this);
    }
    if (!recordPath_.empty()) {
        // Starts the recording over. Record later opens the file again for each action and
        // appends, so what was recorded is not held in an open stream between actions.
        std::ofstream out(recordPath_, std::ios::trunc);
        out << "# recorded by cardclient --record: replay with --control " << recordPath_ << "\n";
    }
}

// The channel leaves the list first, so that Log no longer reaches it while its members are taken
// down.
ControlChannel::~ControlChannel() {
    {
        std::lock_guard lock(g_channelsMutex);
        std::erase(g_channels, this);
    }
    if (recordPath_.empty()) return;
    // A replay that ended at the last action would stop before that action's requests are made.
    std::ofstream out(recordPath_, std::ios::app);
    out << "# the last action's requests go out\nframes 30\n";
}

// Passes a log line to the live channels, on whichever thread logs it. OnLog takes messageMutex_
// while this lock is held, so no code may take g_channelsMutex while it holds messageMutex_.
void ControlChannel::Log(std::string_view text) {
    std::lock_guard lock(g_channelsMutex);
    for (ControlChannel* channel : g_channels) channel->OnLog(text);
}

// Runs on the logging thread, so it touches nothing but messageQueue_. The counting and the events
// are left to DrainMessages on the game's frame.
void ControlChannel::OnLog(std::string_view text) {
    // The link logs each request it sends and each reply it has handled, with its id.
    constexpr std::string_view sentMark = "111发送消息ID：";
    constexpr std::string_view handledMark = "处理消息 ： ";
    bool sent = false;
    std::string_view rest;
    // rfind with position 0 can match only at the start, so a mark in the middle of a line is not
    // taken for a message.
    if (text.rfind(sentMark, 0) == 0) {
        sent = true;
        rest = text.substr(sentMark.size());
    } else if (text.rfind(handledMark, 0) == 0) {
        rest = text.substr(handledMark.size());
    } else {
        return;
    }
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // At least one digit is needed after the mark, but text may follow the id, since end is not
    // compared with the end of the line.
    if (ec != std::errc() || end == rest.data()) return;
    std::lock_guard lock(messageMutex_);
    messageQueue_.emplace_back(sent, id);
}

// The queue is swapped out under the lock and worked through after it, so a slow write of an event
// does not hold up the threads that log.
void ControlChannel::DrainMessages() {
    std::vector<std::pair<bool, std::int32_t>> queue;
    {
        std::lock_guard lock(messageMutex_);
        queue.swap(messageQueue_);
    }
    for (const auto& [sent, id] : queue) {
        // Counts by direction, and these counts are what wait and expect look up. Replies are also
        // listed once each in order of arrival for the recording: 7, 9, 7 is kept as 7, 9.
        ++(sent ? sent_ : received_)[id];
        if (!sent && std::find(receivedSinceAction_.begin(), receivedSinceAction_.end(), id) == receivedSinceAction_.end()) {
            receivedSinceAction_.push_back(id);
        }
        if (watching_) Event(Json{{"event", sent ? "sent" : "received"}, {"id", id}, {"name", MessageName(id, sent)}});
    }
}

// Compares the open forms with those of the frame before, reports the differences and then stores
// the new list. Present and the open-form lists in error texts read forms_, so they show the state
// of this call.
void ControlChannel::WatchForms() {
    std::vector<std::string> now = control::OpenForms();
    for (const std::string& form : now) {
        if (std::find(forms_.begin(), forms_.end(), form) != forms_.end()) continue;
        openedSinceAction_.push_back(form);
        if (watching_) Event(Json{{"event", "form open"}, {"form", form}});
    }
    for (const std::string& form : forms_) {
        if (std::find(now.begin(), now.end(), form) != now.end()) continue;
        // A form that opened and closed again before the next action is forgotten, since a replay
        // told to wait for it could miss it and time out.
        std::erase(openedSinceAction_, form);
        if (watching_) Event(Json{{"event", "form close"}, {"form", form}});
    }
    forms_ = std::move(now);
}

void ControlChannel::WatchMilestones() {
    if (host_.milestoneReached) {
        for (const char* milestone : {"title", "world", "lobby", "battle", "battle-end"}) {
            // A milestone stays reached once it has been seen, so it is asked about and reported
            // no more than once in a channel's life.
            if (milestones_.count(milestone) != 0 || !host_.milestoneReached(milestone)) continue;
            milestones_.insert(milestone);
            if (watching_) Event(Json{{"event", "milestone"}, {"milestone", milestone}});
        }
    }
    // The battle's rounds: a start when the round number moves on, an end when its clash has ended.
    BattleSystem* session = BattleSessionSystem::Current();
    // Without a battle the round goes back to 0 and counts as ended, so the next battle begins
    // with a round start and not with an end left over from the one before.
    const BattleState* state = session != nullptr && session->State ? session->State.get() : nullptr;
    if (state == nullptr) {
        round_ = 0;
        roundEnded_ = true;
        return;
    }
    if (state->RoundNumber > round_) {
        // The round number can move on before an end phase was seen, since the state is looked at
        // once a frame. The old round's end is then reported first, so that the events stay in
        // pairs.
        if (!roundEnded_ && watching_ && round_ > 0) Event(Json{{"event", "round end"}, {"round", round_}});
        round_ = state->RoundNumber;
        roundEnded_ = false;
        if (watching_) Event(Json{{"event", "round start"}, {"round", round_}});
    }
    // roundEnded_ keeps the end from being reported again on later frames of the same phase.
    if (!roundEnded_ && round_ > 0 &&
        (state->CurrentPhase == GamePhase::ClashEndPhase || state->CurrentPhase == GamePhase::BattleEndPhase)) {
        roundEnded_ = true;
        if (watching_) Event(Json{{"event", "round end"}, {"round", round_}});
    }
}

// The three watchers run before the commands, so a wait or expect sees this frame's state, and
// also after the channel has finished, so a watching reader still gets its events.
void ControlChannel::OnFrame() {
    DrainMessages();
    WatchForms();
    WatchMilestones();
    if (finished_) return;
    // A command that takes frames goes on a step a frame: what its first step injected is read by the
    // next frame's event system before its next step moves the finger again.
    if (pending_) {
        std::optional<Json> answer = pending_();
        if (!answer) return;
        // Cleared before the answer, so the loop below can start the next line in this same frame.
        pending_ = nullptr;
        Answer(std::move(*answer));
    }
    // Stops as soon as a command leaves a closure behind or ends the channel, so the commands stay
    // strictly in order.
    for (int ran = 0; ran < kCommandsPerFrame && !finished_ && !pending_; ++ran) {
        std::optional<ControlLine> line = source_->Next();
        if (!line) break;
        Start(*line);
    }
    // The end of the script finishes the channel only when no command is still running; a last
    // wait is played out first.
    if (!pending_ && source_->Ended()) finished_ = true;
}

void ControlChannel::Start(const ControlLine& line) {
    currentLine_ = line.number;
    // Emptied first, so that a line which can't be read is answered with its number alone and not
    // with the command before it.
    current_.clear();
    if (!line.problem.empty()) {
        Answer(Refuse(line.problem));
        return;
    }
    ControlWords words = SplitControlLine(line.text);
    if (!words.error.empty()) {
        Answer(Refuse(words.error));
        return;
    }
    // Blank lines and comments are for people reading a script.
    if (words.words.empty() || words.words.front().front() == '#') return;
    current_ = std::move(words.words);
    try {
        // The channel runs after the frame's layout stage: what opened since (an earlier command's press,
        // an end-of-frame routine) is laid out first, or a tap would aim at where its buttons were made.
        control::SettleLayout();
        // An empty result from Dispatch means that the command has set pending_ and will be
        // answered on a later frame.
        if (std::optional<Json> answer = Dispatch(current_)) Answer(std::move(*answer));
    } catch (const std::exception& e) {
        // A command's fault is its own: answered, and the channel takes the next one.
        pending_ = nullptr;
        Answer(Refuse(std::string("the command failed: ") + e.what()));
    }
}

// Completes and writes the answer, records the command if it succeeded and, in Mode::Walk, ends
// the channel on any refusal. In the other modes a refused command is only reported and the next
// line is taken.
void ControlChannel::Answer(Json answer) {
    if (!current_.empty()) answer["command"] = current_.front();
    answer["line"] = currentLine_;
    const bool ok = answer.value("ok", false);
    if (ok) Record(current_);
    // Names and texts from the game may hold bytes that are not UTF-8; they are replaced here,
    // where the default handling would throw.
    if (host_.write) host_.write(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!ok && mode_ == Mode::Walk) {
        Fail("line " + std::to_string(currentLine_) + " (" + Joined(current_) + "): " + answer.value("error", std::string("refused")));
    }
}

void ControlChannel::Event(Json event) {
    if (host_.write) host_.write(event.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The first reason is kept. A failed expect in Mode::Walk comes here twice, once from Expect and
// once from Answer, and its own wording is the one that Waiting returns.
void ControlChannel::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    if (host_.trace) host_.trace("control: " + why);
    finished_ = true;
    pending_ = nullptr;
}

// Gives the failure when there is one, then the command that is still running with its line, and
// otherwise says that input is awaited.
std::string ControlChannel::Waiting() const {
    if (!failure_.empty()) return failure_;
    if (pending_) return "line " + std::to_string(currentLine_) + ": " + Joined(current_);
    return "the next command";
}

// Moves what was seen since the last action into the lists that Record writes. It has to run
// before the input is given: forms and replies caused by this action then count towards the next
// one. Commands call it after their refusals, so a refused one leaves the lists alone.
void ControlChannel::BeginAction() {
    recordedForms_ = openedSinceAction_;
    openedSinceAction_.clear();
    recordedMessages_ = receivedSinceAction_;
    receivedSinceAction_.clear();
}

// Called from Answer, when the action is over, but writes the waits gathered by BeginAction before
// it. Reads, waits and expects are left out; the waits in a recording are made here.
void ControlChannel::Record(const std::vector<std::string>& words) {
    if (recordPath_.empty() || words.empty()) return;
    const std::string& command = words.front();
    if (command != "tap" && command != "press" && command != "drag" && command != "hold" && command != "scroll" && command != "type" &&
        command != "key" && command != "autoplay" && command != "fill") {
        return;
    }
    std::ofstream out(recordPath_, std::ios::app);
    // What the person saw come before acting: the server's replies and the forms that opened, then the
    // control itself (a press is for a control something covers, so only its being shown is awaited).
    for (const std::int32_t id : recordedMessages_) out << "wait message " << id << "\n";
    for (const std::string& form : recordedForms_) out << "wait form " << QuotedControlWord(form) << "\n";
    recordedMessages_.clear();
    recordedForms_.clear();
    // key and autoplay act on no object, so there is no control to wait for.
    if (!recordedTarget_.empty() && command != "key" && command != "autoplay") {
        out << (command == "press" || command == "fill" ? "wait object " : "wait tappable ") << QuotedControlWord(recordedTarget_) << "\n";
    }
    std::vector<std::string> replay = words;
    // The name that was typed gives way to the one the command settled on, so the replay's wait
    // line and its action name the same thing.
    if (!recordedTarget_.empty() && replay.size() >= 2) replay[1] = recordedTarget_;
    if (!recordedTo_.empty() && replay.size() >= 3) replay[2] = recordedTo_;
    out << Joined(replay) << "\n";
    recordedTarget_.clear();
    recordedTo_.clear();
}

// Returns the answer of a command that is done at once, or nothing when the command has set
// pending_. Argument counts are checked first, so w[1] and later words are read only where they
// exist.
std::optional<ControlChannel::Json> ControlChannel::Dispatch(const std::vector<std::string>& w) {
    const std::string& command = w.front();
    const std::size_t n = w.size();
    if (command == "screen") return control::Screen();
    if (command == "battle") return control::Battle();
    if (command == "player") return control::PlayerState();
    if (command == "find") {
        if (n == 2) {
            Json found = control::Find("any", w[1]);
            // An empty result is a refusal and not an empty list, so a script in Mode::Walk stops
            // when the object it looks for is not there.
            if (found.empty()) return Refuse("no shown object has the name, path, text or type " + w[1]);
            return Json{{"ok", true}, {"objects", std::move(found)}};
        }
        if (n != 3 || (w[1] != "name" && w[1] != "path" && w[1] != "text" && w[1] != "type")) {
            return Refuse("find takes name|path|text|type VALUE, or VALUE");
        }
        Json found = control::Find(w[1], w[2]);
        if (found.empty()) return Refuse("no shown object has the " + w[1] + " " + w[2]);
        return Json{{"ok", true}, {"objects", std::move(found)}};
    }
    if (command == "text" || command == "get") {
        if ((command == "text" && n != 2) || (command == "get" && n != 3)) {
            return Refuse(command == "text" ? "text takes NAME" : "get takes NAME FIELD");
        }
        std::string error;
        const std::optional<control::Target> target = control::Resolve(w[1], error);
        if (!target) return Refuse(error);
        // resolve also accepts a bare point, which has no text or fields to read.
        if (target->object == nullptr) return Refuse(command + " takes an object, not a point");
        if (command == "text") {
            const std::optional<std::string> text = control::TextOf(*target->object);
            if (!text) return Refuse(target->path + " shows no text");
            return Json{{"ok", true}, {"path", target->path}, {"text", *text}};
        }
        const std::optional<Json> value = control::FieldOf(*target->object, w[2], error);
        if (!value) return Refuse(error);
        return Json{{"ok", true}, {"path", target->path}, {"field", w[2]}, {"value", *value}};
    }
    if (command == "press") {
        // The button's own press, as the walks' Press() calls it: for a control the headless layout
        // leaves under another (the finger's tap refuses it, naming what is in front).
        if (n != 2) return Refuse("press takes NAME or PATH");
        std::string error;
        const std::optional<control::Target> target = control::Resolve(w[1], error);
        if (!target) return Refuse(error);
        if (target->object == nullptr) return Refuse("press takes an object, not a point");
        engine::Button* button = target->object->GetComponent<engine::Button>();
        engine::Toggle* toggle = target->object->GetComponent<engine::Toggle>();
        if (button == nullptr && toggle == nullptr) return Refuse(target->path + " is no button or toggle");
        // An object with both a button and a toggle needs both to be enabled, and then only the
        // button is pressed.
        if ((button != nullptr && !button->IsInteractable()) || (toggle != nullptr && !toggle->IsInteractable())) {
            return Refuse(target->path + " is not enabled");
        }
        recordedTarget_ = target->path;
        BeginAction();
        if (button != nullptr) button->Press();
        else toggle->SetIsOn(!toggle->isOn);
        return Json{{"ok", true}, {"pressed", target->path}};
    }
    if (command == "fill") {
        // The field's own text set, as `press` is a button's own press: for an input field the headless
        // layout leaves under another or on no canvas (the finger's `type` refuses it).
        if (n != 3) return Refuse("fill takes NAME TEXT (quote a text with spaces)");
        std::string error;
        const std::optional<control::Target> target = control::Resolve(w[1], error);
        if (!target) return Refuse(error);
        // A bare point has no object and ends in the same refusal as an object without an input
        // field.
        engine::TextInput* input = target->object != nullptr ? target->object->GetComponent<engine::TextInput>() : nullptr;
        if (input == nullptr) return Refuse(target->path + " is no input field");
        if (!input->IsInteractable()) return Refuse(target->path + " is not enabled");
        recordedTarget_ = target->path;
        BeginAction();
        input->SetText(w[2]);
        // The text is read back from the field and not copied from the command, so the answer
        // shows what the field really holds.
        return Json{{"ok", true}, {"path", target->path}, {"text", input->GetText()}};
    }
    if (command == "tap") return Tap(w);
    if (command == "drag") return Drag(w);
    if (command == "hold") return Hold(w);
    if (command == "scroll") return Scroll(w);
    if (command == "type") return Type(w);
    if (command == "key") return Key(w);
    if (command == "wait") return Wait(w, false);
    if (command == "wait-gone") return Wait(w, true);
    if (command == "frames") return Frames(w);
    if (command == "expect") return Expect(w);
    if (command == "autoplay") return Autoplay(w);
    if (command == "watch") {
        if (n != 2 || (w[1] != "on" && w[1] != "off")) return Refuse("watch takes on or off");
        watching_ = w[1] == "on";
        // The open forms come with the answer, so a reader knows the state from which the coming
        // open and close events count.
        return Json{{"ok", true}, {"watch", watching_}, {"forms", forms_}};
    }
    if (command == "quit") {
        finished_ = true;
        return Json{{"ok", true}};
    }
    // A long stray line is cut to 40 bytes in the error. If the cut falls inside a UTF-8
    // character, the replace handler in Answer deals with the rest.
    std::string shown = command.size() > 40 ? command.substr(0, 40) + "..." : command;
    return Refuse("unknown command " + shown + " (commands: " + kCommands + ")");
}

// Spread over three frames: the finger goes down in this one, comes up in the next, and the answer
// follows a frame later, when the event system has read the release. The script's next command
// therefore meets the tap's effect.
std::optional<ControlChannel::Json> ControlChannel::Tap(const std::vector<std::string>& w) {
    if (w.size() != 2) return Refuse("tap takes NAME, PATH or X,Y");
    std::string error;
    const std::optional<Touch> touch = ResolveTouch(w[1], "tapped", error);
    if (!touch) return Refuse(error);
    const control::Target& target = touch->target;
    if (target.object != nullptr) {
        if (!control::Describe(*target.object).value("enabled", true)) return Refuse(target.path + " is not enabled");
        // card:, cell: and strike are recorded as they were typed, while other names are recorded
        // as the path they led to.
        recordedTarget_ = w[1].rfind("card:", 0) == 0 || w[1].rfind("cell:", 0) == 0 || w[1] == "strike" ? w[1] : target.path;
    } else {
        recordedTarget_ = touch->RecordedPath();
    }
    BeginAction();
    finger_.Down(touch->at);
    const std::string path = target.path;
    const engine::Vector2 point = touch->at;
    // The counter sits behind a shared pointer because a lambda can't change what it captured by
    // value unless it is marked mutable.
    auto step = std::make_shared<int>(0);
    pending_ = [this, step, path, point]() -> std::optional<Json> {
        if ((*step)++ == 0) {
            finger_.Up();
            return std::nullopt;
        }
        return Json{{"ok", true}, {"tapped", path}, {"at", Json::array({static_cast<int>(point.x), static_cast<int>(point.y)})}};
    };
    return std::nullopt;
}

// Checks both ends before it touches anything, then presses at the start and leaves the moves to
// the closure, one a frame.
std::optional<ControlChannel::Json> ControlChannel::Drag(const std::vector<std::string>& w) {
    if (w.size() != 3 && w.size() != 4) return Refuse("drag takes FROM TO [FRAMES]");
    int moves = kDragMoves;
    if (w.size() == 4) {
        const auto frames = Whole(w[3]);
        if (!frames || *frames < 1 || *frames > 600) return Refuse("drag's FRAMES is a whole number from 1 to 600");
        moves = *frames;
    }
    std::string error;
    const std::optional<control::Target> from = control::Resolve(w[1], error);
    if (!from) return Refuse(error);
    const std::optional<control::Target> to = control::Resolve(w[2], error);
    if (!to) return Refuse(error);
    // The start must be reachable by a finger, since it is pressed. The end only has to have a
    // point on the screen, so a drop place lying under something else is accepted.
    const std::optional<engine::Vector2> start = TouchPoint(*from, "dragged", error);
    if (!start) return Refuse(error);
    const std::optional<engine::Vector2> end = to->point ? to->point : control::PointOf(to->object);
    if (!end) return Refuse(to->path + " is on no screen");
    if (!control::OnScreen(*end)) return Refuse(to->path + " cannot be dragged to: its point is outside the screen");
    auto semantic = [](const std::string& word, const control::Target& t) {
        if (word.rfind("card:", 0) == 0 || word.rfind("cell:", 0) == 0 || word == "strike") return word;
        return t.object != nullptr ? t.path : control::PathAt(*t.point);
    };
    recordedTarget_ = semantic(w[1], *from);
    // A bare point as the destination is recorded with its coordinates, whereas a bare point at
    // the start is recorded as the path of what lies there.
    recordedTo_ = to->object != nullptr ? semantic(w[2], *to) : w[2];
    BeginAction();
    finger_.Down(*start);
    const engine::Vector2 a = *start;
    const engine::Vector2 b = *end;
    const std::string fromPath = from->path;
    const std::string toPath = to->path;
    auto step = std::make_shared<int>(0);
    pending_ = [this, step, a, b, moves, fromPath, toPath]() -> std::optional<Json> {
        // With 8 moves, step 1 lifts, steps 2 to 9 carry the finger 1/8 to 8/8 of the way from the
        // lifted point, step 10 lets go and step 11 answers.
        const int i = ++*step;
        // The finger first lifts what it pressed a little (as a player picks a card up off the hand),
        // then carries it to the end in equal steps.
        const engine::Vector2 lift = a + engine::Vector2(0, kDragLift);
        if (i == 1) {
            finger_.MoveTo(lift);
            return std::nullopt;
        }
        if (i <= moves + 1) {
            finger_.MoveTo(lift + (b - lift) * (static_cast<float>(i - 1) / static_cast<float>(moves)));
            return std::nullopt;
        }
        // The release has a frame of its own after the last move, so the drop is read at the end
        // point.
        if (i == moves + 2) {
            finger_.Up();
            return std::nullopt;
        }
        return Json{{"ok", true}, {"from", fromPath}, {"to", toPath},
                    {"path", Json::array({static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)})}};
    };
    return std::nullopt;
}

// A wrong number of words leaves seconds empty as well, so one refusal covers the count, the form
// and the range.
std::optional<ControlChannel::Json> ControlChannel::Hold(const std::vector<std::string>& w) {
    const std::optional<double> seconds = w.size() == 3 ? Number(w[2]) : std::nullopt;
    if (!seconds || *seconds < 0 || *seconds > 600) return Refuse("hold takes NAME SECONDS (0 to 600)");
    std::string error;
    const std::optional<Touch> touch = ResolveTouch(w[1], "held", error);
    if (!touch) return Refuse(error);
    recordedTarget_ = touch->RecordedPath();
    BeginAction();
    finger_.Down(touch->at);
    const double until = engine::Time::NowPrecise() + *seconds;
    auto up = std::make_shared<bool>(false);
    const std::string path = touch->target.path;
    // The finger stays down until the game clock passes the end time and then comes up; the answer
    // follows a frame later. Even "hold NAME 0" releases only on the next frame, so the press is
    // seen.
    pending_ = [this, until, up, path]() -> std::optional<Json> {
        if (!*up) {
            if (engine::Time::NowPrecise() < until) return std::nullopt;
            finger_.Up();
            *up = true;
            return std::nullopt;
        }
        return Json{{"ok", true}, {"held", path}};
    };
    return std::nullopt;
}

std::optional<ControlChannel::Json> ControlChannel::Scroll(const std::vector<std::string>& w) {
    const std::optional<double> dy = w.size() == 3 ? Number(w[2]) : std::nullopt;
    if (!dy) return Refuse("scroll takes NAME DY");
    std::string error;
    const std::optional<Touch> touch = ResolveTouch(w[1], "scrolled", error);
    if (!touch) return Refuse(error);
    recordedTarget_ = touch->RecordedPath();
    BeginAction();
    // The pointer is put over the target first, since the scroll carries no position of its own.
    engine::Input::InjectMousePosition(touch->at);
    engine::Input::InjectScroll(engine::Vector2(0, static_cast<float>(*dy)));
    const std::string path = touch->target.path;
    // Answers on the next frame, by which time the injected scroll has been read.
    pending_ = [path]() -> std::optional<Json> { return Json{{"ok", true}, {"scrolled", path}}; };
    return std::nullopt;
}

// Taps the field and then sends the text as input, so unlike fill it needs a field that a finger
// can reach.
std::optional<ControlChannel::Json> ControlChannel::Type(const std::vector<std::string>& w) {
    if (w.size() != 3) return Refuse("type takes NAME TEXT (quote a text with spaces)");
    std::string error;
    const std::optional<control::Target> target = control::Resolve(w[1], error);
    if (!target) return Refuse(error);
    if (target->object == nullptr || target->object->GetComponent<engine::TextInput>() == nullptr) {
        return Refuse(target->path + " is no input field");
    }
    const std::optional<engine::Vector2> at = control::Reach(target->object, error);
    if (!at) return Refuse(target->path + " cannot be typed in: " + error);
    recordedTarget_ = target->path;
    BeginAction();
    finger_.Down(*at);
    auto step = std::make_shared<int>(0);
    // The object may be destroyed while the command runs over several frames, so it is held by a
    // reference that is tested again before use and not by a bare pointer.
    engine::Ref<engine::SceneObject> field(target->object);
    const std::string text = w[2];
    const std::string path = target->path;
    // The steps are release, text, then reading the field back, each on a frame of its own. The
    // text waits until after the release so that the tap has reached the field first.
    pending_ = [this, step, field, text, path]() -> std::optional<Json> {
        switch ((*step)++) {
            case 0:
                finger_.Up();
                return std::nullopt;
            case 1:
                engine::Input::InjectText(text);
                return std::nullopt;
            default: {
                const engine::SceneObject* o = field.TryGet();
                const engine::TextInput* input = o != nullptr ? o->GetComponent<engine::TextInput>() : nullptr;
                if (input == nullptr) return Refuse(path + " went away while typing");
                return Json{{"ok", true}, {"path", path}, {"text", input->GetText()}};
            }
        }
    };
    return std::nullopt;
}

// The key goes down now and up on the next frame, so that the game can see it held for one frame.
// The answer comes a frame after that.
std::optional<ControlChannel::Json> ControlChannel::Key(const std::vector<std::string>& w) {
    if (w.size() != 2 || w[1] != "back") return Refuse("key takes back");
    BeginAction();
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    auto step = std::make_shared<int>(0);
    pending_ = [step]() -> std::optional<Json> {
        if ((*step)++ == 0) {
            engine::Input::InjectKey(engine::KeyCode::Escape, false);
            return std::nullopt;
        }
        return Json{{"ok", true}, {"key", "back"}};
    };
    return std::nullopt;
}

// Three results: true or false for a question that makes sense, and nothing, with error set, for
// one that can't be asked. Wait and Expect refuse the last kind at once instead of running into
// the time limit.
std::optional<bool> ControlChannel::Present(const std::string& kind, const std::string& value, std::string& error) {
    // Reads the list made at the start of the frame. A form opened by a command in this same frame
    // is found from the next frame on.
    if (kind == "form") return std::find(forms_.begin(), forms_.end(), value) != forms_.end();
    if (kind == "object" || kind == "tappable") {
        std::string why;
        const std::optional<control::Target> target = control::Resolve(value, why);
        // A name that can't be resolved counts as absent and not as an error, because the object
        // may simply not have been made when the wait begins.
        if (!target || target->object == nullptr) return false;
        if (kind == "object") return true;
        return control::Reach(target->object, why).has_value() && control::Describe(*target->object).value("enabled", true);
    }
    if (kind == "text") return control::TextShown(value);
    if (kind == "milestone") {
        // An unknown name is refused here, as waiting for it could only end in a time-out.
        if (value != "title" && value != "world" && value != "lobby" && value != "battle" && value != "battle-end") {
            error = "the milestones are title, world, lobby, battle and battle-end";
            return std::nullopt;
        }
        return milestones_.count(value) != 0;
    }
    if (kind == "message" || kind == "sent") {
        const std::optional<std::int32_t> id = Whole(value);
        if (!id) {
            error = "a message id is a whole number";
            return std::nullopt;
        }
        const auto& seen = kind == "sent" ? sent_ : received_;
        // The counts run from the channel's start and are not reset by an action, so a message
        // that came long ago satisfies the wait at once.
        return seen.count(*id) != 0;
    }
    if (kind == "round") {
        const std::optional<std::int32_t> round = Whole(value);
        if (!round) {
            error = "a round is a whole number";
            return std::nullopt;
        }
        // A later round also satisfies this: in round 3, a wait for round 2 is met. Without a
        // battle the number is 0.
        return round_ >= *round;
    }
    if (kind == "deploy") {
        // The local player's deploy phase of any round, with the deployment not yet sent.
        const Json battle = control::Battle();
        // A missing deploymentSent is read as already sent, so the wait holds only when the state
        // plainly says that the deployment is still open.
        return battle.value("ok", false) && battle.value("phaseName", std::string()) == "deploy" && !battle.value("deploymentSent", true) &&
               (value == "any" || std::to_string(battle.value("round", 0)) == value);
    }
    if (kind == "battle-end") return control::Battle().contains("ended");
    error = "wait takes form, object, tappable, text, milestone, message, sent, round, deploy or battle-end (or player|battle FIELD VALUE)";
    return std::nullopt;
}

std::optional<ControlChannel::Json> ControlChannel::Wait(const std::vector<std::string>& w, bool gone) {
    const std::string name = gone ? "wait-gone" : "wait";
    // Only wait has the form that compares a field. With wait-gone, player and battle fall through
    // to Present, which refuses them as unknown kinds.
    if (!gone && w.size() >= 2 && (w[1] == "player" || w[1] == "battle")) return WaitValue(w);
    if (w.size() != 3 && w.size() != 4) return Refuse(name + " takes KIND VALUE [SECONDS]");
    double seconds = kDefaultWaitSeconds;
    if (w.size() == 4) {
        const std::optional<double> s = Number(w[3]);
        if (!s || *s < 0 || *s > 36000) return Refuse(name + "'s SECONDS is a number from 0 to 36000");
        seconds = *s;
    }
    const std::string kind = w[1];
    const std::string value = w[2];
    std::string error;
    // Asked once right away, which refuses a malformed wait and also answers one that is already
    // met without using up a frame.
    const std::optional<bool> now = Present(kind, value, error);
    if (!now) return Refuse(error);
    const double start = engine::Time::NowPrecise();
    auto done = [kind, value, start]() {
        return Json{{"ok", true}, {"kind", kind}, {"value", value}, {"seconds", engine::Time::NowPrecise() - start}};
    };
    // One comparison serves both commands: wait is done when the thing is present, wait-gone when
    // it is absent.
    if (*now != gone) return done();
    const double until = start + seconds;
    pending_ = [this, kind, value, gone, until, seconds, done]() -> std::optional<Json> {
        std::string why;
        const std::optional<bool> present = Present(kind, value, why);
        // Looked at before the clock, so a condition that comes true on the very frame of the time
        // limit still counts as met.
        if (present && *present != gone) return done();
        if (engine::Time::NowPrecise() < until) return std::nullopt;
        std::string error = "timed out after " + std::to_string(static_cast<int>(seconds)) + " s waiting for " + kind + " " +
                            value + (gone ? " to go" : "");
        // For things looked for on screen the open forms are added to the error, since an
        // unexpected form is often what stands in the way.
        if (kind == "form" || kind == "object" || kind == "tappable") {
            std::string open;
            for (const std::string& f : forms_) open += (open.empty() ? "" : ", ") + f;
            error += " (open forms: " + (open.empty() ? std::string("none") : open) + ")";
        }
        // When the object is there but can't be reached, the reason from Reach is added too.
        if (kind == "tappable") {
            const std::optional<control::Target> target = control::Resolve(value, why);
            if (target && target->object != nullptr && !control::Reach(target->object, why)) error += "; " + why;
        }
        return Refuse(error);
    };
    return std::nullopt;
}

std::optional<ControlChannel::Json> ControlChannel::WaitValue(const std::vector<std::string>& w) {
    if (w.size() != 4 && w.size() != 5) return Refuse("wait " + w[1] + " takes FIELD VALUE [SECONDS]");
    double seconds = kDefaultWaitSeconds;
    if (w.size() == 5) {
        const std::optional<double> s = Number(w[4]);
        if (!s || *s < 0 || *s > 36000) return Refuse("wait's SECONDS is a number from 0 to 36000");
        seconds = *s;
    }
    const std::string kind = w[1];
    const std::string field = w[2];
    const std::string value = w[3];
    const double start = engine::Time::NowPrecise();
    // The same closure serves as the first look and as the pending step, so both give the same
    // answers. On success "value" is what stands at the field, which for a list is the whole list
    // and not just the item asked for.
    auto check = [kind, field, value, start, until = start + seconds, seconds]() -> std::optional<Json> {
        Json seen;
        std::string why;
        if (ValueHeld(kind, field, value, seen, why)) {
            return Json{{"ok", true}, {"kind", kind}, {"field", field}, {"value", seen}, {"seconds", engine::Time::NowPrecise() - start}};
        }
        if (engine::Time::NowPrecise() < until) return std::nullopt;
        // why comes from the last look, so the error names the value that was there when time ran
        // out.
        return Refuse("timed out after " + std::to_string(static_cast<int>(seconds)) + " s waiting for " + kind + " " + field + " " +
                      value + ": " + why);
    };
    if (std::optional<Json> now = check()) return now;
    pending_ = check;
    return std::nullopt;
}

std::optional<ControlChannel::Json> ControlChannel::Frames(const std::vector<std::string>& w) {
    const std::optional<std::int32_t> frames = w.size() == 2 ? Whole(w[1]) : std::nullopt;
    if (!frames || *frames < 0 || *frames > 1000000) return Refuse("frames takes N, a whole number from 0 to 1000000");
    auto left = std::make_shared<std::int32_t>(*frames);
    // The closure lets as many frames pass as the number says and answers on the one after: for
    // "frames 2", the next two calls return nothing and the third answers.
    pending_ = [left]() -> std::optional<Json> {
        if ((*left)-- > 0) return std::nullopt;
        return Json{{"ok", true}, {"frame", engine::Time::FrameCount()}};
    };
    if (*frames == 0) {
        // Zero has nothing to wait for, so the closure is taken back and the answer is given in
        // this frame.
        pending_ = nullptr;
        return Json{{"ok", true}, {"frame", engine::Time::FrameCount()}};
    }
    return std::nullopt;
}

// Looks once and does not wait. A condition that is not met ends the run outside
// Mode::Interactive, while a malformed expect is an ordinary refusal, which ends it only in
// Mode::Walk.
std::optional<ControlChannel::Json> ControlChannel::Expect(const std::vector<std::string>& w) {
    std::string what = Joined(std::vector<std::string>(w.begin() + (w.empty() ? 0 : 1), w.end()));
    auto unmet = [&](const std::string& why) -> std::optional<Json> {
        // Called before the refusal is returned, so this wording becomes the stored failure.
        if (mode_ != Mode::Interactive) Fail("expectation failed at line " + std::to_string(currentLine_) + ": " + what + ": " + why);
        return Refuse("expectation failed: " + what + ": " + why);
    };
    if (w.size() < 3) return Refuse("expect takes form|object|text|message|sent NAME, or player|battle FIELD VALUE");
    const std::string& kind = w[1];
    if ((kind == "player" || kind == "battle") && w.size() == 4) {
        Json seen;
        std::string why;
        if (!ValueHeld(kind, w[2], w[3], seen, why)) return unmet(why);
        return Json{{"ok", true}, {"value", seen}};
    }
    if (w.size() != 3) return Refuse("expect takes form|object|text|message|sent NAME, or player|battle FIELD VALUE");
    std::string error;
    const std::optional<bool> present = Present(kind, w[2], error);
    if (!present) return Refuse(error);
    if (!*present) {
        std::string open;
        for (const std::string& f : forms_) open += (open.empty() ? "" : ", ") + f;
        // For a form, the names of those that are open say more than a plain "not there".
        return unmet(kind == "form" ? "open forms: " + (open.empty() ? std::string("none") : open) : "not there");
    }
    return Json{{"ok", true}};
}

std::optional<ControlChannel::Json> ControlChannel::Autoplay(const std::vector<std::string>& w) {
    if (w.size() != 2 && w.size() != 3) return Refuse("autoplay takes SEED [SECONDS]");
    std::int64_t seed = 0;
    // The seed is read as 64 bits, so it may be larger than what Whole accepts; a negative one or
    // one with trailing characters is refused.
    const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), seed);
    if (ec != std::errc() || end != w[1].data() + w[1].size() || seed < 0) return Refuse("autoplay's SEED is a whole number from 0");
    double seconds = kDefaultAutoplaySeconds;
    if (w.size() == 3) {
        const std::optional<double> s = Number(w[2]);
        if (!s || *s < 0 || *s > 36000) return Refuse("autoplay's SECONDS is a number from 0 to 36000");
        seconds = *s;
    }
    // The host may leave this callback unset, and calling an empty one would throw.
    if (!host_.autoplay) return Refuse("this run has no headless player to hand the battle to");
    const Json battle = control::Battle();
    if (!battle.value("ok", false)) return Refuse(battle.value("error", std::string("no battle is on screen")));
    if (battle.contains("ended")) return Refuse("the battle has ended");
    std::string why;
    // The hand-over comes before BeginAction, so a host that refuses leaves the gathered forms and
    // messages for the next action.
    if (!host_.autoplay(seed, why)) return Refuse(why);
    BeginAction();
    const double start = engine::Time::NowPrecise();
    const double until = start + seconds;
    // The player plays the rounds from the run's frames; the command holds the channel until the end
    // screen shows, and answers with the battle's end.
    pending_ = [this, seed, start, until, seconds]() -> std::optional<Json> {
        const Json now = control::Battle();
        if (!now.value("ok", false)) return Refuse("the battle screen closed before the battle ended");
        // A host without the autoplaying callback can't say when its player has let go, so the end
        // screen alone then decides.
        const bool given = host_.autoplaying ? !host_.autoplaying() : true;
        // Both are needed: the battle has ended and the headless player has given up control.
        // Otherwise the next command could run while that player still acts.
        if (now.contains("ended") && given) {
            return Json{{"ok", true},        {"autoplay", seed},        {"ended", now["ended"]}, {"winner", now["winner"]},
                        {"me", now["me"]},   {"round", now["round"]},   {"lives", now["lives"]},
                        {"seconds", engine::Time::NowPrecise() - start}};
        }
        if (engine::Time::NowPrecise() < until) return std::nullopt;
        return Refuse("timed out after " + std::to_string(static_cast<int>(seconds)) + " s waiting for the handed-on battle to end (round " +
                      std::to_string(now.value("round", 0)) + ")");
    };
    return std::nullopt;
}

}  // namespace cardclient
