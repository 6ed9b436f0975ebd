// The typed description of the automation members: every member the simulated session answers
// is declared there with its form and argument count, every declared member is answered, and
// every row names the public text it comes from.
#include "catia/automation/automation_contract.h"
#include "catia/sim/sim_application.h"
#include "catia/sim/sim_document.h"
#include "catia/sim/sim_drawing_root.h"
#include "catia/sim/sim_product.h"
#include "catia/sim/sim_products.h"
#include "catia/sim/sim_selected_element.h"
#include "catia/sim/sim_selection.h"
#include "catia/sim/sim_sheet.h"
#include "catia/sim/sim_sheets.h"
#include "catia/sim/sim_table.h"
#include "catia/sim/sim_tables.h"
#include "catia/sim/sim_text_object.h"
#include "catia/sim/sim_texts.h"
#include "catia/sim/sim_view.h"
#include "catia/sim/sim_views.h"
#include "catia/sim/sim_vis_properties.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace polozkar::catia {
namespace {

using namespace sim;

// The declarations of every simulated class's members; a member declared otherwise than the
// class answers it throws.
template <typename... Classes> std::set<const MemberContract*> declaredBySimulatedClasses() {
    std::set<const MemberContract*> rows;
    (rows.insert(Classes::declarations().begin(), Classes::declarations().end()), ...);
    return rows;
}

TEST(AutomationDeclarations, TheSimulatedSessionAnswersExactlyTheDeclaredMembers) {
    std::set<const MemberContract*> answered;
    ASSERT_NO_THROW((answered = declaredBySimulatedClasses<
                         SimApplication, SimDocument, SimDrawingRoot, SimProduct, SimProducts,
                         SimSelectedElement, SimSelection, SimSheet, SimSheets, SimTable, SimTables,
                         SimTextObject, SimTexts, SimView, SimViews, SimVisProperties>()));
    for (const MemberContract& row : automationContract())
        EXPECT_TRUE(answered.count(&row))
            << row.objectType << "." << row.member << " is declared but not answered";
}

TEST(AutomationDeclarations, EveryRowNamesItsPublicSource) {
    for (const MemberContract& row : automationContract())
        EXPECT_EQ(std::string(row.source).rfind("CAA V5 Visual Basic help, ", 0), 0u)
            << row.objectType << "." << row.member;
}

TEST(AutomationDeclarations, DocumentedFormsAndRanges) {
    const MemberContract* isDetail = findMember("DrawingSheet", "isdetail", false);
    ASSERT_NE(isDetail, nullptr);
    EXPECT_EQ(isDetail->form, MemberForm::Method);
    EXPECT_EQ(isDetail->result, ArgType::Boolean);
    const MemberContract* anchor = findMember("DrawingTable", "AnchorPoint", true);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->parameters.at(0).min, 0);
    EXPECT_EQ(anchor->parameters.at(0).max, 8);
    const MemberContract* width = findMember("VisPropertySet", "GetRealWidth", false);
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->parameters.at(0).byRef);
    EXPECT_EQ(width->parameters.at(0).type, ArgType::Long);
    EXPECT_EQ(findMember("DrawingTable", "NumberOfRows", true), nullptr); // read-only
}

} // namespace
} // namespace polozkar::catia
