/*
 * Gives each object an id and a handle block, and empties the block on destruction for handles
 * that outlive it.
 */
#include "engine/objects/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object() : handle_(std::make_shared<detail::HandleBlock>()), id_(g_nextId.fetch_add(1)) {
    handle_->target = this;
}

Object::~Object() {
    handle_->target = nullptr;
}

}  // namespace engine
