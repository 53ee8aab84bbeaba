#include "engine/runtime/TypeOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/TypeRegistry.h"

namespace TypeOf_test {

struct LocalRecord {
    int x = 0;
};
struct Animal {
    virtual ~Animal() = default;
};
struct Dog : Animal {};
struct IPet {
    virtual ~IPet() = default;
    virtual void Pet() = 0;
};
struct Cat : Animal, IPet {
    void Pet() override {}
};
enum class Mood { Calm, Angry };

TEST(TypeOfTest, BuiltInsReadPlainNames) {
    struct Case {
        const engine::TypeInfo& type;
        const char* name;
        engine::TypeKind kind;
    } cases[] = {
        {engine::TypeOf<std::int32_t>(), "int32", engine::TypeKind::Primitive},
        {engine::TypeOf<std::int64_t>(), "int64", engine::TypeKind::Primitive},
        {engine::TypeOf<std::uint32_t>(), "uint32", engine::TypeKind::Primitive},
        {engine::TypeOf<bool>(), "bool", engine::TypeKind::Primitive},
        {engine::TypeOf<float>(), "float", engine::TypeKind::Primitive},
        {engine::TypeOf<double>(), "double", engine::TypeKind::Primitive},
        {engine::TypeOf<std::string>(), "string", engine::TypeKind::Reference},
        {engine::TypeOf<engine::Boxed>(), "object", engine::TypeKind::Untyped},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.fullName, c.name);
        EXPECT_EQ(c.type.kind, c.kind) << c.name;
    }
    EXPECT_EQ(&engine::TypeOf<const int&>(), &engine::TypeOf<int>());
}

TEST(TypeOfTest, UnregisteredTypesGetTheirDemangledNameAndKind) {
    const auto& record = engine::TypeOf<LocalRecord>();
    EXPECT_EQ(record.fullName, "TypeOf_test.LocalRecord");
    EXPECT_EQ(record.simpleName, "LocalRecord");
    EXPECT_EQ(record.kind, engine::TypeKind::Value);
    EXPECT_EQ(engine::TypeOf<std::shared_ptr<Dog>>().kind, engine::TypeKind::Reference);
    EXPECT_EQ(engine::TypeOf<Mood>().kind, engine::TypeKind::Enumeration);
    EXPECT_EQ(&engine::TypeOf<LocalRecord>(), &record);  // one entry per type
}

TEST(TypeOfTest, RegisteredTypesComeFromTheCurrentRegistry) {
    auto& registry = engine::TypeRegistry::Current();
    registry.Register<Animal>("Animal", "Zoo.Animal");
    registry.Register<Dog>("Dog", "Zoo.Dog").Base<Animal>();
    registry.RegisterEnum<Mood>("Mood", "Zoo.Mood").Member("Calm", Mood::Calm).Member("Angry", Mood::Angry);
    EXPECT_EQ(engine::TypeOf<std::shared_ptr<Dog>>().fullName, "Zoo.Dog");
    EXPECT_EQ(&engine::TypeOf<Dog>(), registry.Find<Dog>());
    EXPECT_EQ(engine::TypeOf<Mood>().kind, engine::TypeKind::Enumeration);
    EXPECT_EQ(*engine::TypeOf<Mood>().EnumMemberName(1), "Angry");
    EXPECT_EQ(engine::TypeOf<Mood>().EnumMemberName(7), nullptr);
}

TEST(TypeOfTest, CanHoldTable) {
    auto& registry = engine::TypeRegistry::Current();
    registry.Register<Animal>("Animal", "Zoo.Animal");
    registry.Register<IPet>("IPet", "Zoo.IPet");
    registry.Register<Cat>("Cat", "Zoo.Cat").Base<Animal>().Interface<IPet>();
    using engine::TypeOf;
    struct Case {
        const engine::TypeInfo& dst;
        const engine::TypeInfo& src;
        bool holds;
    } cases[] = {
        {TypeOf<Cat>(), TypeOf<Cat>(), true},
        {TypeOf<Animal>(), TypeOf<Cat>(), true},
        {TypeOf<IPet>(), TypeOf<Cat>(), true},
        {TypeOf<Cat>(), TypeOf<Animal>(), false},
        {TypeOf<engine::Boxed>(), TypeOf<Cat>(), true},
        {TypeOf<engine::Boxed>(), TypeOf<int>(), true},
        {TypeOf<std::int64_t>(), TypeOf<std::int32_t>(), false},
        {TypeOf<std::int32_t>(), TypeOf<Mood>(), false},
        {TypeOf<std::string>(), TypeOf<std::string>(), true},
        {TypeOf<std::string>(), TypeOf<Cat>(), false},
        {TypeOf<LocalRecord>(), TypeOf<LocalRecord>(), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::TypeInfo::CanHold(c.dst, c.src), c.holds) << c.dst.fullName << " <- " << c.src.fullName;
    }
}

}  // namespace TypeOf_test
