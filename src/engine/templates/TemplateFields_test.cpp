#include "engine/templates/TemplateFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {
namespace TemplateFields_test {

class FieldsBase : public Script {
public:
    std::int32_t shared = 0;
};

class FieldsForm : public FieldsBase {
public:
    std::int32_t count = 0;
    std::string title;
};

// The registered type's field of that name, or none.
template <class Registered>
auto FieldNamed(const Registered& type, const std::string& name) -> decltype(&type.fields.front()) {
    for (const auto& f : type.fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Each name becomes a field under that name, in the order given, and a base's member is the named class's
// own: setting it through the class's table writes the object's base part.
TEST(TemplateFieldsTest, EachNamedMemberIsAFieldOfTheClassInOrder) {
    TypeRegistry::Current().Register<FieldsForm>("FieldsForm");
    auto fields = TemplateTypes::Of<FieldsForm>();
    TEMPLATE_FIELDS(fields, FieldsForm, count, title, shared);

    const auto* type = TemplateTypes::Current().Find(typeid(FieldsForm));
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const auto& f : type->fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"count", "title", "shared"}));

    FieldsForm form;
    const auto* shared = FieldNamed(*type, "shared");
    const auto* title = FieldNamed(*type, "title");
    ASSERT_TRUE(shared && title);
    shared->set(&form, FieldValue(std::int32_t{7}));
    title->set(&form, FieldValue(std::string("Top")));
    EXPECT_EQ(form.shared, 7);
    EXPECT_EQ(form.title, "Top");
    EXPECT_EQ(form.count, 0);
    const FieldValue read = shared->get(&form);
    ASSERT_NE(read.As<std::int32_t>(), nullptr);
    EXPECT_EQ(*read.As<std::int32_t>(), 7);
}

class ScreenForm : public FieldsBase {
public:
    static constexpr const char* kTypeName = "ScreenForm";
    std::int32_t count = 0;
    std::string title;
    std::int32_t hidden = 0;
    std::int32_t clicks = 0;
    void OnClick() { ++clicks; }
};

void RegisterScreenForm() {
    SCREEN_TYPE(ScreenForm, title, shared, count).Field("Shown", &ScreenForm::hidden).Method("OnClick", &ScreenForm::OnClick);
}

// The one-statement screen registration names the type, lists its fields in order (a renamed one after them)
// and its methods, and a second start-up adds nothing twice.
TEST(TemplateFieldsTest, ScreenTypeRegistersTypeFieldsAndMethodsOnce) {
    RegisterScreenForm();
    RegisterScreenForm();

    const TypeInfo* info = TypeRegistry::Current().Find("ScreenForm");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, TypeRegistry::Current().Find<ScreenForm>());
    const auto* type = TemplateTypes::Current().Find(typeid(ScreenForm));
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const auto& f : type->fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"title", "shared", "count", "Shown"}));
    std::size_t clickMethods = 0;
    for (const auto& m : info->methods) clickMethods += m.name == "OnClick" ? 1 : 0;
    EXPECT_EQ(clickMethods, 1u);

    ScreenForm form;
    const auto* shown = FieldNamed(*type, "Shown");
    ASSERT_NE(shown, nullptr);
    shown->set(&form, FieldValue(std::int32_t{3}));
    EXPECT_EQ(form.hidden, 3);
    const MethodInfo* click = info->FindMethod("OnClick");
    ASSERT_NE(click, nullptr);
    click->call(form, ReflectValue());
    EXPECT_EQ(form.clicks, 1);
}

class MethodsForm : public Script {
public:
    static constexpr const char* kTypeName = "MethodsForm";
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void Close() { calls.push_back("Close"); }
    void Pick(std::int32_t index) { calls.push_back("Pick" + std::to_string(index)); }
    // Each routine notes its start when made, before its body first runs.
    Routine Fade() {
        calls.push_back("Fade");
        return Idle();
    }
    Routine Wait(float seconds) {
        calls.push_back("Wait" + std::to_string(static_cast<int>(seconds)));
        return Idle();
    }

private:
    static Routine Idle() { co_await NextFrame{}; }
};

// Each listed method and routine is registered under its own name and calls that member, taking its argument
// when it has one; a second start-up lists none of them twice.
TEST(TemplateFieldsTest, ScreenMethodsAndRoutinesRegisterEachNamedMemberOnce) {
    for (int i = 0; i < 2; ++i) {
        SCREEN_TYPE(MethodsForm)
            SCREEN_METHODS(MethodsForm, Open, Pick, Close)
            SCREEN_ROUTINES(MethodsForm, Wait, Fade);
    }

    const TypeInfo* info = TypeRegistry::Current().Find("MethodsForm");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> names;
    for (const auto& m : info->methods) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Open", "Pick", "Close"}));

    MethodsForm form;
    const MethodInfo* pick = info->FindMethod("Pick");
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->arity, 1);
    pick->call(form, ReflectValue(std::int32_t{4}));
    info->FindMethod("Close")->call(form, ReflectValue());
    info->FindMethod("Open")->call(form, ReflectValue());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Pick4", "Close", "Open"}));

    std::vector<std::string> routines;
    for (const auto& r : info->routines) routines.push_back(r.name);
    EXPECT_EQ(routines, (std::vector<std::string>{"Wait", "Fade"}));
    const RoutineInfo* wait = info->FindRoutine("Wait");
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->arity, 1);
    EXPECT_EQ(info->FindRoutine("Fade")->arity, 0);
    form.calls.clear();
    wait->make(form, ReflectValue(2.0f));
    info->FindRoutine("Fade")->make(form, ReflectValue());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Wait2", "Fade"}));
}

