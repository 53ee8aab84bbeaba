#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Fields.h"

// One key of the older language file with its texts.
struct LanguageEntry {
    std::string Key;
    std::string CN;
    std::string EN;
    std::string FR;
    std::string DE;
    std::string RU;
    std::string ita;

    template <class V>
    void Fields(V& v) {
        v.String("Key", Key, Pb{1});
        v.String("CN", CN, Pb{2});
        v.String("EN", EN, Pb{3});
        v.String("FR", FR, Pb{4});
        v.String("DE", DE, Pb{5});
        v.String("RU", RU, Pb{6});
        v.String("ita", ita, Pb{7});
    }
};

// The older language record (language.proto); the interface texts now come from the language_UI table.
struct Language {
    std::optional<std::vector<std::shared_ptr<LanguageEntry>>> Entries;

    template <class V>
    void Fields(V& v) {
        v.List("Entries", Entries, Pb{1});
    }
};
