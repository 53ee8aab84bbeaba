#include "foundation/LanguageText.h"

#include "foundation/SourceSlot.h"

using TextSource = SourceSlot<LanguageTextSource>;

void SetLanguageTextSource(LanguageTextSource source) { TextSource::Process().Set(std::move(source)); }

bool HasLanguageTextSource() { return TextSource::Process().Has(); }

std::string LanguageText(const std::string& key, std::span<const engine::Boxed> args) {
    if (key.empty()) return {};
    return TextSource::Process().CallOr(key, key, args);
}

namespace foundationdetail {

void ResetLanguageText() { SetLanguageTextSource(nullptr); }

}  // namespace foundationdetail