// A screen with no template fields is still registered under its name.
class BareForm : public Script {
public:
    static constexpr const char* kTypeName = "BareForm";
};

TEST(TemplateFieldsTest, ScreenTypeWithoutFieldsIsRegistered) {
    SCREEN_TYPE(BareForm);
    EXPECT_NE(TypeRegistry::Current().Find("BareForm"), nullptr);
}

// Fields declared once in the class: the members start at their initial values, the list is registered in
// its order before any name the registration adds, and a screen built on the class registers the base's list
// as its own; a list in a private section is registered too.
class DeclaredForm : public Script {
public:
    static constexpr const char* kTypeName = "DeclaredForm";
    SCREEN_FIELDS(DeclaredForm,
        (std::int32_t, level, 3)
        (std::string, caption, "Title")
        (float, speed))
    std::int32_t extra = 0;
};

class PrivateFieldsForm : public Script {
public:
    static constexpr const char* kTypeName = "PrivateFieldsForm";
    std::int32_t Secret() const { return secret; }

private:
    SCREEN_FIELDS(PrivateFieldsForm, (std::int32_t, secret))
};

class DeclaredChild : public DeclaredForm {
public:
    static constexpr const char* kTypeName = "DeclaredChild";
};

TEST(TemplateFieldsTest, DeclaredFieldsAreMembersAndTheScreensFieldsOnce) {
    for (int i = 0; i < 2; ++i) SCREEN_TYPE(DeclaredForm, extra);
    SCREEN_TYPE(DeclaredChild);
    SCREEN_TYPE(PrivateFieldsForm);

    DeclaredForm form;
    EXPECT_EQ(form.level, 3);
    EXPECT_EQ(form.caption, "Title");
    EXPECT_EQ(form.speed, 0.0f);
    for (const std::type_info* t : {&typeid(DeclaredForm), &typeid(DeclaredChild)}) {
        const auto* type = TemplateTypes::Current().Find(*t);
        ASSERT_NE(type, nullptr);
        std::vector<std::string> names;
        for (const auto& f : type->fields) names.push_back(f.name);
        std::vector<std::string> expected{"level", "caption", "speed"};
        if (*t == typeid(DeclaredForm)) expected.push_back("extra");
        EXPECT_EQ(names, expected) << t->name();
    }

    DeclaredChild child;
    const auto* type = TemplateTypes::Current().Find(typeid(DeclaredChild));
    ASSERT_NE(type, nullptr);
    FieldNamed(*type, "level")->set(&child, FieldValue(std::int32_t{9}));
    EXPECT_EQ(child.level, 9);

    const auto* hidden = TemplateTypes::Current().Find(typeid(PrivateFieldsForm));
    ASSERT_NE(hidden, nullptr);
    ASSERT_EQ(hidden->fields.size(), 1u);
    PrivateFieldsForm secretive;
    FieldNamed(*hidden, "secret")->set(&secretive, FieldValue(std::int32_t{5}));
    EXPECT_EQ(secretive.Secret(), 5);
}

// A block after its base's list: the base's fields first, then its own, and a screen built on it without a
// block of its own registers both; a base field set through the screen's table writes the base part.
class AfterForm : public DeclaredForm {
public:
    static constexpr const char* kTypeName = "AfterForm";
    SCREEN_FIELDS_AFTER(AfterForm, DeclaredForm,
        (std::int32_t, bonus, 2)
        (std::string, note))
};

class AfterChild : public AfterForm {
public:
    static constexpr const char* kTypeName = "AfterChild";
};

TEST(TemplateFieldsTest, BlockAfterItsBaseListsTheBasesFieldsFirst) {
    for (int i = 0; i < 2; ++i) SCREEN_TYPE(AfterForm);
    SCREEN_TYPE(AfterChild);

    AfterForm form;
    EXPECT_EQ(form.bonus, 2);
    EXPECT_EQ(form.level, 3);
    for (const std::type_info* t : {&typeid(AfterForm), &typeid(AfterChild)}) {
        const auto* type = TemplateTypes::Current().Find(*t);
        ASSERT_NE(type, nullptr);
        std::vector<std::string> names;
        for (const auto& f : type->fields) names.push_back(f.name);
        EXPECT_EQ(names, (std::vector<std::string>{"level", "caption", "speed", "bonus", "note"})) << t->name();
    }
    const auto* type = TemplateTypes::Current().Find(typeid(AfterForm));
    ASSERT_NE(type, nullptr);
    FieldNamed(*type, "caption")->set(&form, FieldValue(std::string("Low")));
    FieldNamed(*type, "bonus")->set(&form, FieldValue(std::int32_t{8}));
    EXPECT_EQ(form.caption, "Low");
    EXPECT_EQ(form.bonus, 8);
}

}  // namespace TemplateFields_test
}  // namespace engine
