/*
 * Lays tweens and callbacks out on a timeline and plays it by moving a position along it. The
 * adding methods ask CanAdd first, Adopt claims a tween, and Place keeps items_ sorted by start,
 * which Render relies on. In playback the base class's Advance calls Render with the old and new
 * position, and Render gives each tween it reaches a position local to that tween. duration_ is
 * both the timeline's length and the point where the next Append goes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/console/Console.h"

namespace engine {

Sequence::~Sequence() = default;

bool Sequence::CanAdd(const char* what) {
    if (killed_) return false;
    // valuesReady_ is set by the first update past the sequence's own delay and survives a rewind,
    // so adding works during that delay but not on a started sequence that was rewound.
    if (valuesReady_ || completedLoops_ > 0 || loopPos_ > 0) {
        Console::Warning(std::string("Sequence::") + what + ": the sequence has already started; nothing added");
        return false;
    }
    return true;
}

bool Sequence::Adopt(const TweenPtr& tween, double& length) {
    if (!tween) {
        Console::Warning("Sequence: a null tween cannot be added");
        return false;
    }
    if (tween.get() == this || !tween->IsActive() || tween->sequenced_ || tween->valuesReady_) {
        Console::Warning("Sequence: a tween that is killed, started or already in a sequence cannot be added");
        return false;
    }
    if (!tween->Finite()) {
        Console::Warning("Sequence: a tween that loops forever plays one loop inside a sequence");
        tween->loops_ = 1;
    }
    tween->sequenced_ = true;
    tween->playing_ = false;
    // Taken before the callers zero delay_: a delay of 0.25 and two loops of 0.5 give 1.25.
    length = tween->delay_ + tween->TotalDuration();
    return true;
}

void Sequence::Place(Item item) {
    // Stable by time: same-time items keep the order they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    items_.insert(at, std::move(item));
}

void Sequence::Shift(double seconds) {
    for (auto& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
}

void Sequence::UpdateDuration() {
    double end = 0;
    for (const auto& item : items_) end = std::max(end, item.end);
    // The old duration_ takes part because intervals leave no item: a 0.5 s tween and a 0.5 s
    // interval make 1.0, though the last item ends at 0.5.
    duration_ = std::max(duration_, end);
}

void Sequence::InsertAt(double at, const TweenPtr& tween) {
    double length = 0;
    if (!Adopt(tween, length)) return;
    // The child's delay is now its offset on the timeline.
    const double start = at + tween->delay_;
    tween->delay_ = 0;
    tween->delayDone_ = true;
    Place({start, at + length, tween, nullptr});
    // Holds the place before the delay, so a joined tween starts with the wait, not after it.
    lastStart_ = at;
    UpdateDuration();
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    if (CanAdd("Insert")) InsertAt(std::max(0.0, static_cast<double>(atPosition)), tween);
    return *this;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (CanAdd("Append")) InsertAt(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (CanAdd("Join")) InsertAt(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    if (!CanAdd("Prepend")) return *this;
    double length = 0;
    if (!Adopt(tween, length)) return *this;
    // Comes after Adopt, so a refused tween leaves the timeline where it was.
    Shift(length);
    duration_ += length;
    const double start = tween->delay_;
    tween->delay_ = 0;
    tween->delayDone_ = true;
    Place({start, length, tween, nullptr});
    lastStart_ = 0;
    UpdateDuration();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd("AppendInterval")) return *this;
    duration_ += std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanAdd("PrependInterval")) return *this;
    const double s = std::max(0.0, static_cast<double>(seconds));
    Shift(s);
    duration_ += s;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    // An empty callback is dropped, because Render takes an item without a callback for a tween
    // and would call through a null pointer.
    if (CanAdd("AppendCallback") && callback) Place({duration_, duration_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    if (!CanAdd("InsertCallback") || !callback) return *this;
    const double at = std::max(0.0, static_cast<double>(atPosition));
    Place({at, at, nullptr, std::move(callback)});
    UpdateDuration();
    return *this;
}

void Sequence::Render(double from, double to, int, Mode mode) {
    const std::uint64_t generation = generation_;
    // A rewind or a loop jump stays silent all the way down.
    const Mode childMode = mode;
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.start > to) break;
            if (item.callback) {
                // Open at `from`, closed at `to`: a callback at 0.5 runs in the step 0.25 to 0.5
                // and not again in 0.5 to 0.75. No step starts below 0, so a callback at 0 needs
                // the second test.
                const bool passed = (from < item.start && item.start <= to) || (from == 0 && item.start == 0);
                if (passed && mode == Mode::Update) {
                    Fire(item.callback);
                    if (generation_ != generation || killed_) return;
                }
                continue;
            }
            // A child ending exactly at `from` was finished by the step before. At 0 there was no
            // such step, so a zero-length child there still gets its turn.
            if (item.end < from || (item.end == from && from > 0)) continue;
            item.tween->GotoNested(std::clamp(to - item.start, 0.0, item.end - item.start), true, childMode);
            if (generation_ != generation || killed_) return;
        }
    } else {
        // Later items are undone first. If one value goes 0 to 10 and then 10 to 0, returning to
        // the start must set 10 and then 0; the other order would leave 10.
        for (std::size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            // Not a break: the list is sorted by start, and an item further down it may end later.
            if (item.end < to) continue;
            if (item.callback) {
                if (to <= item.start && item.start < from && mode == Mode::Update) {
                    Fire(item.callback);
                    if (generation_ != generation || killed_) return;
                }
                continue;
            }
            if (item.start >= from) continue;
            item.tween->GotoNested(std::clamp(to - item.start, 0.0, item.end - item.start), false, childMode);
            if (generation_ != generation || killed_) return;
        }
    }
}

void Sequence::KillChildren() {
    for (auto& item : items_) {
        // Silent, so the children's OnKill does not run. items_ stays whole, as the kill may come
        // from a callback that Render is still running out of this vector.
        if (item.tween) item.tween->KillInternal(true);
    }
}

void Sequence::ReleaseContent() {
    // Outside any update: nothing of the timeline is running, so the items (and any handle to this sequence
    // that a callback captured) can go.
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        if (item.tween) item.tween->ReleaseContent();
    }
}

}  // namespace engine
