#include "social/ServerTextParams.h"

#include <nlohmann/json.hpp>

namespace servertextparams_detail {

std::string MemberText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

}  // namespace servertextparams_detail

Map<std::string, std::string> ParseModelValueParams(std::string_view text, std::string_view modelPrefix,
                                                    std::string_view valuePrefix) {
    Map<std::string, std::string> params;
    const nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (node.is_discarded() || !node.is_object()) return params;
    const std::size_t count = node.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string position = std::to_string(i);
        for (std::string_view prefix : {modelPrefix, valuePrefix}) {
            std::string key(prefix);
            key += position;
            const auto found = node.find(key);
            if (found == node.end()) continue;
            if (!params.ContainsKey(key)) params.Add(key, servertextparams_detail::MemberText(*found));
            break;
        }
    }
    return params;
}
