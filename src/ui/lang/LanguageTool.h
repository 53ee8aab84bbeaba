#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "config/Language_UIBean.h"
#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"
#include "ui/lang/LanguageEnum.h"

namespace languagetooldetail {

template <class... A>
struct LeadsWithLanguage : std::false_type {};
template <class First, class... Rest>
struct LeadsWithLanguage<First, Rest...> : std::is_same<std::remove_cvref_t<First>, LanguageEnum> {};

// Heterogeneous lookup: a string_view key finds a row without building a std::string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

}  // namespace languagetooldetail

// Every text the client shows, looked up by key in the language table, in the column of the player's
// language (the app's ClientSetting.Language, through AppUiHooks). A key without text in that language
// answers with the key itself, never with another language's text. Table texts are formats of the project's
// bounds-checked composite formatter; arguments (ints, floats, texts) are data only. Main thread only.
class LanguageTool {
public:
    // Names of the languages in server multi-language texts, by LanguageEnum value.
    static constexpr std::array<std::string_view, 12> LanguageName = {
        "", "chinese", "english", "french", "german", "russian", "thailand", "spanish", "portuguese", "italy",
        "indonesia", "taiwan"};

    // Key to row: the views point into the rows' own keys, so no text is copied.
    using Entries = std::unordered_map<std::string_view, std::shared_ptr<const Language_UIBean>,
                                       languagetooldetail::KeyHash, std::equal_to<>>;

    // Builds the dictionary from SrcFactory::t_language_ui (the first row of a key wins) and makes the
    // foundation's language texts come from here.
    static void LoadingLanguage();
    static bool IsLoaded();

    // The text of `key` in the current language, formatted with `args` when there are any.
    template <class... A>
        requires(!languagetooldetail::LeadsWithLanguage<A...>::value)
    static std::string GetTextByKey(std::string_view key, A&&... args) {
        return GetTextByKey(key, CurrentLanguage(), std::forward<A>(args)...);
    }
    // The same in the given language.
    template <class... A>
    static std::string GetTextByKey(std::string_view key, LanguageEnum lanuageType, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            return TextOf(key, lanuageType, {}, false);
        } else {
            const engine::Boxed boxed[] = {formatdetail::Box(std::forward<A>(args))...};
            return TextOf(key, lanuageType, std::span<const engine::Boxed>(boxed), true);
        }
    }

    // The same over the mail-text table t_emailUI, in the current language.
    template <class... A>
    static std::string GetMailTextByKey(std::string_view key, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            return MailTextOf(key, CurrentLanguage(), {}, false);
        } else {
            const engine::Boxed boxed[] = {formatdetail::Box(std::forward<A>(args))...};
            return MailTextOf(key, CurrentLanguage(), std::span<const engine::Boxed>(boxed), true);
        }
    }

    // The row of a key; none when absent or before LoadingLanguage.
    static std::shared_ptr<const Language_UIBean> GetLanguageEntryByKey(std::string_view key);
    // False (with "多语言加载失败") before LoadingLanguage.
    static bool isHaveKey(std::string_view key);

    // The player's language out of a server text: a JSON array of [language name, text] pairs, with an
    // English fallback; a text that is not such JSON comes back unchanged.
    static std::string parseLanguage(const std::string& text);

    // The lookups with their arguments already boxed; `formatted` says whether arguments were given.
    static std::string TextOf(std::string_view key, LanguageEnum language, std::span<const engine::Boxed> args,
                              bool formatted);
    static std::string MailTextOf(std::string_view key, LanguageEnum language, std::span<const engine::Boxed> args,
                                  bool formatted);

    // The column of a language in a row with the twelve language columns; an empty text for a value
    // outside the enumeration.
    template <class Row>
    static const std::string& Column(const Row& row, LanguageEnum language) {
        switch (language) {
            case LanguageEnum::Language_CN: return row.Cn();
            case LanguageEnum::Language_EN: return row.En();
            case LanguageEnum::Language_FR: return row.Fr();
            case LanguageEnum::Language_DE: return row.De();
            case LanguageEnum::Language_RU: return row.Ru();
            case LanguageEnum::Language_thailand: return row.Thailand();
            case LanguageEnum::Language_spanish: return row.Spanish();
            case LanguageEnum::Language_portuguese: return row.Portuguese();
            case LanguageEnum::Language_ita: return row.Ita();
            case LanguageEnum::Language_indonesia: return row.Indonesia();
            case LanguageEnum::Language_tc: return row.Tc();
        }
        return Empty();
    }

    // The mail-text rows, until the mail table's own container is in SrcFactory: a lookup by key giving a
    // row with the twelve columns (or none). Registered by the owner of t_emailUI; returns the one it
    // replaced.
    using MailRowSource = std::function<std::shared_ptr<const Language_UIBean>(const std::string& key)>;
    static MailRowSource SetMailRowSource(MailRowSource source);

    static void ResetStatics();

    // The player's language, as the app answers it.
    static LanguageEnum CurrentLanguage();

private:
    static const std::string& Empty();
};
