#include "catia/automation_errors.h"
#include "catia/dispatch.h"
#include "catia/error_number.h"
#include "catia/facade.h"
#include "catia/none_automation_backend.h"
#include "core/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using polozkar::test::errorNumber;

using ::testing::ElementsAre;

// Remembers the calls it gets; knows "Width" (read and write) and "GetRealWidth".
class RecordingDispatch : public Dispatch {
public:
    std::vector<std::string> calls;
    double width = 0.35;

    Value invoke(std::string_view member, CallKind kind, std::span<const Value> args) override {
        std::string text(member);
        text += kind == CallKind::Method ? "()" : kind == CallKind::PropertyGet ? "[get]" : "[put]";
        for (const Value& a : args)
            text += " " + a.render();
        calls.push_back(text);
        if (memberIs(member, "Width") && kind == CallKind::PropertyPut) {
            width = args[0].toDouble();
            return {};
        }
        if (memberIs(member, "Width"))
            return width;
        if (memberIs(member, "GetRealWidth")) {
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
    std::string description;
    EXPECT_EQ(errorNumber([&] { o.call("Frobnicate", {1}); }, &description),
              errc::ObjectNoSuchMember);
    EXPECT_EQ(description, "Objekt nepodporuje vlastnost nebo metodu Recorder.Frobnicate");
}

TEST(AutomationObject, NothingIsError91) {
    Object nothing;
    std::string description;
    EXPECT_TRUE(nothing.isNothing());
    EXPECT_EQ(errorNumber([&] { nothing.get("Name"); }, &description), errc::ObjectNotSet);
    EXPECT_EQ(description, "Objektova promenna neni nastavena (volani Name)");
    EXPECT_EQ(errorNumber([&] { nothing.call("Add", {1}); }), errc::ObjectNotSet);
    EXPECT_EQ(errorNumber([&] { nothing.put("Name", 1); }), errc::ObjectNotSet);
    // Through the facade as well: a product of Nothing.
    EXPECT_EQ(errorNumber([] { Product().PartNumber(); }), errc::ObjectNotSet);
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
    EXPECT_EQ(width, 0.35);
    EXPECT_THAT(d->calls, ElementsAre("GetRealWidth() &0"));
}

TEST(AutomationObject, FacadeOnAWrongValueIsATypeMismatch) {
    EXPECT_EQ(errorNumber([] { Table t{Value(5)}; }), errc::TypeMismatch);
}

TEST(AutomationObject, NoneBackendCannotCreateCatia) {
    auto backend = createNoneBackend();
    std::string description;
    EXPECT_EQ(errorNumber([&] { backend->createObject("CATIA.Application"); }, &description),
              errc::CannotCreateObject);
    EXPECT_NE(description.find("ActiveX komponenta nemuze vytvorit objekt CATIA.Application"),
              std::string::npos);
}

TEST(AutomationObject, CatiaClassNameIgnoresCase) {
    EXPECT_TRUE(isCatiaProgId("Catia.application"));
    EXPECT_TRUE(isCatiaProgId("CATIA.APPLICATION"));
    EXPECT_FALSE(isCatiaProgId("Catia.applications"));
    EXPECT_FALSE(isCatiaProgId("Excel.Application"));
}

} // namespace
} // namespace polozkar::catia
