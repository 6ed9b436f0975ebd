#include "catia/automation/automation_contract.h"

#include <cctype>
#include <tuple>

namespace polozkar::catia {

namespace {

constexpr std::string_view kApplication = "CAA V5 Visual Basic help, Application object";
constexpr std::string_view kRefreshDisplay =
    "CAA V5 Visual Basic help, Application object (RefreshDisplay As boolean: whether CATIA "
    "updates its display after each call of a script)";
constexpr std::string_view kAnyObject = "CAA V5 Visual Basic help, AnyObject object";
constexpr std::string_view kDocument = "CAA V5 Visual Basic help, Document object";
constexpr std::string_view kProductDocument = "CAA V5 Visual Basic help, ProductDocument object";
constexpr std::string_view kDrawingDocument = "CAA V5 Visual Basic help, DrawingDocument object";
constexpr std::string_view kCollection = "CAA V5 Visual Basic help, Collection object";
constexpr std::string_view kProduct = "CAA V5 Visual Basic help, Product object";
constexpr std::string_view kProducts = "CAA V5 Visual Basic help, Products collection";
constexpr std::string_view kSelection = "CAA V5 Visual Basic help, Selection object";
constexpr std::string_view kSelectedElement = "CAA V5 Visual Basic help, SelectedElement object";
constexpr std::string_view kDrawingRoot = "CAA V5 Visual Basic help, DrawingRoot object";
constexpr std::string_view kSheets = "CAA V5 Visual Basic help, DrawingSheets collection";
constexpr std::string_view kSheet = "CAA V5 Visual Basic help, DrawingSheet object";
constexpr std::string_view kViews = "CAA V5 Visual Basic help, DrawingViews collection";
constexpr std::string_view kView = "CAA V5 Visual Basic help, DrawingView object";
constexpr std::string_view kTables = "CAA V5 Visual Basic help, DrawingTables collection";
constexpr std::string_view kTable = "CAA V5 Visual Basic help, DrawingTable object";
constexpr std::string_view kAnchor =
    "CAA V5 Visual Basic help, DrawingTable object (AnchorPoint As CatTablePosition) and "
    "CatTablePosition enumeration (CatTableTopLeft 0 to CatTableBottomRight 8)";
constexpr std::string_view kComputeMode =
    "CAA V5 Visual Basic help, DrawingTable object (ComputeMode As CatTableComputeMode) and "
    "CatTableComputeMode enumeration (CatTableComputeOFF 0, CatTableComputeON 1)";
constexpr std::string_view kTexts = "CAA V5 Visual Basic help, DrawingTexts collection";
constexpr std::string_view kTextSource = "CAA V5 Visual Basic help, DrawingText object";
constexpr std::string_view kVisProperties =
    "CAA V5 Visual Basic help, VisPropertySet object (widths are long; its script examples seed "
    "the variable with CLng(0))";

const Parameter kLong{ArgType::Long};
const Parameter kDouble{ArgType::Double, false, std::nullopt, std::nullopt, true};
const Parameter kText{ArgType::Text};
const Parameter kVariant{ArgType::Variant};
const Parameter kObject{ArgType::Object};

using F = MemberForm;
using A = ArgType;

std::vector<MemberContract> collection(std::string_view type, std::string_view source, A item) {
    return {{type, "Count", F::Property, {}, A::Long, kCollection},
            {type, "Item", F::Method, {kVariant}, item, source}};
}

std::vector<MemberContract> makeContract() {
    std::vector<MemberContract> rows{
        {"Application", "ActiveDocument", F::Property, {}, A::Object, kApplication},
        {"Application", "RefreshDisplay", F::Property, {}, A::Boolean, kRefreshDisplay},
        {"Application",
         "RefreshDisplay",
         F::PropertyPut,
         {Parameter{A::Boolean}},
         A::None,
         kRefreshDisplay},

        {"Document", "Name", F::Property, {}, A::Text, kAnyObject},
        {"Document", "FullName", F::Property, {}, A::Text, kDocument},
        {"Document", "Selection", F::Property, {}, A::Object, kDocument},
        {"Document", "Product", F::Property, {}, A::Object, kProductDocument},
        {"Document", "Sheets", F::Property, {}, A::Object, kDrawingDocument},
        {"Document", "DrawingRoot", F::Property, {}, A::Object, kDrawingDocument},

        {"Product", "PartNumber", F::Property, {}, A::Text, kProduct},
        {"Product", "Products", F::Property, {}, A::Object, kProduct},
        {"Product", "ReferenceProduct", F::Property, {}, A::Object, kProduct},
        {"Product", "Parent", F::Property, {}, A::Object, kAnyObject},

        {"Selection", "Add", F::Method, {kObject}, A::None, kSelection},
        {"Selection", "Clear", F::Method, {}, A::None, kSelection},
        {"Selection", "VisProperties", F::Property, {}, A::Object, kSelection},

        {"SelectedElement", "Type", F::Property, {}, A::Text, kSelectedElement},
        {"SelectedElement", "Value", F::Property, {}, A::Object, kSelectedElement},

        {"DrawingRoot",
         "reorder_Sheets",
         F::Method,
         {Parameter{A::ObjectArray}},
         A::None,
         kDrawingRoot},

        {"DrawingSheets", "ActiveSheet", F::Property, {}, A::Object, kSheets},
        {"DrawingSheets", "Add", F::Method, {kText}, A::Object, kSheets},

        {"DrawingSheet", "Name", F::Property, {}, A::Text, kAnyObject},
        {"DrawingSheet", "Name", F::PropertyPut, {kText}, A::None, kAnyObject},
        {"DrawingSheet", "IsDetail", F::Method, {}, A::Boolean, kSheet},
        {"DrawingSheet", "Views", F::Property, {}, A::Object, kSheet},

        {"DrawingViews", "ActiveView", F::Property, {}, A::Object, kViews},

        {"DrawingView", "Name", F::Property, {}, A::Text, kAnyObject},
        {"DrawingView", "Name", F::PropertyPut, {kText}, A::None, kAnyObject},
        {"DrawingView", "Tables", F::Property, {}, A::Object, kView},
        {"DrawingView", "Texts", F::Property, {}, A::Object, kView},

        {"DrawingTables",
         "Add",
         F::Method,
         {kDouble, kDouble, kLong, kLong, kDouble, kDouble},
         A::Object,
         kTables},

        {"DrawingTable", "AnchorPoint", F::Property, {}, A::Long, kAnchor},
        {"DrawingTable",
         "AnchorPoint",
         F::PropertyPut,
         {Parameter{A::Long, false, 0, 8}},
         A::None,
         kAnchor},
        {"DrawingTable", "ComputeMode", F::Property, {}, A::Long, kComputeMode},
        {"DrawingTable",
         "ComputeMode",
         F::PropertyPut,
         {Parameter{A::Long, false, 0, 1}},
         A::None,
         kComputeMode},
        {"DrawingTable", "X", F::Property, {}, A::Double, kTable},
        {"DrawingTable", "X", F::PropertyPut, {kDouble}, A::None, kTable},
        {"DrawingTable", "Y", F::Property, {}, A::Double, kTable},
        {"DrawingTable", "Y", F::PropertyPut, {kDouble}, A::None, kTable},
        {"DrawingTable", "NumberOfRows", F::Property, {}, A::Long, kTable},
        {"DrawingTable", "NumberOfColumns", F::Property, {}, A::Long, kTable},
        {"DrawingTable", "GetCellString", F::Method, {kLong, kLong}, A::Text, kTable},
        {"DrawingTable", "SetCellString", F::Method, {kLong, kLong, kText}, A::None, kTable},
        {"DrawingTable", "GetCellObject", F::Method, {kLong, kLong}, A::Object, kTable},
        {"DrawingTable", "GetColumnSize", F::Method, {kLong}, A::Double, kTable},
        {"DrawingTable", "SetColumnSize", F::Method, {kLong, kDouble}, A::None, kTable},
        {"DrawingTable", "GetRowSize", F::Method, {kLong}, A::Double, kTable},
        {"DrawingTable", "SetRowSize", F::Method, {kLong, kDouble}, A::None, kTable},

        {"DrawingTexts", "Add", F::Method, {kText, kDouble, kDouble}, A::Object, kTexts},

        {"DrawingText", "Text", F::Property, {}, A::Text, kTextSource},
        {"DrawingText", "Text", F::PropertyPut, {kText}, A::None, kTextSource},
        {"DrawingText", "X", F::Property, {}, A::Double, kTextSource},
        {"DrawingText", "X", F::PropertyPut, {kDouble}, A::None, kTextSource},
        {"DrawingText", "Y", F::Property, {}, A::Double, kTextSource},
        {"DrawingText", "Y", F::PropertyPut, {kDouble}, A::None, kTextSource},
        {"DrawingText", "GetFontName", F::Method, {kLong, kLong}, A::Text, kTextSource},
        {"DrawingText", "GetFontSize", F::Method, {kLong, kLong}, A::Double, kTextSource},
        {"DrawingText", "SetFontName", F::Method, {kLong, kLong, kText}, A::None, kTextSource},
        {"DrawingText", "SetFontSize", F::Method, {kLong, kLong, kDouble}, A::None, kTextSource},

        {"VisPropertySet",
         "GetRealWidth",
         F::Method,
         {Parameter{A::Long, true}},
         A::Long,
         kVisProperties},
        {"VisPropertySet", "SetRealWidth", F::Method, {kLong, kLong}, A::None, kVisProperties},
    };
    for (auto [type, source, item] : {std::tuple{"Products", kProducts, A::Object},
                                      {"Selection", kSelection, A::Object},
                                      {"DrawingSheets", kSheets, A::Object},
                                      {"DrawingViews", kViews, A::Object},
                                      {"DrawingTables", kTables, A::Object},
                                      {"DrawingTexts", kTexts, A::Object}})
        for (MemberContract& row : collection(type, source, item))
            rows.push_back(std::move(row));
    return rows;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

const std::vector<MemberContract>& automationContract() {
    static const std::vector<MemberContract> rows = makeContract();
    return rows;
}

const MemberContract* findMember(std::string_view objectType, std::string_view member, bool put) {
    for (const MemberContract& row : automationContract())
        if (row.objectType == objectType && (row.form == MemberForm::PropertyPut) == put &&
            sameName(row.member, member))
            return &row;
    return nullptr;
}

} // namespace polozkar::catia
