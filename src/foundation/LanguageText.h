#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"

// The language texts as the foundation reaches them. The UI framework's language table registers itself
// as the source at start-up; until then (and in tests without one) the key itself comes back, which is
// the table's own answer for a key it lacks.
using LanguageTextSource = std::function<std::string(const std::string& key, std::span<const engine::Boxed> args)>;

// A null source removes the current one. Safe from any thread.
void SetLanguageTextSource(LanguageTextSource source);
bool HasLanguageTextSource();

// The text of `key` in the current language, formatted with `args` when there are any. Never throws: a
// failing source is logged and the key comes back.
std::string LanguageText(const std::string& key, std::span<const engine::Boxed> args = {});

template <class... A>
    requires(sizeof...(A) > 0 && !formatdetail::kIsArgList<A...>)
std::string LanguageText(const std::string& key, A&&... args) {
    const engine::Boxed boxed[] = {formatdetail::Box(std::forward<A>(args))...};
    return LanguageText(key, std::span<const engine::Boxed>(boxed));
}

namespace foundationdetail {
void ResetLanguageText();
}
