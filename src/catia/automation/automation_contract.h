#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace polozkar::catia {

// How a member is declared in the automation interface's type library.
enum class MemberForm {
    Method,      // Sub or Func: reached with DISPATCH_METHOD
    Property,    // a property read: reached with DISPATCH_PROPERTYGET
    PropertyPut, // a property write: DISPATCH_PROPERTYPUT with the named put argument
};

// The declared type of an argument or a result.
enum class ArgType {
    None,        // no result (a Sub, a put)
    Long,        // a 32-bit whole number
    Double,      // a double
    Text,        // CATBSTR
    Boolean,     // a Boolean
    Variant,     // CATVariant: an index or a name, passed on as it is
    Object,      // an automation object
    ObjectArray, // CATSafeArrayVariant of objects
};

// One argument as declared: its type, whether the callee writes it back (the caller's variable
// must then hold that type), and the documented range of a whole number.
struct Parameter {
    ArgType type;
    bool byRef = false;
    std::optional<long> min = std::nullopt;
    std::optional<long> max = std::nullopt;
    // A double that must be a finite number (coordinates and sizes).
    bool finite = false;
};

// One member of one object type, with where its declaration is published.
struct MemberContract {
    std::string_view objectType;
    std::string_view member;
    MemberForm form;
    std::vector<Parameter> parameters; // a put's one parameter is the new value
    ArgType result;
    std::string_view source;
};

// Every member the program calls (and the simulated session answers), one row each.
const std::vector<MemberContract>& automationContract();

// The row of objectType's member reached as a read (form Method or Property) or as a write
// (PropertyPut), the member's letter case ignored; null when there is none.
const MemberContract* findMember(std::string_view objectType, std::string_view member, bool put);

} // namespace polozkar::catia
