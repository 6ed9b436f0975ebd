#include "catia/automation/automation_errors.h"
#include "catia/automation/dispatch.h"
#include "catia/automation/none_automation_backend.h"
#include "catia/facade/facade.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using polozkar::test::ThrowsError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Remembers the calls it gets; knows "Width" (read and write) and "GetRealWidth".
class RecordingDispatch : public Dispatch {
public:
    std::vector<std::string> calls;
    long long width = 2;
    Value::Type seeded = Value::Type::Empty; // what the variable held when it came

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) override {
        std::string text(member);
        text += kind == CallKind::Method ? "()" : kind == CallKind::PropertyGet ? "[get]" : "[put]";
        for (const Value& a : args)
            text += " " + a.render();
        calls.push_back(text);
        if (memberIs(member, "Width") && kind == CallKind::PropertyPut) {
            width = args[0].toLong();
            return {};
        }
        if (memberIs(member, "Width"))
            return width;
        if (memberIs(member, "GetRealWidth")) {
            seeded = args[0].target().type();
            args[0].assign(width);
            return 0;
        }
        throwNoSuchMember(typeName(), member);
    }
    std::string_view typeName() const override { return "Recorder"; }
};

TEST(AutomationObject, CallsReachTheDispatchWithKindAndArguments) {
    auto recorder = std::make_shared<RecordingDispatch>();
    Object o(recorder);
    o.put("Width", 2);
    EXPECT_EQ(o.get("width").toDouble(), 2.0);
    o.get("Width", {1, "a"});
    o.call("Width");
    EXPECT_THAT(recorder->calls,
                ElementsAre("Width[put] 2", "width[get]", "Width[get] 1 \"a\"", "Width()"));
    EXPECT_EQ(o.typeName(), "Recorder");
}

TEST(AutomationObject, UnknownMemberIsError438NamingIt) {
    Object o(std::make_shared<RecordingDispatch>());
    EXPECT_THAT([&] { o.call("Frobnicate", {1}); },
                ThrowsError(errc::ObjectNoSuchMember,
                            "Objekt nepodporuje vlastnost nebo metodu Recorder.Frobnicate"));
}

TEST(AutomationObject, NothingIsError91) {
    Object nothing;
    EXPECT_TRUE(nothing.isNothing());
    EXPECT_THAT([&] { nothing.get("Name"); },
                ThrowsError(errc::ObjectNotSet, "Objektova promenna neni nastavena (volani Name)"));
    EXPECT_THAT([&] { nothing.call("Add", {1}); }, ThrowsError(errc::ObjectNotSet));
    EXPECT_THAT([&] { nothing.put("Name", 1); }, ThrowsError(errc::ObjectNotSet));
    // Through the facade as well: a product of Nothing.
    EXPECT_THAT([] { Product().PartNumber(); }, ThrowsError(errc::ObjectNotSet));
}

TEST(AutomationObject, IdentityComparesTheObjectNotTheHandle) {
    auto d = std::make_shared<RecordingDispatch>();
    Object a(d);
    Object b(d);
    Object c(std::make_shared<RecordingDispatch>());
    EXPECT_TRUE(a.sameAs(b));
    EXPECT_FALSE(a.sameAs(c));
    EXPECT_FALSE(a.sameAs(Object()));
    EXPECT_TRUE(Object().sameAs(Object()));
    EXPECT_TRUE(Sheet(a).sameAs(Sheet(b)));
}

TEST(AutomationObject, FacadeReadsByReferenceArgument) {
    auto d = std::make_shared<RecordingDispatch>();
    VisProperties vis(Object{d});
    double width = 0;
    EXPECT_EQ(vis.GetRealWidth(width), 0);
    EXPECT_EQ(width, 2);
    EXPECT_THAT(d->calls, ElementsAre("GetRealWidth() &0"));
    // The width is declared long: the variable goes as a whole number, as CLng(0).
    EXPECT_EQ(d->seeded, Value::Type::Long);
}

TEST(AutomationObject, FacadeOnAWrongValueIsATypeMismatch) {
    EXPECT_THAT([] { Table t{Value(5)}; }, ThrowsError(errc::TypeMismatch));
}

TEST(AutomationObject, NoneBackendCannotCreateCatia) {
    auto backend = createNoneBackend();
    EXPECT_THAT(
        [&] { backend->createObject("CATIA.Application"); },
        ThrowsError(errc::CannotCreateObject,
                    HasSubstr("ActiveX komponenta nemuze vytvorit objekt CATIA.Application")));
}

TEST(AutomationObject, CatiaClassNameIgnoresCase) {
    EXPECT_TRUE(isCatiaProgId("Catia.application"));
    EXPECT_TRUE(isCatiaProgId("CATIA.APPLICATION"));
    EXPECT_FALSE(isCatiaProgId("Catia.applications"));
    EXPECT_FALSE(isCatiaProgId("Excel.Application"));
}

} // namespace
} // namespace polozkar::catia
