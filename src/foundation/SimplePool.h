#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/Errors.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "foundation/SimplePoolSweeper.h"
#include "foundation/StaticState.h"

namespace simplepooldetail {

inline constexpr const char* kNoCtorWarning =
    "SimplePool: there is no public parameterless ctor. you should specify a ctor for this pool.";

// One per-type setting of SimplePool<T>. Setting it is a use of the type: the shared pool is made and its
// sweep registered, and the setting joins the foundation's static reset.
template <class Owner, class Cb>
class Setting {
public:
    Setting& operator=(Cb value) {
        Owner::SharedInstance();
        value_ = std::move(value);
        return *this;
    }
    Setting& operator=(std::nullptr_t) {
        value_ = nullptr;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(value_); }
    const Cb& Get() const { return value_; }
    template <class... A>
    auto operator()(const A&... args) const {
        return value_(args...);
    }

private:
    Cb value_;
};

}  // namespace simplepooldetail

// One shared pool of free elements per element type, with per-type creation, construction, destruction,
// release and size functions. Elements are shared records. Main thread only.
template <class T>
class SimplePool {
public:
    using Element = std::shared_ptr<T>;

    static inline simplepooldetail::Setting<SimplePool, CallbackOut<engine::Boxed, Element>> CreateInstanceWithParam;
    static inline simplepooldetail::Setting<SimplePool, CallbackOut<Element>> CreateInstance;
    static inline simplepooldetail::Setting<SimplePool, Callback<Element>> CtorFunc;
    static inline simplepooldetail::Setting<SimplePool, Callback<Element>> DtorFunc;
    static inline simplepooldetail::Setting<SimplePool, Callback<Element>> ReleaseFunc;
    static inline simplepooldetail::Setting<SimplePool, CallbackOut<Element, std::int32_t>> ElementSizeFunc;

    // The pool of T, made (and its sweep registered) at the first use of T.
    static SimplePool& SharedInstance() {
        if (!_sharedInstance) {
            foundationdetail::TrackStaticReset(&ResetStatic);
            _sharedInstance.reset(new SimplePool());
            SimplePoolSweeper::Register(Callback<>(&SweepShared));
        }
        return *_sharedInstance;
    }

    // The last free element (one is made when none is free), with CtorFunc run on it.
    Element Allocate() {
        if (m_stack.empty()) {
            if (CreateInstance) {
                m_stack.push_back(CreateInstance());
            } else {
                m_stack.push_back(MakeDefault());
                FLogger::LogWarning(simplepooldetail::kNoCtorWarning);
            }
        }
        return TakeLast();
    }

    // The same; a new element comes from CreateInstanceWithParam, else from T's constructor that takes
    // the value (InvalidOperationError when T has none).
    Element Allocate(const engine::Boxed& param) {
        if (m_stack.empty()) {
            if (CreateInstanceWithParam) {
                m_stack.push_back(CreateInstanceWithParam(param));
            } else {
                if constexpr (std::is_constructible_v<T, const engine::Boxed&>) {
                    m_stack.push_back(std::make_shared<T>(param));
                } else {
                    throw engine::InvalidOperationError(simplepooldetail::kNoCtorWarning);
                }
                FLogger::LogWarning(simplepooldetail::kNoCtorWarning);
            }
        }
        return TakeLast();
    }

    // DtorFunc, then kept; the caller's reference is cleared. Null does nothing.
    void Free(Element& o) {
        if (!o) return;
        if (DtorFunc) DtorFunc(o);
        m_stack.push_back(std::move(o));
        o.reset();
    }

    // Makes `count` free elements (CtorFunc is not run); without CreateInstance it warns once.
    void Preload(std::int32_t count) {
        if (count < 0) throw engine::ArgumentRangeError("count");
        m_stack.reserve(m_stack.size() + static_cast<std::size_t>(count));
        const bool made = static_cast<bool>(CreateInstance);
        if (!made) FLogger::LogWarning(simplepooldetail::kNoCtorWarning);
        for (std::int32_t i = 0; i < count; ++i) {
            Element e = made ? CreateInstance() : MakeDefault();
            if (e) m_stack.push_back(std::move(e));
        }
    }

    // The sum of ElementSizeFunc over the free elements (wrapping through 32 bits); 0 without it.
    std::int32_t GetTotalSize() const {
        if (!ElementSizeFunc) return 0;
        std::uint32_t total = 0;
        for (const Element& e : m_stack) total += static_cast<std::uint32_t>(ElementSizeFunc(e));
        return static_cast<std::int32_t>(total);
    }

    // ReleaseFunc on every free element in order, then the free list is emptied and trimmed, also when
    // ReleaseFunc fails; the failure then passes to the caller.
    void Sweep() {
        std::exception_ptr failure;
        if (ReleaseFunc) {
            try {
                for (const Element& e : m_stack) ReleaseFunc(e);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        m_stack.clear();
        m_stack.shrink_to_fit();
        if (failure) std::rethrow_exception(failure);
    }

    void TrimExcess() { m_stack.shrink_to_fit(); }

    std::size_t FreeCount() const { return m_stack.size(); }
    std::size_t FreeCapacity() const { return m_stack.capacity(); }

private:
    SimplePool() = default;

    static Element MakeDefault() {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw engine::InvalidOperationError(simplepooldetail::kNoCtorWarning);
        }
    }

    Element TakeLast() {
        Element e = std::move(m_stack.back());
        m_stack.pop_back();
        if (CtorFunc) CtorFunc(e);
        return e;
    }

    static void SweepShared() {
        if (_sharedInstance) _sharedInstance->Sweep();
    }

    static void ResetStatic() {
        CreateInstanceWithParam = nullptr;
        CreateInstance = nullptr;
        CtorFunc = nullptr;
        DtorFunc = nullptr;
        ReleaseFunc = nullptr;
        ElementSizeFunc = nullptr;
        _sharedInstance.reset();
    }

    static inline std::unique_ptr<SimplePool> _sharedInstance;
    std::vector<Element> m_stack;
};
