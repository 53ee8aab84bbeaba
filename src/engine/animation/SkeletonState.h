#pragma once

#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/SkeletonData.h"
#include "engine/events/Signal.h"

namespace engine {

// One event of an animation as it fires: its name, time and payloads (0 and empty where the data has
// none).
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonState;
class TrackEntry;

// The listeners of a track entry's life, on the entry and on the whole state alike. Start fires at the
// first update the entry plays in; Interrupt when another entry replaces it; End when it leaves its track;
// Complete at the end of each pass; Event for each timed event passed.
struct TrackListeners {
    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> Interrupt;
    Signal<TrackEntry&> End;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&, const SkeletonEvent&> Event;
};

// One animation playing (or queued) on a track. Kept by shared_ptr; it stays readable after it ended.
class TrackEntry : public TrackListeners {
public:
    const std::string& AnimationName() const { return animation_->name; }
    float AnimationDuration() const { return animation_->duration; }
    int TrackIndex() const { return track_; }
    bool IsEmptyAnimation() const;

    // Seconds since the entry started, loops included; negative while a queued entry waits out its delay.
    float TrackTime() const { return static_cast<float>(time_); }
    // Moves the entry to that time. Events and completions between the old and the new time do not fire;
    // those from the new time on do, at the next update.
    void SetTrackTime(float seconds);
    // At least one pass finished.
    bool IsComplete() const;

    float timeScale = 1;
    bool loop = false;
    // Mixing is instant headless; kept for the code that sets it.
    float mixDuration = 0;
    // For a queued entry: the previous entry's track time at which it starts.
    float Delay() const { return static_cast<float>(delay_); }

private:
    friend class SkeletonState;

    const SkeletonData::Animation* animation_ = nullptr;
    int track_ = 0;
    double time_ = 0;
    double delay_ = 0;
    bool inclusive_ = true;  // events at the present time have not been looked at yet
    bool started_ = false;
    bool ended_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// The animation state of a skeleton: tracks, each with a current entry and a queue. Each update advances
// every current entry by dt x `timeScale` x its own time scale; the events whose times fall in
// (last, now] fire in time order, and Complete fires at each multiple of the duration passed (once for an
// entry that does not loop). A queued entry takes over when the current one's track time reaches its
// delay; the time left over is played by the new entry in the same update.
//
// Listeners run first on the entry, then on the state; a listener may set, add or clear animations, and
// the update of that track stops there. Listeners bound to a component end with it.
class SkeletonState : public TrackListeners {
public:
    static constexpr int kMaxTracks = 64;
    // A looping entry on a very long frame fires at most this many passes in one update.
    static constexpr long long kMaxPassesPerUpdate = 1000;

    // Throws ArgumentNullError for no data.
    explicit SkeletonState(std::shared_ptr<const SkeletonData> data);
    ~SkeletonState();
    SkeletonState(const SkeletonState&) = delete;
    SkeletonState& operator=(const SkeletonState&) = delete;

    // Replaces the track's entry and drops its queue. An unknown animation throws ArgumentError (the
    // caller logs it) and changes nothing; so does a track outside [0, kMaxTracks).
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queued after the track's last entry: with a delay of 0 or less, when that entry ends (at the end of
    // the pass it is in, for a looping one); otherwise that many seconds after it starts. On an empty track
    // it starts after the delay.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
    // An animation of no length that shows nothing.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    // The entry leaves (End fires) and the queue is dropped.
    void ClearTrack(int track);
    void ClearTracks();
    // Null when the track is empty or does not exist.
    TrackEntryPtr GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    const SkeletonData& Data() const { return *data_; }

    void Update(float dt);

    float timeScale = 1;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };

    const SkeletonData::Animation& Find(const std::string& name) const;
    Track& TrackAt(int track);
    TrackEntryPtr Make(int track, const SkeletonData::Animation& animation, bool loop);
    TrackEntryPtr Set(int track, const SkeletonData::Animation& animation, bool loop);
    TrackEntryPtr Add(int track, const SkeletonData::Animation& animation, bool loop, float delay);
    // False when a listener changed the track or destroyed the state.
    bool Play(int track, const TrackEntryPtr& entry, double to);
    bool Still(int track, const TrackEntryPtr& entry, const std::shared_ptr<bool>& alive) const;
    void Leave(TrackEntry& entry, bool interrupted);
    // The entry's listener, then the state's; false when a listener destroyed the state.
    template <class... Extra>
    bool Fire(Signal<TrackEntry&, Extra...> TrackListeners::*listeners, TrackEntry& e,
              std::type_identity_t<Extra>... extra);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
