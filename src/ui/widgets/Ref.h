#pragma once

#include <string>
#include <span>
#include <string_view>

#include "foundation/CompositeFormat.h"

// A base that gives its subclasses logging with their class name in front. The name is the type
// registry's simple name of the object's concrete class (the C++ type name when it is not registered).
class Ref {
public:
    virtual ~Ref() = default;

    // `content` is the caller's own format; the arguments fill it.
    template <class... A>
    void Log(std::string_view content, A&&... args) const {
        Write(Level::Info, Fill(content, std::forward<A>(args)...));
    }
    template <class... A>
    void LogWarning(std::string_view content, A&&... args) const {
        Write(Level::Warning, Fill(content, std::forward<A>(args)...));
    }
    template <class... A>
    void LogError(std::string_view content, A&&... args) const {
        Write(Level::Error, Fill(content, std::forward<A>(args)...));
    }

    std::string ClassName() const;

protected:
    Ref() = default;

private:
    enum class Level { Info, Warning, Error };

    template <class... A>
    static std::string Fill(std::string_view content, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            return Format(content, std::span<const engine::Boxed>());
        } else {
            return Format(content, {formatdetail::Box(std::forward<A>(args))...});
        }
    }
    void Write(Level level, const std::string& text) const;
};
