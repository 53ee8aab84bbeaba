/*
 * Plays animations on numbered tracks and reports their progress to listeners. Update works out
 * how far each current entry should get, Play moves it there and fires what lies in between, and
 * Leave reports an entry that makes way for another or is cleared. Listeners run in the middle of
 * these calls and may change tracks or destroy the state, so the walk checks Still, or a copy of
 * alive_, before it goes on.
 */
#include "engine/animation/SkeletonState.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// One static object serves all states, so IsEmptyAnimation can compare addresses; an asset
// animation that is merely named the same does not match.
const SkeletonData::Animation& EmptyAnimation() {
    static const SkeletonData::Animation empty{"<empty>", 0, {}};
    return empty;
}

SkeletonEvent Fired(const SkeletonData::Event& e) {
    SkeletonEvent out;
    out.name = e.name;
    out.time = e.time;
    out.intValue = e.intValue.value_or(0);
    out.floatValue = e.floatValue.value_or(0.0f);
    out.stringValue = e.stringValue.value_or(std::string());
    return out;
}

}  // namespace

bool TrackEntry::IsEmptyAnimation() const { return animation_ == &EmptyAnimation(); }

void TrackEntry::SetTrackTime(float seconds) {
    // A time that is not finite counts as 0. With inclusive_ set, the next Play also fires events
    // lying exactly at the new time, which it otherwise takes as already fired.
    time_ = std::isfinite(seconds) ? seconds : 0.0;
    inclusive_ = true;
}

bool TrackEntry::IsComplete() const { return time_ >= std::max(0.0f, animation_->duration); }

SkeletonState::SkeletonState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw ArgumentNullError("data");
}

// Calls still running on the stack hold copies of this flag and learn from it that the members are
// gone.
SkeletonState::~SkeletonState() { *alive_ = false; }

const SkeletonData::Animation& SkeletonState::Find(const std::string& name) const {
    const SkeletonData::Animation* a = data_->FindAnimation(name);
    if (!a) throw ArgumentError("Animation not found: " + name + " (in " + data_->Path() + ")", "animationName");
    return *a;
}

SkeletonState::Track& SkeletonState::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) {
        throw ArgumentRangeError("trackIndex", "track " + std::to_string(track) + " is outside 0.." +
                                                   std::to_string(kMaxTracks - 1));
    }
    // Growing the vector may move the tracks, so a Track reference must not be used after a call
    // that can reach TrackAt again, and listeners can.
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

TrackEntryPtr SkeletonState::Make(int track, const SkeletonData::Animation& animation, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    // This is a plain pointer into the data, or to the static empty animation, so the data must
    // live as long as the entry's animation is read.
    e->animation_ = &animation;
    e->track_ = track;
    e->loop = loop;
    return e;
}

TrackEntryPtr SkeletonState::SetAnimation(int track, const std::string& name, bool loop) {
    // The lookup throws before the track is touched, which is what leaves it unchanged for an
    // unknown name.
    const auto& animation = Find(name);
    return Set(track, animation, loop);
}

TrackEntryPtr SkeletonState::SetEmptyAnimation(int track, float mixDuration) {
    auto e = Set(track, EmptyAnimation(), false);
    e->mixDuration = mixDuration;
    return e;
}

TrackEntryPtr SkeletonState::Set(int track, const SkeletonData::Animation& animation, bool loop) {
    Track& t = TrackAt(track);
    auto entry = Make(track, animation, loop);
    t.queue.clear();
    TrackEntryPtr old = std::move(t.current);
    // The new entry is in place before the old one's listeners run, so they see it through
    // GetCurrent and may replace it in turn. The track is not touched after Leave.
    t.current = entry;
    if (old) Leave(*old, true);
    return entry;
}

TrackEntryPtr SkeletonState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const auto& animation = Find(name);
    return Add(track, animation, loop, delay);
}

TrackEntryPtr SkeletonState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto e = Add(track, EmptyAnimation(), false, delay);
    e->mixDuration = mixDuration;
    return e;
}

