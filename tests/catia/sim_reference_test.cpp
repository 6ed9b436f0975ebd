// Reference products and their documents in the simulated session, and faults bound to a part
// number.

#include "catia/facade/facade.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace polozkar::catia {
namespace {

using sim::SimSession;
using test::ThrowsError;
using ::testing::HasSubstr;

// Top holds: 1 an occurrence of Sub (document of its own), 2 an inline product, 3 Loose (a
// reference without "document"), 4 a part.
std::unique_ptr<SimSession> session(const std::string& faults = "[]") {
    return SimSession::fromJson(R"({
        "active": "Top.CATProduct",
        "products": {
            "Sub": {"partNumber": "Sub-1", "document": "C:\\Proj\\Sub.CATProduct",
                    "components": ["Screw", {"ref": "Loose"}]},
            "Loose": {"components": ["Nut"]}
        },
        "documents": [{"name": "Top.CATProduct", "product": {"partNumber": "Top",
            "components": [{"ref": "Sub", "count": 2},
                           {"partNumber": "Inline", "components": ["Pin"]},
                           {"ref": "Loose"}, "Washer"]}}],
        "faults": )" + faults + "}",
                                "relace.json");
}

Document active(SimSession& s) {
    return Application(s.createObject("CATIA.Application")).ActiveDocument();
}

TEST(SimReference, ProductWithADocumentIsThatDocumentsTopProduct) {
    auto s = session();
    Product top = active(*s).Product();
    Product first = top.Products().Item(1);
    Product second = top.Products().Item(2);
    Product reference = first.ReferenceProduct();
    EXPECT_TRUE(reference.sameAs(second.ReferenceProduct()));
    EXPECT_FALSE(reference.sameAs(first));
    EXPECT_EQ(reference.PartNumber(), "Sub-1");

    Document document(reference.Parent());
    EXPECT_EQ(document.FullName(), "C:\\Proj\\Sub.CATProduct");
    EXPECT_EQ(document.Name(), "Sub.CATProduct");
    EXPECT_TRUE(document.Product().sameAs(reference));
    EXPECT_TRUE(reference.ReferenceProduct().sameAs(reference));
    // The reference's components are the occurrence's.
    EXPECT_EQ(reference.Products().Count(), 2);
    EXPECT_EQ(reference.Products().Item(1).PartNumber(), "Screw");
}

TEST(SimReference, OccurrencesHaveTheirCollectionAsParent) {
    auto s = session();
    Product top = active(*s).Product();
    Products components = top.Products();
    EXPECT_TRUE(Products(components.Item(4).Parent()).sameAs(components));
    // The top product is its document's reference product.
    Document document(top.Parent());
    EXPECT_EQ(document.FullName(), "Top.CATProduct");
    EXPECT_TRUE(top.ReferenceProduct().sameAs(top));
}

// A component stored in another document has that document as its reference's Parent, and is
// not that document's top product; so is a component of it, down to the next document.
TEST(SimReference, ComponentsWithoutADocumentLiveInTheirParentsDocument) {
    auto s = session();
    Product top = active(*s).Product();
    Product subLoose = top.Products().Item(1).Products().Item(2);
    struct Case {
        Product occurrence;
        std::string holder;
    };
    const Case cases[] = {{top.Products().Item(3), "Top.CATProduct"},
                          {top.Products().Item(4), "Top.CATProduct"},
                          {top.Products().Item(5), "Top.CATProduct"},
                          {subLoose, "C:\\Proj\\Sub.CATProduct"},
                          {subLoose.Products().Item(1), "C:\\Proj\\Sub.CATProduct"}};
    for (const Case& c : cases) {
        Product reference = c.occurrence.ReferenceProduct();
        Document document(reference.Parent());
        EXPECT_EQ(document.FullName(), c.holder) << c.occurrence.PartNumber();
        EXPECT_FALSE(document.Product().sameAs(reference)) << c.occurrence.PartNumber();
    }
}

TEST(SimReference, DocumentsAreWrittenBackAndCheckedOnLoad) {
    auto s = session();
    auto j = nlohmann::json::parse(s->toJson());
    EXPECT_EQ(j["products"]["Sub"]["document"], "C:\\Proj\\Sub.CATProduct");
    EXPECT_FALSE(j["products"]["Loose"].contains("document"));
    EXPECT_EQ(SimSession::fromJson(s->toJson(), "written")->toJson(), s->toJson());

    const std::string twice = R"({"products": {
        "A": {"document": "x.CATProduct", "components": []},
        "B": {"document": "x.CATProduct", "components": []}}})";
    EXPECT_THAT([&] { SimSession::fromJson(twice, "relace.json"); },
                ThrowsError(errc::InvalidProcedureCall,
                            HasSubstr("products[\"B\"].document: dokument \"x.CATProduct\" uz "
                                      "ma produkt \"A\"")));
    EXPECT_THAT(
        [] { SimSession::fromJson(R"({"products": {"A": {"document": ""}}})", "relace.json"); },
        ThrowsError(errc::InvalidProcedureCall, HasSubstr("products[\"A\"].document")));
}

TEST(SimReference, FaultBoundToAPartNumberCountsOnlyItsCalls) {
    auto s = session(R"([{"member": "PartNumber", "partNumber": "Sub-1", "after": 1},
                         {"member": "Count", "partNumber": "Nut", "after": 5}])");
    Products components = active(*s).Product().Products();
    components.Item(4).PartNumber(); // other part numbers neither count nor raise
    components.Item(1).PartNumber();
    components.Item(4).PartNumber();
    EXPECT_THAT([&] { components.Item(2).PartNumber(); },
                ThrowsError(errc::AutomationFailed, "Metoda PartNumber selhala"));
    EXPECT_EQ(components.Item(2).PartNumber(), "Sub-1"); // once only

    auto faults = nlohmann::json::parse(s->toJson())["faults"];
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0]["member"], "Count");
    EXPECT_EQ(faults[0]["partNumber"], "Nut");
    EXPECT_EQ(faults[0]["after"], 5);
}

} // namespace
} // namespace polozkar::catia
