#include "catia/automation/value.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using test::ThrowsError;

TEST(AutomationValue, ConversionsAsAutomationCoerces) {
    struct Case {
        const char* what;
        Value value;
        long long asLong;
        double asDouble;
        std::string asText;
    };
    const Case cases[] = {
        {"empty", Value(), 0, 0.0, ""},
        {"true", Value(true), -1, -1.0, "True"},
        {"false", Value(false), 0, 0.0, "False"},
        {"whole", Value(7), 7, 7.0, "7"},
        {"container size", Value(std::size_t{12}), 12, 12.0, "12"},
        {"fraction rounds half to even", Value(2.5), 2, 2.5, "2.5"},
        {"fraction rounds half to even upwards", Value(3.5), 4, 3.5, "3.5"},
        {"single keeps its short text", Value(45296.13f), 45296, static_cast<double>(45296.13f),
         "45296.13"},
        {"numeric text", Value("13.88"), 14, 13.88, "13.88"},
        {"numeric text with blanks", Value(" 12 "), 12, 12.0, " 12 "},
        {"exponent", Value("1e3"), 1000, 1000.0, "1e3"},
        {"negative zero", Value(-0.0), 0, -0.0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toLong(), c.asLong) << c.what;
        EXPECT_EQ(c.value.toDouble(), c.asDouble) << c.what;
        EXPECT_EQ(c.value.toText(), c.asText) << c.what;
    }
}

TEST(AutomationValue, ImpossibleConversionsAreTypeMismatches) {
    const Value notNumbers[] = {Value(""),
                                Value("abc"),
                                Value("12,5"),
                                Value("1 2"),
                                Value("inf"),
                                Value(Object()),
                                Value(std::vector<Value>{})};
    for (const Value& v : notNumbers) {
        EXPECT_THAT([&] { v.toDouble(); }, ThrowsError(errc::TypeMismatch)) << v.render();
        EXPECT_THAT([&] { v.toLong(); }, ThrowsError(errc::TypeMismatch)) << v.render();
    }
    EXPECT_THAT([] { Value(5).toObject(); }, ThrowsError(errc::TypeMismatch));
    EXPECT_THAT([] { Value(Object()).toText(); }, ThrowsError(errc::TypeMismatch));
    EXPECT_THAT([] { Value("x").toArray(); }, ThrowsError(errc::TypeMismatch));
    EXPECT_THAT([] { Value(1e300).toLong(); }, ThrowsError(errc::TypeMismatch));
    EXPECT_THAT([] { Value("maybe").toBool(); }, ThrowsError(errc::TypeMismatch));
    EXPECT_TRUE(Value("true").toBool());
    EXPECT_FALSE(Value("0").toBool());
}

TEST(AutomationValue, ReferenceSlotIsSharedBetweenCopies) {
    Value width = Value::ref(0.0);
    Value passed = width; // what the callee receives
    passed.assign(0.35);
    EXPECT_TRUE(width.isRef());
    EXPECT_EQ(width.toDouble(), 0.35);
    EXPECT_TRUE(width.isNumber());
    EXPECT_EQ(width.render(), "&0.35");
    // A slot never holds another slot: assigning a reference stores its value.
    passed.assign(Value::ref("text"));
    EXPECT_EQ(width.target().type(), Value::Type::Text);
    EXPECT_THAT([] { Value(1).assign(2); }, ThrowsError(errc::TypeMismatch));
}

TEST(AutomationValue, RenderForCallLogs) {
    EXPECT_EQ(Value().render(), "Empty");
    EXPECT_EQ(Value(true).render(), "True");
    EXPECT_EQ(Value(3).render(), "3");
    EXPECT_EQ(Value(0.35).render(), "0.35");
    EXPECT_EQ(Value("say \"hi\"").render(), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(Value(Object()).render(), "Nothing");
    EXPECT_EQ(Value(std::vector<Value>{1, "a"}).render(), "[1, \"a\"]");
}

} // namespace
} // namespace polozkar::catia