TrackEntryPtr SkeletonState::Add(int track, const SkeletonData::Animation& animation, bool loop, float delay) {
    Track& t = TrackAt(track);
    auto entry = Make(track, animation, loop);
    const double given = std::isfinite(delay) ? delay : 0.0;
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        // The first entry of an empty track waits by starting at a negative time: a delay of 0.25
        // gives -0.25, and it starts once its time reaches 0.
        entry->time_ = -std::max(0.0, given);
        t.current = entry;
        return entry;
    }
    double d = given;
    if (d <= 0) {
        const double length = std::max(0.0f, last->animation_->duration);
        const double at = std::max(0.0, last->time_);
        if (length > 0) {
            // A loop of 0.5 s that stands at 0.6 gives 0.5 * (1 + 1) = 1.0, the end of its second
            // pass. A one-shot of 1.0 s already at 1.25 gives 1.25, so the next entry takes over
            // at once. A negative delay moves the handover earlier by that much.
            d += last->loop ? length * (1 + std::floor(at / length)) : std::max(length, at);
        } else {
            d = at;
        }
        d = std::max(d, 0.0);
    }
    entry->delay_ = d;
    t.queue.push_back(entry);
    return entry;
}

void SkeletonState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.queue.clear();
    TrackEntryPtr old = std::move(t.current);
    t.current.reset();
    if (old) Leave(*old, false);
}

void SkeletonState::ClearTracks() {
    auto alive = alive_;
    for (std::size_t i = 0; i < tracks_.size() && *alive; ++i) ClearTrack(static_cast<int>(i));
}

TrackEntryPtr SkeletonState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

// ---- firing ----

template <class... Extra>
bool SkeletonState::Fire(Signal<TrackEntry&, Extra...> TrackListeners::*listeners, TrackEntry& e,
                         std::type_identity_t<Extra>... extra) {
    // The local copy keeps the flag readable even if the entry's listener destroys the state; the
    // state's own listeners are then not reached.
    auto alive = alive_;
    (e.*listeners).Invoke(e, extra...);
    if (!*alive) return false;
    (this->*listeners).Invoke(e, extra...);
    return *alive;
}

void SkeletonState::Leave(TrackEntry& entry, bool interrupted) {
    if (entry.ended_) return;
    // Marked before firing, so a listener that leads back here cannot make End fire twice. An
    // entry replaced before its first played update gets End without Interrupt.
    entry.ended_ = true;
    if (interrupted && entry.started_ && !Fire(&TrackListeners::Interrupt, entry)) return;
    Fire(&TrackListeners::End, entry);
}

bool SkeletonState::Still(int track, const TrackEntryPtr& entry, const std::shared_ptr<bool>& alive) const {
    // The flag comes first because tracks_ may be read only while the state exists. Entries are
    // compared by pointer, so setting the same animation again also counts as a change.
    return *alive && static_cast<std::size_t>(track) < tracks_.size() &&
           tracks_[static_cast<std::size_t>(track)].current == entry;
}

// ---- advancing ----

void SkeletonState::Update(float dt) {
    auto alive = alive_;
    // Negative or non-finite scales and deltas count as 0, so Update never moves time backwards.
    const double scale = std::isfinite(timeScale) ? std::max(0.0f, timeScale) : 0.0;
    const double delta = std::isfinite(dt) ? std::max(0.0f, dt) : 0.0;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const int track = static_cast<int>(i);
        TrackEntryPtr entry = tracks_[i].current;
        if (!entry) continue;
        const double entryScale = std::isfinite(entry->timeScale) ? std::max(0.0f, entry->timeScale) : 0.0;
        double to = entry->time_ + delta * scale * entryScale;
        // Hand over to queued entries as long as the present one reaches their start within this update.
        for (;;) {
            Track& t = tracks_[i];
            const TrackEntryPtr next = t.queue.empty() ? nullptr : t.queue.front();
            // The present entry plays only up to the handover, so its events after that point do
            // not fire.
            const double end = next ? std::min(to, next->delay_) : to;
            if (!Play(track, entry, end)) break;
            if (!next || to < next->delay_) break;
            // The excess is turned back into unscaled time and then scaled for the next entry: 0.5
            // over at scale 2, followed by an entry at scale 0.5, leaves 0.5 / 2 * 0.5 = 0.125.
            const double leftover = (to - next->delay_) * (entryScale > 0 ? 1.0 / entryScale : 0.0) *
                                    (std::isfinite(next->timeScale) ? std::max(0.0f, next->timeScale) : 0.0);
            t.queue.pop_front();
            t.current = next;
            Leave(*entry, true);
            if (!Still(track, next, alive)) break;
            entry = next;
            to = leftover;
        }
        if (!*alive) return;
    }
}

