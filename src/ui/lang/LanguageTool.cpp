/*
 * Looks up interface and mail texts by key and picks the player's language out of server texts.
 * LoadingLanguage indexes the rows of the language table in a shared slot and registers a source
 * that sends the foundation's text requests to TextOf. TextOf and MailTextOf find their rows in
 * different places but share Finish, which chooses the column, formats it and falls back to the
 * key. parseLanguage uses neither table, only the current language. LoadingLanguage has to run
 * before TextOf can find a row; mail lookups do not depend on it.
 */
#include "ui/lang/LanguageTool.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/SrcFactory.h"
#include "engine/console/Console.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"
#include "foundation/LanguageText.h"
#include "ui/UiStatics.h"
#include "ui/hooks/AppUiHooks.h"

namespace {

[[maybe_unused]] const bool kLanguageToolRegistered = RegisterUiStatics();

constexpr std::string_view kLoadFailed = "多语言加载失败";

// A null pointer means not loaded, which differs from a loaded but empty map: only the null makes
// lookups log the failure line.
std::shared_ptr<LanguageTool::Entries>& EntriesSlot() {
    static std::shared_ptr<LanguageTool::Entries> entries;
    return entries;
}

LanguageTool::MailRowSource& MailSource() {
    static LanguageTool::MailRowSource source;
    return source;
}

// Steps 3 to 6 of a lookup, once the row (or none) is found: the column, the key for an empty text, the
// stored text without arguments, else the formatted text or, on a malformed format, one error line and
// the key.
template <class Row>
std::string Finish(const Row* row, std::string_view key, LanguageEnum language, std::span<const engine::Boxed> args,
                   bool formatted, std::string_view errorFormat) {
    // Null stands for no row. An empty column is treated the same way, so both end in the key
    // without an error line.
    const std::string* text = row ? &LanguageTool::Column(*row, language) : nullptr;
    if (text == nullptr || text->empty()) return std::string(key);
    if (!formatted) return *text;
    if (std::optional<std::string> out = TryFormat(*text, args)) return std::move(*out);
    std::array<char, 12> scratch{};
    // The order fits the error formats: {0} is the key, {1} the language name and {2} the Chinese
    // column, whichever language failed. The texts go in as arguments, so a broken brace in them
    // is not parsed again.
    const engine::Boxed parts[] = {engine::Boxed(std::string(key)),
                                   engine::Boxed(std::string(languageenum::MemberName(language, scratch))),
                                   engine::Boxed(row->Cn())};
    engine::Console::Error(Format(errorFormat, std::span<const engine::Boxed>(parts)));
    return std::string(key);
}

// The mail table's own container once SrcFactory holds it (the catalogue's t_emailUIContainer); until
// then the registered source. `found` tells whether a row lookup was possible at all.
template <class F = SrcFactory>
std::string MailFromTables(std::string_view key, LanguageEnum language, std::span<const engine::Boxed> args,
                           bool formatted) {
    constexpr std::string_view kError = "EMailUI{1}中KEY[{0}]有错 {2}";
    // F is a template parameter so that this check depends on it: when SrcFactory has no such
    // container, the branch is discarded instead of failing to compile.
    if constexpr (requires { F::t_emailUIContainer->GetBean(std::string()); }) {
        const auto& table = F::t_emailUIContainer;
        auto row = table ? table->GetBean(std::string(key)) : nullptr;
        // A key missing here is not final; the lookup goes on to the registered source.
        if (row) return Finish(row.get(), key, language, args, formatted, kError);
    }
    std::shared_ptr<const Language_UIBean> row = MailSource() ? MailSource()(std::string(key)) : nullptr;
    if (!row) {
        engine::Console::Log(std::string(kLoadFailed));
        return std::string(key);
    }
    return Finish(row.get(), key, language, args, formatted, kError);
}

// Turns a backslash followed by n into one line break, so the four characters a, \, n, b become
// three. A backslash before another character, or at the very end, is copied as it stands.
std::string ReplaceLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

const std::string& LanguageTool::Empty() {
    static const std::string empty;
    return empty;
}

LanguageEnum LanguageTool::CurrentLanguage() { return HookSlot<AppUiHooks>::Current().Language(); }

void LanguageTool::LoadingLanguage() {
    auto made = std::make_shared<Entries>();
    // Puts a new map in the slot rather than adding to the old one, so a second load starts empty.
    // Without a table the map stays empty, yet counts as loaded.
    EntriesSlot() = made;
    try {
        if (const auto& table = SrcFactory::t_language_ui) {
            for (const auto& row : table->GetList()) {
                if (!row) continue;
                const std::string& key = row->Key();
                if (key.empty()) throw engine::ArgumentNullError("key");
                // The view points into the row's own key, which the stored row keeps alive.
                made->emplace(std::string_view(key), row);
            }
        }
    } catch (const std::exception& e) {
        FLogger::Log(std::string("LoadingLanguage Exception Is  ") + e.what());
    }
    // Reads the current language on each call, so a language change takes effect without loading
    // again. With no arguments the text is not formatted and keeps its placeholders.
    SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed> args) {
        return LanguageTool::TextOf(key, LanguageTool::CurrentLanguage(), args, !args.empty());
    });
}

