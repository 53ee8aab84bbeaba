#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/console/Console.h"
#include "engine/runtime/Errors.h"
#include "foundation/Callback.h"

// A stack of free objects with optional actions run on every object handed out and given back. Objects
// are shared records; identity tells a double release of the object on top of the stack. Main thread only.
template <class T>
class ObjectPool {
public:
    using Action = Callback<std::shared_ptr<T>>;

    explicit ObjectPool(Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    // A free object, or a new one (T's default constructor) when none is free.
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_shared<T>();
            ++countAll_;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    // Gives an object back. The object already on top of the stack is reported as an engine-console error
    // and not stored a second time, so it cannot be handed out twice.
    void Release(const std::shared_ptr<T>& element) {
        if (!element) throw engine::ArgumentNullError("element");
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::Console::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(element);
    }

    // Objects the pool has made.
    std::int32_t countAll() const { return countAll_; }
    std::int32_t countActive() const { return countAll_ - countInactive(); }
    std::int32_t countInactive() const { return static_cast<std::int32_t>(m_Stack.size()); }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::int32_t countAll_ = 0;
};
