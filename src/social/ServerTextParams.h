#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hashmap/Map.h"

// The parameters of a server text whose parameters come as a JSON object with members named
// `modelPrefix` or `valuePrefix` followed by a position from 0 ("MODEL_0", "VALUE_1" ...). For each
// position below the object's member count the model member is taken when present, else the value member,
// so at most one per position, in position order. A member that is not text is kept as its JSON text. Text
// that does not parse, or is not a JSON object, gives an empty map; nothing is thrown. Text past the limits
// of outside JSON is logged once, naming `source`.
Map<std::string, std::string> ParseModelValueParams(std::string_view text, std::string_view modelPrefix,
                                                    std::string_view valuePrefix,
                                                    std::string_view source = "server text parameters");

// The shown texts of such parameters, in their order: a model member names an interface text ("brul_" and
// its value without surrounding white space, in the current language), a value member is shown as it is.
std::vector<std::string> ModelValueTexts(const Map<std::string, std::string>& params);

// Whether a record names one of the three win-rate texts, whose second parameter is the rate in tenths.
bool IsWinRateRecord(const std::string& content);

// The shown rate of such a parameter ("653" shows "65.3%"); nothing when it is not a whole decimal number
// with nothing around it.
std::optional<std::string> WinRateShown(const std::string& param);

// The interface text `key` in the current language formatted with text arguments (none: unformatted).
std::string InterfaceTextWith(const std::string& key, const std::vector<std::string>& args);
