#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace polozkar::catia::com {

// The member ids a server gave for each automation type declared by the facade: a server whose
// interfaces come from a type library gives every object of a type the same ids, so one lookup
// serves them all. Member names ignore letter case, as COM does. Used on the backend's thread
// only.
class TypeMemberIds {
public:
    std::optional<long> find(std::string_view type, std::string_view member) const;
    void remember(std::string_view type, std::string_view member, long id);

private:
    static std::string keyOf(std::string_view type, std::string_view member);

    std::unordered_map<std::string, long> m_ids;
};

} // namespace polozkar::catia::com
