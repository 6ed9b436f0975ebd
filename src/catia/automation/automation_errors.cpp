#include "catia/automation/automation_errors.h"

#include "core/error.h"
#include "core/text_util.h"

#include <string>

namespace polozkar::catia {

void throwNoSuchMember(std::string_view typeName, std::string_view member) {
    std::string text = "Objekt nepodporuje vlastnost nebo metodu ";
    if (!typeName.empty())
        text.append(typeName).append(".");
    text.append(member);
    throw Error(errc::ObjectNoSuchMember, text);
}

void throwObjectNotSet(std::string_view member) {
    throw Error(errc::ObjectNotSet,
                "Objektova promenna neni nastavena (volani " + std::string(member) + ")");
}

void throwTypeMismatch(std::string_view what) {
    throw Error(errc::TypeMismatch, "Nesouhlasi typ: " + std::string(what));
}

void throwCannotCreate(std::string_view progId, std::string_view why) {
    std::string text = "ActiveX komponenta nemuze vytvorit objekt " + std::string(progId);
    if (!why.empty())
        text.append(" (").append(why).append(")");
    throw Error(errc::CannotCreateObject, text);
}

bool isCatiaProgId(std::string_view progId) {
    return memberIs(progId, "Catia.application");
}

bool memberIs(std::string_view member, std::string_view name) {
    return equalsNoCase(member, name);
}

} // namespace polozkar::catia
