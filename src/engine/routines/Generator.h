#pragma once

// engine::Generator<T>: a lazy, single-pass, synchronous generator on C++20 coroutines (g++ 12 ships no
// std::generator). The battle rules walk targets and run nested routines through it.
//
//     engine::Generator<int> Count(int n) { for (int i = 0; i < n; ++i) co_yield i; }
//     engine::Generator<int> Twice(int n) { co_yield engine::YieldAll(Count(n)); co_yield engine::YieldAll(Count(n)); }
//     for (int v : Twice(3)) { ... }            // or: while (g.Next()) Use(g.Current());
//
// Rules for generator bodies, because g++ 12 has known coroutine faults:
// - Never make a lambda with captures a coroutine; write a free function or a static member function.
// - Take parameters by value. The frame outlives the call, so a reference parameter dangles as soon as the
//   caller's full-expression ends.
// - Keep non-trivial temporaries out of any full-expression that suspends (`co_yield`, `co_await`): g++ 12
//   can destroy them the wrong number of times. Put them in a named local and `co_yield std::move(local)`.
//   `co_yield YieldAll(Inner(x))` is the one exception: YieldAll's temporaries are emptied before the
//   suspension, so their destructors have nothing left to do however often they run.
//
// Values: each `co_yield` copies or moves the value into the root generator's storage, where it stays until
// the next step. The consumer therefore never aliases a body's local, may modify or move out of Current(),
// and T may be move-only.
//
// Nesting: `co_yield YieldAll(std::move(inner))` yields every remaining value of `inner`. The root promise
// keeps a pointer to the innermost running frame and Next() resumes that frame directly; a finished inner
// frame is popped and its parent resumed from the same loop. Stepping, popping and destroying are all
// loops, never recursion, so a delegation chain of any depth runs in constant stack at any optimisation
// level. An exception leaving an inner body is rethrown in its parent at the `co_yield YieldAll(...)`, so a
// parent may catch it; uncaught, it leaves Next() (or the iterator's ++) and the generator is then done.
//
// Allocation: a body whose leading parameters are `std::allocator_arg_t, Alloc` (after the object, for a
// member function) and at most 8 more has its frame allocated through a copy of Alloc, kept in the frame for
// the free; any other body uses the global operator new, or the thread's active CoroutineFramePool when a
// CoroutineFramePool::Scope is alive and the frame fits it (the pool then sits in the allocator slot, so the
// frame goes back to it whichever scope is active when it dies).

#include <cassert>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routines/CoroutineFramePool.h"

namespace engine {

template <class T>
class Generator;

namespace detail {

// What YieldAll hands to `co_yield`: the inner generator, taken over by the outer promise.
template <class T>
struct Delegation {
    Generator<T> inner;
};

// Frame memory is [coroutine frame][release function][allocator copy]. The release function is null for
// frames from the global operator new, so operator delete can tell the two apart from the frame alone.
inline constexpr std::size_t kFrameAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

struct alignas(kFrameAlign) FrameBlock {
    unsigned char bytes[kFrameAlign];
};

using FrameRelease = void (*)(void* frame, std::size_t frameSize) noexcept;

constexpr std::size_t AlignUp(std::size_t n, std::size_t alignment) {
    return (n + alignment - 1) / alignment * alignment;
}

constexpr std::size_t ReleaseOffset(std::size_t frameSize) {
    return AlignUp(frameSize, alignof(FrameRelease));
}

template <class Blocks>
constexpr std::size_t AllocatorOffset(std::size_t frameSize) {
    return AlignUp(ReleaseOffset(frameSize) + sizeof(FrameRelease), alignof(Blocks));
}

template <class Blocks>
constexpr std::size_t BlockCount(std::size_t frameSize) {
    return AlignUp(AllocatorOffset<Blocks>(frameSize) + sizeof(Blocks), sizeof(FrameBlock)) / sizeof(FrameBlock);
}

class FrameMemory {
public:
    static void* Allocate(std::size_t frameSize) {
        if (CoroutineFramePool* pool = CoroutineFramePool::Active()) {
            using Pooled = CoroutineFramePool::Allocator<FrameBlock>;
            if (BlockCount<Pooled>(frameSize) * sizeof(FrameBlock) <= pool->LargestBlock()) {
                return Allocate(frameSize, Pooled(*pool));
            }
        }
        void* frame = ::operator new(ReleaseOffset(frameSize) + sizeof(FrameRelease));
        ::new (Bytes(frame) + ReleaseOffset(frameSize)) FrameRelease(nullptr);
        return frame;
    }

    template <class Alloc>
    static void* Allocate(std::size_t frameSize, const Alloc& alloc) {
        using Blocks = typename std::allocator_traits<Alloc>::template rebind_alloc<FrameBlock>;
        using Traits = std::allocator_traits<Blocks>;
        static_assert(std::is_same_v<typename Traits::pointer, FrameBlock*>,
                      "generator allocators must hand out plain pointers");
        static_assert(alignof(Blocks) <= kFrameAlign, "generator allocator is over-aligned");

        Blocks blocks(alloc);
        FrameBlock* memory = Traits::allocate(blocks, BlockCount<Blocks>(frameSize));
        unsigned char* base = Bytes(memory);
        ::new (base + AllocatorOffset<Blocks>(frameSize)) Blocks(std::move(blocks));
        ::new (base + ReleaseOffset(frameSize)) FrameRelease(&Release<Blocks>);
        return memory;
    }

