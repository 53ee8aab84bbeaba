#pragma once

#include <string>

// The checks of a guild's name and introduction before they are sent. Each refusal shows its box (titled
// "brul_提示", OK only) and returns false; only a system character or a sensitive word also leaves a
// statistics mark. The checks look at the trimmed text; the requests send the text as typed.
namespace guildtextchecks {

// The statistics mark of a client-side refusal.
inline constexpr int kRefusalMark = 420;
// The longest introduction, in UTF-8 bytes.
inline constexpr std::size_t kMaxIntroduceBytes = 100;
// The first name width that is refused.
inline constexpr int kNameWidthLimit = 13;

// `text` without the Unicode white space at both ends.
std::string Trim(const std::string& text);
bool CheckGuildName(const std::string& text);
bool CheckGuildInfo(const std::string& text);

}  // namespace guildtextchecks
