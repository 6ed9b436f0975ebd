#include "catia/automation/com/type_member_ids.h"

#include <cctype>

namespace polozkar::catia::com {

std::string TypeMemberIds::keyOf(std::string_view type, std::string_view member) {
    std::string key;
    key.reserve(type.size() + 1 + member.size());
    key.append(type);
    key.push_back('.');
    for (char c : member)
        key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return key;
}

std::optional<long> TypeMemberIds::find(std::string_view type, std::string_view member) const {
    if (auto found = m_ids.find(keyOf(type, member)); found != m_ids.end())
        return found->second;
    return std::nullopt;
}

void TypeMemberIds::remember(std::string_view type, std::string_view member, long id) {
    m_ids.insert_or_assign(keyOf(type, member), id);
}

} // namespace polozkar::catia::com