    static void Free(void* frame, std::size_t frameSize) noexcept {
        FrameRelease release = *std::launder(reinterpret_cast<FrameRelease*>(Bytes(frame) + ReleaseOffset(frameSize)));
        if (release != nullptr) {
            release(frame, frameSize);
        } else {
#if defined(__cpp_sized_deallocation)
            ::operator delete(frame, ReleaseOffset(frameSize) + sizeof(FrameRelease));
#else
            ::operator delete(frame);  // clang 14 leaves sized deallocation off by default
#endif
        }
    }

private:
    static unsigned char* Bytes(void* p) noexcept { return static_cast<unsigned char*>(p); }

    template <class Blocks>
    static void Release(void* frame, std::size_t frameSize) noexcept {
        Blocks* stored = std::launder(reinterpret_cast<Blocks*>(Bytes(frame) + AllocatorOffset<Blocks>(frameSize)));
        Blocks blocks(std::move(*stored));
        stored->~Blocks();
        std::allocator_traits<Blocks>::deallocate(blocks, static_cast<FrameBlock*>(frame),
                                                  BlockCount<Blocks>(frameSize));
    }
};

// Any allocator, seen through a type that is not a template. A templated promise operator new makes g++ 12
// report -Wmismatched-new-delete against the frame's operator delete in every body that passes an allocator.
class FrameAllocatorRef {
public:
    template <class Alloc>
        requires(!std::same_as<Alloc, FrameAllocatorRef>) && requires(Alloc& alloc) {
            typename std::allocator_traits<Alloc>::value_type;
            alloc.allocate(std::size_t{1});
        }
    FrameAllocatorRef(const Alloc& alloc) noexcept  // NOLINT(google-explicit-constructor): matched implicitly
        : alloc_(std::addressof(alloc)), allocate_(&AllocateThrough<Alloc>) {}

    void* Allocate(std::size_t frameSize) const { return allocate_(alloc_, frameSize); }

private:
    template <class Alloc>
    static void* AllocateThrough(const void* alloc, std::size_t frameSize) {
        return FrameMemory::Allocate(frameSize, *static_cast<const Alloc*>(alloc));
    }

    const void* alloc_;
    void* (*allocate_)(const void*, std::size_t);
};

// Stands for any body parameter after the allocator, for the same reason.
struct AnyParameter {
    AnyParameter() noexcept = default;
    template <class U>
    AnyParameter(const U&) noexcept {}  // NOLINT(google-explicit-constructor): matched implicitly
};

// Bodies may take this many parameters after the allocator; more is a compile error, never a silent fallback
// to the global operator new.
inline constexpr std::size_t kMaxParametersAfterAllocator = 8;

}  // namespace detail

template <class T>
class [[nodiscard]] Generator {
    static_assert(std::is_object_v<T> && !std::is_const_v<T>, "Generator yields non-const object values");

public:
    class promise_type;
    class iterator;
    using Handle = std::coroutine_handle<promise_type>;

    Generator() noexcept = default;
    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Runs the bodies to the next value. False once everything is drawn; rethrows an escaped exception.
    bool Next();
    // True for an empty generator and once Next() has returned false or thrown; a fresh one is not done.
    bool Done() const noexcept { return !handle_ || handle_.done(); }
    // The value of the last step; valid after Next() returned true, until the next step.
    const T& Current() const noexcept { return Value(); }
    T& Current() noexcept { return Value(); }

