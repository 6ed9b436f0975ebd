#include "catia/sim/sim_texts.h"

namespace polozkar::catia::sim {

const MemberTable<SimTexts>& SimTexts::members() {
    static const MemberTable<SimTexts> table = withCollectionMembers({});
    return table;
}

Value SimTexts::add(const Call& call) {
    auto text = std::make_shared<SimTextObject>(context(), false);
    text->text = textArg(call.member, call.args[0]);
    text->x = coordinateArg(call.member, call.args[1], call.decimalSeparator);
    text->y = coordinateArg(call.member, call.args[2], call.decimalSeparator);
    items().push_back(text);
    return handle(text);
}

} // namespace polozkar::catia::sim
