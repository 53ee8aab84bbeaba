#pragma once

#include <cstdint>

// The canvas layer a form is opened in. KNone parents it under the UI root itself; KMid is the default,
// and every value outside the enumeration lands there too.
enum class UILevelDefine : std::int32_t { KNone = 0, KLower = 1, KMid = 2, KUp = 3 };
