#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Common::BitMsger {

// Base of every message on the delayed message bus. Messages are pooled by their daemon: Dispose makes one
// ready for reuse, and PreCall and PostCall run around each handler.
class BaseMessage {
public:
    BaseMessage() = default;
    virtual ~BaseMessage() = default;
    BaseMessage(const BaseMessage&) = delete;
    BaseMessage& operator=(const BaseMessage&) = delete;

    virtual void Dispose() {}
    // An independent copy; none unless a message class makes one.
    virtual std::unique_ptr<BaseMessage> Clone() const { return nullptr; }
    virtual void PreCall() {}
    virtual void PostCall() {}
};

// The class of the messages a daemon makes: its id (the address of a per-class static, cut to 32 bits, so
// it is only meaningful inside one process) and how to make one.
class MessageType {
public:
    template <class T>
    static MessageType Of() {
        static_assert(std::is_base_of_v<BaseMessage, T> && std::is_default_constructible_v<T>,
                      "a message class derives from BaseMessage and is made without arguments");
        return MessageType(&kTag<T>, &Make<T>);
    }

    std::int32_t Id() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tag_)));
    }
    std::unique_ptr<BaseMessage> Create() const { return make_(); }

private:
    using Maker = std::unique_ptr<BaseMessage> (*)();
    MessageType(const void* tag, Maker make) : tag_(tag), make_(make) {}

    template <class T>
    static std::unique_ptr<BaseMessage> Make() {
        return std::make_unique<T>();
    }
    template <class T>
    static inline const char kTag = 0;

    const void* tag_;
    Maker make_;
};

}  // namespace Common::BitMsger