bool SkeletonState::Play(int track, const TrackEntryPtr& entryPtr, double to) {
    auto alive = alive_;
    TrackEntry& e = *entryPtr;
    const double from = e.time_;
    const bool inclusive = e.inclusive_;
    // Time and flag are written before any listener runs, so a SetTrackTime made by a listener is
    // kept for the next update.
    e.time_ = to;
    if (to < 0) return true;  // still waiting out its delay
    e.inclusive_ = false;
    if (!e.started_) {
        e.started_ = true;
        Fire(&TrackListeners::Start, e);
        if (!Still(track, entryPtr, alive)) return false;
    }
    const auto& animation = *e.animation_;
    const double length = std::max(0.0f, animation.duration);
    // Events at the start are included when the entry starts (or was moved) inside this window.
    const bool withLo = inclusive || from < 0;
    const double lo = std::max(from, 0.0);

    // A window rarely holds more than a few events: they sit in a small buffer, ordered by insertion (equal
    // times keep their order), so a looping track's pass takes no heap; a larger window sorts a vector.
    constexpr std::size_t kInlineDue = 16;
    std::array<const SkeletonData::Event*, kInlineDue> inlineDue{};
    std::vector<const SkeletonData::Event*> moreDue;
    // Fires the events between a and b, in seconds from the start of a pass; b is included, and a
    // only with withA. It returns false once a listener has changed the track.
    auto fireWindow = [&](double a, double b, bool withA) -> bool {
        auto inWindow = [&](const SkeletonData::Event& ev) { return (withA ? ev.time >= a : ev.time > a) && ev.time <= b; };
        std::size_t count = 0;
        for (const auto& ev : animation.events) count += inWindow(ev) ? 1 : 0;
        const SkeletonData::Event** due = inlineDue.data();
        if (count > kInlineDue) {
            moreDue.clear();
            for (const auto& ev : animation.events) {
                if (inWindow(ev)) moreDue.push_back(&ev);
            }
            std::stable_sort(moreDue.begin(), moreDue.end(), [](auto* x, auto* y) { return x->time < y->time; });
            due = moreDue.data();
        } else {
            std::size_t n = 0;
            for (const auto& ev : animation.events) {
                if (!inWindow(ev)) continue;
                std::size_t i = n++;
                for (; i > 0 && due[i - 1]->time > ev.time; --i) due[i] = due[i - 1];
                due[i] = &ev;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            Fire(&TrackListeners::Event, e, Fired(*due[i]));
            if (!Still(track, entryPtr, alive)) return false;
        }
        return true;
    };

    if (length <= 0) {
        // An animation without length completes once, on its first play or after its time was set,
        // and not in each update. Returning here also keeps the divisions by length below from
        // seeing 0.
        if (!withLo) return true;
        if (!fireWindow(0, 0, true)) return false;
        Fire(&TrackListeners::Complete, e);
        return Still(track, entryPtr, alive);
    }
    if (!e.loop) {
        // Past its end a one-shot's time runs on but nothing more fires, unless SetTrackTime put
        // it exactly on the end.
        if (lo > length || (lo == length && !withLo)) return true;
        if (!fireWindow(lo, std::min(to, length), withLo)) return false;
        if (to >= length) {
            Fire(&TrackListeners::Complete, e);
            return Still(track, entryPtr, alive);
        }
        return true;
    }
    const auto first = static_cast<long long>(std::floor(lo / length));
    // Passes beyond the cap are dropped rather than made up later, since time_ already stands at
    // the target.
    const long long last = std::min(static_cast<long long>(std::floor(to / length)), first + kMaxPassesPerUpdate);
    for (long long k = first; k <= last; ++k) {
        const double start = static_cast<double>(k) * length;
        const bool isFirst = k == first;
        const double a = isFirst ? lo - start : 0.0;
        const double b = std::min(to - start, length);
        if (!isFirst && b <= 0) {
            // The update ends exactly where a new pass begins: that pass's start is left to the next update
            // (which a queued entry may never give it).
            e.inclusive_ = true;
            break;
        }
        if (!fireWindow(a, b, isFirst ? withLo : true)) return false;
        const double passEnd = start + length;
        // With a length of 0.5, a step from 0.375 to 0.5 has passEnd 0.5 and completes; the next
        // round then has b = 0 and stops above.
        if (passEnd <= to && (passEnd > lo || (withLo && passEnd == lo))) {
            Fire(&TrackListeners::Complete, e);
            if (!Still(track, entryPtr, alive)) return false;
        }
    }
    return true;
}

}  // namespace engine
