#include "foundation/kit/TypeExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/TypeRegistry.h"

namespace TypeExtensions_test {

struct Key {};
struct Value {};
template <class K, class V>
struct Map {};
template <class T>
struct List {};

TEST(TypeExtensionsTest, GenericNamesNestWithoutSpaces) {
    engine::TypeRegistry::Current().Register<Key>("Key", "Game.Key");
    engine::TypeRegistry::Current().Register<Value>("Value", "Game.Value");
    using Inner = Map<Key, Value>;
    TypeExtensions::RegisterGeneric<Inner, Key, Value>("Map`2");
    TypeExtensions::RegisterGeneric<List<Inner>, Inner>("List`1");
    using Nested = List<Map<Key, Value>>;
    EXPECT_EQ(TypeExtensions::ToGenericTypeString<Nested>(), "List<Map<Key,Value>>");
    EXPECT_EQ(TypeExtensions::ToGenericTypeString<Key>(), "Key");
    // Neither generic nor registered: the plain name of the C++ type.
    EXPECT_EQ(TypeExtensions::ToGenericTypeString<Value*>().find('<'), std::string::npos);
}

}  // namespace TypeExtensions_test
