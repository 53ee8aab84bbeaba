#include "foundation/LanguageText.h"

#include <exception>
#include <memory>
#include <mutex>

#include "foundation/FLogger.h"

namespace {

std::mutex& TextSourceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const LanguageTextSource>& TextSource() {
    static std::shared_ptr<const LanguageTextSource> source;
    return source;
}

}  // namespace

void SetLanguageTextSource(LanguageTextSource source) {
    std::shared_ptr<const LanguageTextSource> made;
    if (source) made = std::make_shared<const LanguageTextSource>(std::move(source));
    std::lock_guard lock(TextSourceMutex());
    TextSource() = std::move(made);
}

bool HasLanguageTextSource() {
    std::lock_guard lock(TextSourceMutex());
    return TextSource() != nullptr;
}

std::string LanguageText(const std::string& key, std::span<const engine::Boxed> args) {
    std::shared_ptr<const LanguageTextSource> source;
    {
        std::lock_guard lock(TextSourceMutex());
        source = TextSource();
    }
    if (key.empty()) return {};
    if (!source) return key;
    try {
        return (*source)(key, args);
    } catch (const std::exception& e) {
        FLogger::LogException(e);
        return key;
    }
}

namespace foundationdetail {

void ResetLanguageText() { SetLanguageTextSource(nullptr); }

}  // namespace foundationdetail
