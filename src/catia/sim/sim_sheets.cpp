/*
 * Serves a drawing's sheet collection: the active sheet, lookup by name and adding a sheet. The
 * sheets live in the owning document; this class keeps only a name index over them. A lookup first
 * brings the index up to date, then confirms the hit against the sheet's present name before
 * returning it.
 */
#include "catia/sim/sim_sheets.h"

#include "catia/sim/sim_context.h"
#include "core/error.h"

#include <algorithm>

namespace polozkar::catia::sim {

const MemberTable<SimSheets>& SimSheets::members() {
    using Self = SimSheets;
    static const MemberTable<Self> table = withCollectionMembers({
        {"ActiveSheet", MemberKind::Get, 0,
         [](Self& s, const Call&) -> Value {
             if (!s.owner().activeSheet)
                 throw Error(errc::AutomationFailed,
                             "ActiveSheet: vykres \"" + s.owner().name + "\" nema aktivni list");
             return handle(s.owner().activeSheet);
         }},
    });
    return table;
}

const SimSheets::NameIndex& SimSheets::nameIndex() {
    const auto& sheets = items();
    // The count is compared as well, so a list that grew or shrank while the change counter stood
    // still also forces a rebuild.
    if (m_names.made && m_names.changes == context().changes && m_names.count == sheets.size())
        return m_names;
    m_names.first.clear();
    // emplace leaves an existing key alone, so of two sheets with the same name the earlier one is
    // found.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        m_names.first.emplace(sheets[i]->name, i);
    m_names.changes = context().changes;
    m_names.count = sheets.size();
    m_names.made = true;
    return m_names;
}

Value SimSheets::itemNamed(const Call& call, const std::string& name) {
    const NameIndex& index = nameIndex();
    auto found = index.first.find(name);
    // A sheet renamed without a call (by the session's own code) is still found, by a scan.
    if (found != index.first.end() && items()[found->second]->name == name)
        return handle(items()[found->second]);
    for (const auto& sheet : items())
        if (sheet->name == name)
            return handle(sheet);
    throw Error(errc::InvalidArgument,
                std::string(call.member) + ": list \"" + name + "\" ve vykresu neni");
}

Value SimSheets::add(const Call& call) {
    auto sheet = SimSheet::makeNew(context(), textArg(call.member, call.args[0]));
    // A new sheet is a drawing sheet: it lands before the detail sheets, as in CATIA.
    auto& sheets = items();
    auto firstDetail =
        std::find_if(sheets.begin(), sheets.end(), [](const auto& s) { return s->isDetail(); });
    // With sheets A, B and detail sheet D the new one goes to index 2, giving A, B, new, D.
    // Without detail sheets find_if returns end() and it is appended. The active sheet does not
    // change.
    sheets.insert(firstDetail, sheet);
    return handle(sheet);
}

} // namespace polozkar::catia::sim
