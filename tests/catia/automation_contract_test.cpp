// The contract every automation backend keeps, checked on the simulated session directly and,
// on Windows, through real COM marshalling (test automation server in-process and as a local
// server): the values of every kind, identities, by-reference slots, arrays and errors.
#include "catia/automation/value.h"
#include "catia/backends_under_test.h"
#include "support/throws_error.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace polozkar::catia::test {
namespace {

using polozkar::test::ThrowsError;
using ::testing::HasSubstr;
using ::testing::Throws;

struct Drawing {
    Object application;
    Object document;
    Object sheets;
    Object table; // the one table, on the first sheet
};

Drawing openDrawing(AutomationBackend& backend) {
    Drawing d;
    d.application = backend.createObject("Catia.application");
    d.document = d.application.get("ActiveDocument").toObject();
    d.sheets = d.document.get("Sheets").toObject();
    Object view =
        d.sheets.call("Item", {1}).toObject().get("Views").toObject().get("ActiveView").toObject();
    d.table = view.get("Tables").toObject().call("Item", {1}).toObject();
    return d;
}

struct ContractCase {
    const char* name;
    std::function<void(Drawing&)> check;
};

const ContractCase contractCases[] = {
    {"TextOfTheActiveDocument",
     [](Drawing& d) { EXPECT_EQ(d.document.get("Name").toText(), "Drawing1.CATDrawing"); }},
    {"MemberNamesIgnoreCase",
     [](Drawing& d) {
         EXPECT_EQ(d.application.get("activedocument").toObject().get("NAME").toText(),
                   "Drawing1.CATDrawing");
     }},
    {"AskingTwiceGivesTheSameObject",
     [](Drawing& d) {
         Object again = d.application.get("ActiveDocument").toObject();
         EXPECT_TRUE(again.sameAs(d.document));
         EXPECT_FALSE(again.sameAs(d.sheets));
     }},
    {"WholeNumbersAndBooleans",
     [](Drawing& d) {
         Value count = d.sheets.get("Count");
         EXPECT_TRUE(count.isNumber());
         EXPECT_EQ(count.toLong(), 3);
         EXPECT_TRUE(d.sheets.call("Item", {3}).toObject().get("IsDetail").toBool());
         EXPECT_FALSE(d.sheets.call("Item", {1}).toObject().get("IsDetail").toBool());
     }},
    {"ItemByName",
     [](Drawing& d) {
         EXPECT_TRUE(d.sheets.call("Item", {"Detail"})
                         .toObject()
                         .sameAs(d.sheets.call("Item", {3}).toObject()));
     }},
    {"FractionsKeepTheirValue",
     [](Drawing& d) {
         EXPECT_DOUBLE_EQ(d.table.get("Y").toDouble(), 50.5);
         EXPECT_DOUBLE_EQ(d.table.call("GetColumnSize", {2}).toDouble(), 43.67);
         d.table.call("SetColumnSize", {1, 12.25});
         EXPECT_DOUBLE_EQ(d.table.call("GetColumnSize", {1}).toDouble(), 12.25);
     }},
    {"SingleFontSize",
     [](Drawing& d) {
         Object cell = d.table.call("GetCellObject", {1, 2}).toObject();
         EXPECT_DOUBLE_EQ(cell.call("GetFontSize", {0, 0}).toDouble(), 2.5);
         EXPECT_EQ(cell.call("GetFontName", {0, 0}).toText(), "Arial");
     }},
    {"CzechTextsBothWays",
     [](Drawing& d) {
         EXPECT_EQ(d.table.call("GetCellString", {2, 2}).toText(), "Šroub");
         Object sheet = d.sheets.call("Item", {2}).toObject();
         sheet.put("Name", "Výkres č.1 – příruba");
         EXPECT_EQ(sheet.get("Name").toText(), "Výkres č.1 – příruba");
     }},
    {"NumberWrittenAsNameBecomesItsText",
     [](Drawing& d) {
         Object sheet = d.sheets.call("Item", {2}).toObject();
         sheet.put("Name", 5);
         EXPECT_EQ(sheet.get("Name").toText(), "5");
     }},
    {"EmptyArgumentIsAnEmptyText",
     [](Drawing& d) {
         d.table.call("SetCellString", {1, 1, Value()});
         EXPECT_EQ(d.table.call("GetCellString", {1, 1}).toText(), "");
     }},
    {"CalleeWritesTheReferenceSlot",
     [](Drawing& d) {
         Object properties = d.document.get("Selection").toObject().get("VisProperties").toObject();
         Value width = Value::ref(0L);
         properties.call("GetRealWidth", {width});
         EXPECT_EQ(width.target().type(), Value::Type::Long);
         EXPECT_EQ(width.toLong(), 1);
     }},
    {"AVariableOfAnotherTypeIsRefused",
     [](Drawing& d) {
         Object properties = d.document.get("Selection").toObject().get("VisProperties").toObject();
         Value width = Value::ref(0.0);
         EXPECT_THAT([&] { properties.call("GetRealWidth", {width}); }, ThrowsError(13));
     }},
    {"DetailFlagIsAMethod",
     [](Drawing& d) {
         EXPECT_TRUE(d.sheets.call("Item", {3}).toObject().call("IsDetail").toBool());
     }},
    {"AWholeNumberBeyond32BitsOverflows",
     [](Drawing& d) {
         EXPECT_THAT([&] { d.table.put("AnchorPoint", 3000000000LL); }, ThrowsError(6));
     }},
    {"AnAnchorPointOutsideItsEnumerationIsRefused",
     [](Drawing& d) {
         EXPECT_THAT([&] { d.table.put("AnchorPoint", 9); }, ThrowsError(-2147024809));
         d.table.put("AnchorPoint", 8);
         EXPECT_EQ(d.table.get("AnchorPoint").toLong(), 8);
     }},
    {"AWrongArgumentCountIsRefused",
     [](Drawing& d) {
         EXPECT_THAT([&] { d.table.call("GetColumnSize", {1, 2}); }, Throws<Error>());
     }},
    {"ATextWidthThatIsNoNumberIsRefused",
     [](Drawing& d) {
         EXPECT_THAT([&] { d.table.call("SetColumnSize", {1, "sirka"}); }, Throws<Error>());
     }},
    {"ArrayOfObjects",
     [](Drawing& d) {
         std::vector<Value> order = {d.sheets.call("Item", {2}), d.sheets.call("Item", {1}),
                                     d.sheets.call("Item", {3})};
         d.document.get("DrawingRoot").toObject().call("reorder_Sheets", {Value(order)});
         EXPECT_EQ(d.sheets.call("Item", {1}).toObject().get("Name").toText(), "Sheet.2");
         EXPECT_EQ(d.sheets.call("Item", {2}).toObject().get("Name").toText(), "Sheet.1");
     }},
    {"ConfiguredFaultKeepsNumberAndDescription",
     [](Drawing& d) {
         d.table.call("SetCellString", {2, 1, "2"});
         EXPECT_THAT(
             [&] {
                 d.table.call("SetCellString", {2, 1, "3"});
             },
             ThrowsError(-2147467259, std::string("Metoda SetCellString selhala")));
     }},
    {"UnknownMemberIs438",
     [](Drawing& d) {
         EXPECT_THAT([&] { d.document.get("NoSuchMember"); },
                     ThrowsError(438, HasSubstr("NoSuchMember")));
     }},
    {"TypeMismatchOfAnArgumentIs13",
     [](Drawing& d) {
         EXPECT_THAT([&] { d.table.call("GetCellString", {"jedna", 1}); }, ThrowsError(13));
     }},
};

struct Combination {
    BackendUnderTest backend;
    const ContractCase* contract;