bool LanguageTool::IsLoaded() { return EntriesSlot() != nullptr; }

std::string LanguageTool::TextOf(std::string_view key, LanguageEnum language, std::span<const engine::Boxed> args,
                                 bool formatted) {
    if (key.empty()) return {};
    const Entries* entries = EntriesSlot().get();
    if (entries == nullptr) {
        engine::Console::Log(std::string(kLoadFailed));
        return std::string(key);
    }
    auto found = entries->find(key);
    const Language_UIBean* row = found == entries->end() ? nullptr : found->second.get();
    return Finish(row, key, language, args, formatted, "{1}中KEY[{0}]有错 {2}");
}

std::string LanguageTool::MailTextOf(std::string_view key, LanguageEnum language, std::span<const engine::Boxed> args,
                                     bool formatted) {
    if (key.empty()) return {};
    return MailFromTables(key, language, args, formatted);
}

std::shared_ptr<const Language_UIBean> LanguageTool::GetLanguageEntryByKey(std::string_view key) {
    const Entries* entries = EntriesSlot().get();
    if (entries == nullptr) return nullptr;
    auto found = entries->find(key);
    // The caller shares ownership of the row and may keep it after ResetStatics drops the map.
    return found == entries->end() ? nullptr : found->second;
}

bool LanguageTool::isHaveKey(std::string_view key) {
    const Entries* entries = EntriesSlot().get();
    if (entries == nullptr) {
        engine::Console::Log(std::string(kLoadFailed));
        return false;
    }
    return entries->find(key) != entries->end();
}

std::string LanguageTool::parseLanguage(const std::string& text) {
    const auto value = static_cast<std::int32_t>(CurrentLanguage());
    // Guards the index into LanguageName, which is valid for 1 to 11 here. A language outside that
    // range matches no pair and gets the English text.
    const bool hasWanted = languageenum::IsMember(value);
    const std::string_view wanted = hasWanted ? LanguageName[static_cast<std::size_t>(value)] : std::string_view();

    const nlohmann::json doc = engine::safejson::Read(text, "language text");
    // Not JSON, or JSON that holds no list of pairs: a plain text, shown as it is.
    if (doc.is_discarded() || !doc.is_array()) return text;

    // Declared outside the try so that the handler can still return the English text read before a
    // bad element.
    std::string english;
    try {
        for (const auto& element : doc) {
            if (!element.is_array() || element.size() != 2 || !element[0].is_string() || !element[1].is_string()) {
                throw std::invalid_argument("an element is not a [language, text] pair");
            }
            const auto& name = element[0].get_ref<const std::string&>();
            const auto& body = element[1].get_ref<const std::string&>();
            if (name == "english") english = body;
            if (hasWanted && name == wanted) {
                std::string chosen = ReplaceLineBreaks(body);
                // Returns at the first match with text, so later elements are not examined,
                // malformed or not. An empty match is passed over, and a later pair or the English
                // text can still answer.
                if (!chosen.empty()) return chosen;
            }
        }
        return ReplaceLineBreaks(english);
    } catch (const std::exception&) {
        FLogger::LogError(" parseLanguage :: " + text);
        return english;
    }
}

// Hands back the previous source so that a caller can put it back later.
LanguageTool::MailRowSource LanguageTool::SetMailRowSource(MailRowSource source) {
    MailRowSource previous = std::move(MailSource());
    MailSource() = std::move(source);
    return previous;
}

// The source given to SetLanguageTextSource stays registered. It captures nothing, so a call after
// this finds the slot empty and gets the key.
void LanguageTool::ResetStatics() {
    EntriesSlot().reset();
    MailSource() = nullptr;
}
