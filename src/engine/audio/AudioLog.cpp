/*
 * Reads back the events a NullAudio backend has kept and formats them as text. The other readers
 * go through Recorder, which finds the backend of the current runtime on each call, so the result
 * follows whichever runtime is current.
 */
#include "engine/audio/AudioLog.h"

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/runtime/Errors.h"

namespace engine::test {

NullAudio& AudioLog::Recorder() {
    auto* recorder = dynamic_cast<NullAudio*>(&AudioSystem::Current().Backend());
    if (!recorder) throw InvalidOperationError("the runtime's audio backend does not record");
    return *recorder;
}

// The reference is to the live list: later events and Clear show through it, whereas Lines returns
// a copy.
const std::vector<AudioEvent>& AudioLog::Events() { return Recorder().Events(); }

void AudioLog::Clear() { Recorder().Clear(); }

// An event without a source path prints <listener>. Its clip is empty too, which leaves two spaces
// before "loop=".
std::string AudioLog::Describe(const AudioEvent& e) {
    return fmt::format("{:.3f} {} {} {}{} loop={} pitch={:.2f} volume={:.2f}", e.time, ToString(e.kind),
                       e.sourcePath.empty() ? "<listener>" : e.sourcePath, e.clip, e.oneShot ? " (one-shot)" : "",
                       e.loop ? 1 : 0, e.pitch, e.volume);
}

std::vector<std::string> AudioLog::Lines() {
    std::vector<std::string> out;
    for (const auto& e : Events()) out.push_back(Describe(e));
    return out;
}

}  // namespace engine::test
