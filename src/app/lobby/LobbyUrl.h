#pragma once

#include <string_view>

// Whether `url` may be handed to the platform's browser opener: an absolute http or https address with a
// host, and nothing in it (spaces, quotes, control characters) that could split it into more than one
// argument or smuggle an option. Links from settings are checked with it before they are opened.
bool IsOpenableWebUrl(std::string_view url);
