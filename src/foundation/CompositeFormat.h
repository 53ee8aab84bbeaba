#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/runtime/Boxed.h"

// The project's composite formatter: "{index[,alignment][:format]}" with "{{" and "}}" as escapes.
//
// - The alignment pads with spaces to its width in UTF-16 units: positive right-aligns, negative left-aligns.
// - Integers: D[n] (minimum digits, sign first), X[n]/x[n] (hexadecimal; a negative value in two's
//   complement of its own width), N[n] (grouped with ","), F[n]/f[n] (n decimals, 2 by default), G or none
//   (every digit), G<n>/g<n> (n significant digits as for a real: 123456 with G3 is "1.23E+05").
// - float and double: F[n]/f[n], N[n] (half away from zero, on the value's 7- or 15-significant-digit
//   decimal form), G[n]/g[n] or none (7 or 15 significant digits by default, shortest form, exponent as
//   "1E+10", "1e+10" for g; a precision rounds that decimal form half away from zero, and one above 7 or 15
//   takes the 9- or 17-digit round-trip form instead, so no more digits than the type holds are written).
//   Zero is "0" in these forms whatever its sign.
// - DateTime: the date patterns of DateTime::TryFormat. Text, bools ("True"/"False") and other values
//   ignore the format; null writes nothing (it is still padded).
// An unmatched brace, an index beyond the arguments or a format the value does not take is malformed.
//
// No shared state: any thread may format. Player and server text is never passed as the format.

// Nullopt when the format is malformed (or a value's own ToString fails).
std::optional<std::string> TryFormat(std::string_view format, std::span<const engine::Boxed> args);
inline std::optional<std::string> TryFormat(std::string_view format, std::initializer_list<engine::Boxed> args) {
    return TryFormat(format, std::span<const engine::Boxed>(args.begin(), args.size()));
}

// Never throws: a malformed format is logged once as an error line and comes back unchanged.
std::string Format(std::string_view format, std::span<const engine::Boxed> args);
inline std::string Format(std::string_view format, std::initializer_list<engine::Boxed> args) {
    return Format(format, std::span<const engine::Boxed>(args.begin(), args.size()));
}

namespace formatdetail {

// Boxes one argument of a variadic call; character strings become text.
template <class T>
engine::Boxed Box(T&& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, engine::Boxed>) {
        return value;
    } else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<D, std::nullptr_t>) {
        return engine::Boxed(std::string(std::string_view(value)));
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return engine::Boxed();
    } else {
        return engine::Boxed(std::forward<T>(value));
    }
}

// True for a single argument that is already an argument list.
template <class... A>
inline constexpr bool kIsArgList =
    sizeof...(A) == 1 && (std::is_convertible_v<A, std::span<const engine::Boxed>> && ...);

}  // namespace formatdetail

// Format("{0}:{1:D2}", minutes, seconds): the arguments are boxed.
template <class... A>
    requires(sizeof...(A) > 0 && !formatdetail::kIsArgList<A...>)
std::string Format(std::string_view format, A&&... args) {
    const engine::Boxed boxed[] = {formatdetail::Box(std::forward<A>(args))...};
    return Format(format, std::span<const engine::Boxed>(boxed));
}

template <class... A>
    requires(sizeof...(A) > 0 && !formatdetail::kIsArgList<A...>)
std::optional<std::string> TryFormat(std::string_view format, A&&... args) {
    const engine::Boxed boxed[] = {formatdetail::Box(std::forward<A>(args))...};
    return TryFormat(format, std::span<const engine::Boxed>(boxed));
}