    iterator begin() {
        Next();
        return iterator(this);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    explicit Generator(Handle handle) noexcept : handle_(handle) {}

    T& Value() const noexcept {
        assert(!Done() && handle_.promise().value_.has_value());
        return *handle_.promise().value_;
    }

    // Innermost frame first, then outwards: walks the chain instead of recursing through promise destructors.
    void Destroy() noexcept {
        if (!handle_) {
            return;
        }
        promise_type& root = handle_.promise();
        for (promise_type* frame = root.leaf_; frame != &root;) {
            promise_type* parent = frame->parent_;
            Handle::from_promise(*frame).destroy();
            frame = parent;
        }
        handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

template <class T>
class Generator<T>::promise_type {
public:
    Generator get_return_object() noexcept { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    // Built in place from the operand, so `co_yield "text"` makes no temporary T across the suspension.
    template <class U>
        requires std::constructible_from<T, U&&>
    std::suspend_always yield_value(U&& value) noexcept(std::is_nothrow_constructible_v<T, U&&>) {
        root_->value_.emplace(std::forward<U>(value));
        return {};
    }

    class DelegationAwaiter {
    public:
        bool await_ready() const noexcept { return parent_ == nullptr; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (parent_ != nullptr && parent_->pending_) {
                std::rethrow_exception(std::exchange(parent_->pending_, nullptr));
            }
        }

    private:
        friend promise_type;
        explicit DelegationAwaiter(promise_type* parent) noexcept : parent_(parent) {}
        promise_type* parent_;  // null when there is nothing to draw and the body goes straight on
    };

    DelegationAwaiter yield_value(detail::Delegation<T>&& delegation) noexcept {
        Handle inner = std::exchange(delegation.inner.handle_, {});
        if (!inner) {
            return DelegationAwaiter(nullptr);
        }
        if (inner.done()) {
            inner.destroy();
            return DelegationAwaiter(nullptr);
        }
        // An inner that was already stepped brings its own chain; every frame in it now reports to our root.
        promise_type& innerRoot = inner.promise();
        for (promise_type* frame = innerRoot.leaf_;; frame = frame->parent_) {
            frame->root_ = root_;
            if (frame == &innerRoot) {
                break;
            }
        }
        innerRoot.parent_ = this;
        root_->leaf_ = innerRoot.leaf_;
        return DelegationAwaiter(this);
    }

    static void* operator new(std::size_t frameSize) { return detail::FrameMemory::Allocate(frameSize); }

    using Any = detail::AnyParameter;

    static void* operator new(std::size_t frameSize, std::allocator_arg_t, detail::FrameAllocatorRef alloc, Any = {},
                              Any = {}, Any = {}, Any = {}, Any = {}, Any = {}, Any = {}, Any = {}) {
        return alloc.Allocate(frameSize);
    }

    // Member-function bodies: the object comes before the allocator.
    static void* operator new(std::size_t frameSize, Any, std::allocator_arg_t, detail::FrameAllocatorRef alloc,
                              Any = {}, Any = {}, Any = {}, Any = {}, Any = {}, Any = {}, Any = {}, Any = {}) {
        return alloc.Allocate(frameSize);
    }

    // Longer parameter lists stop the build here; a deleted overload would not, as compilers then quietly
    // retry with the global operator new.
    template <class Alloc, class... Args>
        requires(sizeof...(Args) > detail::kMaxParametersAfterAllocator)
    static void* operator new(std::size_t frameSize, std::allocator_arg_t, const Alloc&, const Args&...) {
        static_assert(sizeof...(Args) <= detail::kMaxParametersAfterAllocator,
                      "a generator body takes at most 8 parameters after its allocator");
        return detail::FrameMemory::Allocate(frameSize);
    }

    template <class This, class Alloc, class... Args>
        requires(sizeof...(Args) > detail::kMaxParametersAfterAllocator)
    static void* operator new(std::size_t frameSize, const This&, std::allocator_arg_t, const Alloc&, const Args&...) {
        static_assert(sizeof...(Args) <= detail::kMaxParametersAfterAllocator,
                      "a generator body takes at most 8 parameters after its allocator");
        return detail::FrameMemory::Allocate(frameSize);
    }

    static void operator delete(void* frame, std::size_t frameSize) noexcept {
        detail::FrameMemory::Free(frame, frameSize);
    }

private:
    friend Generator;

    promise_type* root_ = this;     // the generator the consumer holds; every frame yields into it
    promise_type* parent_ = nullptr;  // the frame that delegated to this one; null at the root
    promise_type* leaf_ = this;     // root only: the innermost running frame, resumed by Next()
    std::optional<T> value_;        // root only: the last value yielded at any depth
    std::exception_ptr exception_;  // what escaped this body
    std::exception_ptr pending_;    // what escaped the inner body, rethrown at our `co_yield YieldAll`
};

template <class T>
bool Generator<T>::Next() {
    if (Done()) {
        return false;
    }
    promise_type& root = handle_.promise();
    for (;;) {
        promise_type* leaf = root.leaf_;
        Handle leafHandle = Handle::from_promise(*leaf);
        leafHandle.resume();
        if (root.leaf_ != leaf) {
            continue;  // the leaf delegated: start the frame it handed over
        }
        if (!leafHandle.done()) {
            return true;  // a value
        }
        if (leaf == &root) {
            if (root.exception_) {
                std::rethrow_exception(std::exchange(root.exception_, nullptr));
            }
            return false;
        }
        // An inner body finished: pop it and go on with its parent.
        promise_type* parent = leaf->parent_;
        parent->pending_ = std::exchange(leaf->exception_, nullptr);
        root.leaf_ = parent;
        leafHandle.destroy();
    }
}

template <class T>
class Generator<T>::iterator {
public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = T&;

    iterator() noexcept = default;

    T& operator*() const noexcept { return owner_->Current(); }
    iterator& operator++() {
        owner_->Next();
        return *this;
    }
    void operator++(int) { ++*this; }

    friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept {
        return it.owner_ == nullptr || it.owner_->Done();
    }

private:
    friend Generator;
    explicit iterator(Generator* owner) noexcept : owner_(owner) {}

    Generator* owner_ = nullptr;
};

// `co_yield YieldAll(std::move(inner))` yields every remaining value of inner, then the body goes on.
template <class T>
[[nodiscard]] detail::Delegation<T> YieldAll(Generator<T>&& inner) noexcept {
    return detail::Delegation<T>{std::move(inner)};
}

}  // namespace engine
