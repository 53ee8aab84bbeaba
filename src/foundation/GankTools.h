#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/DateTime.h"

// An empty class of the game.
class GameTool {
public:
    GameTool() = default;
};

// Small game rules: the sensitive-word list, the name, account, password and e-mail checks, the display
// length of a name, days and hours from the base date, the rating change after a match and random picks.
// Characters are UTF-16 code units throughout.
class GankTools {
public:
    enum class Result { Success = 0, Failed = 1 };

    // The base date: 2017-01-01 00:00:00 UTC.
    static inline const DateTime stday{2017, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};
    static constexpr const char* pattern =
        R"(^([0-9a-zA-Z]([-.\w]*[0-9a-zA-Z])*@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})$)";

    // Adds the lines of a UTF-8 word file, each under its first character: carriage returns at a line's
    // end are removed, empty lines skipped, nothing else trimmed; duplicates stay and a second load adds.
    // Failed when there is no file; a read failure passes to the caller.
    static Result LoadSensitiveWords(const std::string& TxtPath);
    // Whether any loaded word occurs anywhere in the text (exact, case-sensitive).
    static bool ContainsSensitiveWord(const std::string& checkWord);
    // 32 past 32 characters; otherwise 2 for each character above 255 and 1 for any other.
    static std::int32_t DisplayLength(const std::string& checkWord);
    // True and the first character that is not a letter or digit and is punctuation or white space.
    static bool ContainsSystemChars(const std::string& checkWord, std::string& ex);
    // Not empty, at most `lengthLimit` characters, and every character up to 255 a letter or digit.
    static bool IsValidString(const std::string& name, std::int32_t lengthLimit);
    // At most 32 characters (before trimming) and, trimmed, an e-mail address by `pattern`.
    static bool IsValidEmail(const std::string& email);
    // 0, or the account's code, or 2 for a bad password, or 8 for a confirmation given and different.
    static std::int32_t ValidateLocalRegistration(const std::string& acc, const std::string& pw,
                                                  const std::string& email, const std::optional<std::string>& pw2);
    // 1: empty, shorter than 4 or longer than 16; 4: a character that is not an ASCII letter or digit; 0.
    static std::int32_t ValidateAccountString(const std::string& acc);
    // Whole days and hours from `stday` to UTC now.
    static std::int32_t GetDays();
    static std::int32_t GetHours();
    // The time until the next whole multiple of `interval` hours counted from `stday`.
    static TimeSpan TimeToNextInterval(double interval);
    // The change of the own rating after a match; `ownMatchCount` is not used.
    static std::int32_t ComputeMatchScore(std::int32_t ownScore, std::int32_t opponentScore, bool isWin,
                                          std::int32_t ownMatchCount);

    // A uniformly drawn element; GeneralError for an empty list. Any thread may draw.
    template <class T>
    static const T& GetRandomOne(std::span<const T> list) {
        if (list.empty()) throw engine::GeneralError(kEmptyListMessage);
        return list[static_cast<std::size_t>(DrawIndex(static_cast<std::int32_t>(list.size())))];
    }
    template <class T>
    static const T& GetRandomOne(const std::vector<T>& list) {
        return GetRandomOne(std::span<const T>(list));
    }
    // Draws as GetRandomOne, then removes the first element equal to the drawn one.
    template <class T>
    static T TakeRandomOne(std::vector<T>& list) {
        T drawn = GetRandomOne(list);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == drawn) {
                list.erase(it);
                break;
            }
        }
        return drawn;
    }

    // Seeds the shared generator, so draws repeat (tests and replays).
    static void SeedRandom(std::uint32_t seed);

    static constexpr const char* kEmptyListMessage = "GetRandomOne时集合并未包含任何元素";

    // Forgets the loaded words.
    static void ResetStatics();

private:
    static bool EqualsSensitiveWord(std::u16string_view checkWord, std::size_t i, std::u16string_view sensitiveWord);
    static std::int32_t DrawIndex(std::int32_t count);
    static std::unordered_map<char16_t, std::vector<std::u16string>>& SensitiveWords();
};
