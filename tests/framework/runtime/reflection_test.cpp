/*
 * Checks that members, attributes, classes and callers can be found by name at run time. Oven
 * describes its members to the type registry, the fixture registers it together with a derived
 * class, and the tests then reach them through text names. A name that is not found gives an empty
 * result in some calls and an exception in others, and the tests fix which is which.
 */
#include "engine/reflect/type_registry.h"
#include "framework/core/reflection/reflection_util.h"
#include "framework/core/util/value_extensions.h"
#include "support/engine_test.h"

namespace Zanvo {

// Outside the unnamed namespace, so that the call stack can name them.
[[gnu::noinline]] std::string AskWhoCalls() {
    return "called by " + ReflectionUtil::GetFatherMethod();
}

// Both functions must stay real frames on the stack. Appending a text after the call also keeps
// this one from being left before AskWhoCalls returns.
[[gnu::noinline]] std::string CuriousCaller() {
    return AskWhoCalls() + ".";
}

namespace {

using namespace ObjectExtension;
using namespace ReflectionUtil;

NAMED_ENUM(Heat, Low, High);

struct Maker {
    std::string name;
};

class Oven : public Object {
public:
    static constexpr int kLimit = 250;

    static void Describe(Type<Oven>& type) {
        // The pair Degrees and SetDegrees acts as one property called Degrees, read through the
        // first and written through the second.
        type.Field("trays", &Oven::trays).Action("Degrees", &Oven::Degrees).Action("SetDegrees", &Oven::SetDegrees);
        // The second Maker is tied to a method's name, so it does not mix with the one for the
        // class.
        type.Attribute(Maker{"class"}).Attribute(MethodAttribute{"Degrees", Maker{"method"}});
        type.Attribute(StaticField{"kLimit", &kLimit});
    }

    int Degrees() const { return degrees; }
    void SetDegrees(int value) { degrees = std::min(value, kLimit); }

private:
    int trays = 2;
    int degrees = 0;
};

class PizzaOven : public Oven {};

struct Reflection : EngineTest {
    Reflection() { TypeRegistry::Current().Add<Oven, PizzaOven>(); }

    PizzaOven oven;
};

TEST_F(Reflection, ReachesMembersByName) {
    EXPECT_TRUE(SetField(oven, "trays", 5));
    EXPECT_EQ(GetField<int>(oven, "trays"), 5);
    // Names are case-sensitive, and an unknown one gives no value, while a known one asked for
    // with the wrong type throws.
    EXPECT_EQ(GetField<int>(oven, "Trays"), std::nullopt);
    EXPECT_THROW(GetField<float>(oven, "trays"), std::invalid_argument);

    // The write goes through SetDegrees, which cuts 400 down to 250.
    EXPECT_TRUE(ReflectionUtil::SetValue(oven, "Degrees", 400));
    EXPECT_EQ(GetProperty<int>(oven, "Degrees"), 250);
    // GetValue converts between types, unlike GetField above: the int 250 becomes text.
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(oven, "Degrees"), "250");
    EXPECT_EQ(ReflectionUtil::GetValue<float>(oven, "trays"), 5);
    EXPECT_EQ(ReflectionUtil::GetValue<Color>({}, "trays"), Color::Clear());
    EXPECT_THROW(ReflectionUtil::GetValue<int>(oven, "Door"), std::invalid_argument);
    EXPECT_FALSE(InvokeMethod(oven, "Explode").has_value());
}

TEST_F(Reflection, KnowsClassesAndTheirOwnAttributes) {
    EXPECT_EQ(GetAttribute<Maker>(ClassOf<Oven>())->name, "class");
    EXPECT_EQ(GetAttribute<Maker>(ClassOf<Oven>(), "Degrees")->name, "method");
    // A class attribute is not inherited by the derived class.
    EXPECT_EQ(GetAttribute<Maker>(ClassOf<PizzaOven>()), nullptr);
    EXPECT_EQ(GetAllStaticFields(ClassOf<Oven>()).at(0)->name, "kLimit");
    EXPECT_THAT(GetSubClasses(ClassOf<Oven>()), testing::ElementsAre(&ClassOf<PizzaOven>()));
    EXPECT_THAT(GetClassesInNamespace("Oven"), testing::SizeIs(2));
}

TEST_F(Reflection, NamesTheCallers) {
    EXPECT_THAT(GetCurrentMethod(), testing::HasSubstr("NamesTheCallers"));
    EXPECT_THAT(CuriousCaller(), testing::HasSubstr("CuriousCaller"));
}

TEST_F(Reflection, ParsesOnlyAnEnumerationsExactNames) {
    Heat heat{};
    EXPECT_TRUE(EnumExtension::TryParse("High", heat));
    EXPECT_EQ(heat, Heat::High);
    EXPECT_FALSE(EnumExtension::TryParse("1", heat));
    // A number is refused even where it matches a value, and the failed parse resets the output
    // from High to Low.
    EXPECT_EQ(heat, Heat::Low);
}

}  // namespace
}  // namespace Zanvo
