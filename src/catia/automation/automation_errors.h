#pragma once

#include <string_view>

namespace polozkar::catia {

// The errors every backend raises the same way, with Czech descriptions naming the member.

// 438: the object has no such member (or not for this kind of access).
[[noreturn]] void throwNoSuchMember(std::string_view typeName, std::string_view member);

// 91: a member used on a Nothing handle.
[[noreturn]] void throwObjectNotSet(std::string_view member);

// 13: a value that cannot serve as what was asked of it.
[[noreturn]] void throwTypeMismatch(std::string_view what);

// 429: the automation class cannot be created.
[[noreturn]] void throwCannotCreate(std::string_view progId, std::string_view why);

// Whether an automation class name is the CATIA application's ("Catia.application", any case).
bool isCatiaProgId(std::string_view progId);

// Member names compare as automation does: letter case ignored.
bool memberIs(std::string_view member, std::string_view name);

} // namespace polozkar::catia
