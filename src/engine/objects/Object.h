#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {

struct World;

// Shared by an object and every handle to it. The object clears `target` at its logical death, so
// handles read as empty while keeping their identity (the block's address) for maps.
struct HandleBlock {
    Object* target = nullptr;
    bool destroyPending = false;
};

}  // namespace detail

// Base of everything the object tree owns: scene objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process; never reused.
    std::uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return handle_->target != nullptr; }
    bool IsDestroyPending() const { return handle_->destroyPending; }
    const std::shared_ptr<detail::HandleBlock>& HandleBlock() const { return handle_; }

protected:
    friend struct detail::World;

    // Logical death: every handle reads as empty from now on. Memory is freed later, at a safe point.
    void MarkDead() { handle_->target = nullptr; }
    void MarkDestroyPending() { handle_->destroyPending = true; }

private:
    std::shared_ptr<detail::HandleBlock> handle_;
    std::uint64_t id_;
};

}  // namespace engine