    friend void PrintTo(const Combination& c, std::ostream* out) {
        *out << c.backend.name << " " << c.contract->name;
    }
};

class AutomationContract : public ::testing::TestWithParam<Combination> {};

TEST_P(AutomationContract, Holds) {
    std::shared_ptr<AutomationBackend> backend =
        GetParam().backend.open(POLOZKAR_TEST_DATA_DIR "/session_contract.json");
    Drawing drawing = openDrawing(*backend);
    GetParam().contract->check(drawing);
}

std::vector<Combination> combinations() {
    std::vector<Combination> all;
    for (const BackendUnderTest& backend : backendsUnderTest())
        for (const ContractCase& contract : contractCases)
            all.push_back({backend, &contract});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Backends, AutomationContract, ::testing::ValuesIn(combinations()),
                         [](const ::testing::TestParamInfo<Combination>& param) {
                             return param.param.backend.name + "_" + param.param.contract->name;
                         });

class AutomationBackendCreation : public ::testing::TestWithParam<BackendUnderTest> {};

TEST_P(AutomationBackendCreation, UnknownClassIs429) {
    std::shared_ptr<AutomationBackend> backend =
        GetParam().open(POLOZKAR_TEST_DATA_DIR "/session_contract.json");
    EXPECT_THAT([&] { backend->createObject("Nesmysl.Application"); },
                ThrowsError(429, HasSubstr("Nesmysl.Application")));
}

TEST_P(AutomationBackendCreation, ClassNameIgnoresCase) {
    std::shared_ptr<AutomationBackend> backend =
        GetParam().open(POLOZKAR_TEST_DATA_DIR "/session_contract.json");
    EXPECT_EQ(backend->createObject("CATIA.Application")
                  .get("ActiveDocument")
                  .toObject()
                  .get("Name")
                  .toText(),
              "Drawing1.CATDrawing");
}

INSTANTIATE_TEST_SUITE_P(Backends, AutomationBackendCreation,
                         ::testing::ValuesIn(backendsUnderTest()),
                         [](const ::testing::TestParamInfo<BackendUnderTest>& param) {
                             return param.param.name;
                         });

} // namespace
} // namespace polozkar::catia::test
