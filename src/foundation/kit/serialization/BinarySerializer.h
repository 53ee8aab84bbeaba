#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/BinaryWriter.h"
#include "foundation/kit/serialization/ListCalls.h"

// The game's own copy of the kit serializer's stream set: the same bytes, without colours, by-reference
// vectors or the pinned set. It keeps no scratch, so several threads may use it at once, each with its own
// reader or writer. Its fixed-size string read keeps the field's zero bytes.
class BinarySerializer {
public:
    BinarySerializer() = default;

    // Fixed-width values.
    KIT_FIXED_WIDTH_TYPES(KIT_DECLARE_VALUE_CALLS, Common::BinaryReader, Common::BinaryWriter)
    // Byte blocks and strings (ListCalls.h tells their forms); every byte of a fixed-size field is decoded:
    // zero bytes come back as U+0000 characters.
    KIT_DECLARE_BLOCK_CALLS(Common::BinaryReader, Common::BinaryWriter)

    // Counted lists: none and an empty list both write the count 0, which reads back as none.
    KIT_LIST_ELEMENT_TYPES(KIT_DECLARE_LIST_CALLS, Common::BinaryReader, Common::BinaryWriter)

    // Vectors and quaternions: 32-bit floats x, y, z, w.
    KIT_FLOAT_VECTOR_TYPES(KIT_DECLARE_FLOAT_CALLS, Common::BinaryReader, Common::BinaryWriter)
};
