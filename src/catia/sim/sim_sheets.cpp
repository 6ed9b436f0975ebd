#include "catia/sim/sim_sheets.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_collection.h"
#include "catia/sim/sim_document.h"
#include "core/error.h"

namespace polozkar::catia::sim {

Value SimSheets::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    auto& sheets = m_document->sheets;
    if (memberIs(member, "ActiveSheet")) {
        expectArgCount(member, args, 0);
        if (!m_document->activeSheet)
            throw Error(errc::AutomationFailed,
                        "ActiveSheet: vykres \"" + m_document->name + "\" nema aktivni list");
        return handle(m_document->activeSheet);
    }
    // A text is a sheet name, as in the automation interface; a number is a position.
    if (memberIs(member, "Item") && args.size() == 1 && args[0].isText()) {
        std::string wanted = args[0].toText();
        for (const auto& sheet : sheets)
            if (sheet->name == wanted)
                return handle(sheet);
        throw Error(errc::InvalidArgument,
                    std::string(member) + ": list \"" + wanted + "\" ve vykresu neni");
    }
    if (std::optional<Value> v = countOrItem(member, args, sheets, "list"))
        return *v;
    if (memberIs(member, "Add")) {
        expectArgCount(member, args, 1);
        auto sheet = SimSheet::makeNew(state(), textArg(member, args[0]));
        sheets.push_back(sheet);
        return handle(sheet);
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
