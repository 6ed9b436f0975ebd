#pragma once

#include "catia/automation/automation_contract.h"
#include "catia/automation/value.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::catia::sim {

// Checks a call's arguments against the member's declaration, as a dispatch driven by a type
// library does before the member runs: a variable written back must hold the declared type, a
// whole number must fit 32 bits and its documented range, a double must be finite. Everything
// else (what a text may say, an index's range) is the member's own check.
// A text converts to a number under decimalSeparator.
void checkDeclaredArguments(const MemberContract& declared, std::string_view member,
                            std::span<const Value> args, std::string_view decimalSeparator);

// The declaration of each row of a simulated class's member table, in its order. A row that is
// not declared, or declared with another form or argument count, is a fault of the program.
template <typename Table>
std::vector<const MemberContract*> declarationsOf(std::string_view type, const Table& table) {
    std::vector<const MemberContract*> rows;
    for (const auto& m : table) {
        const bool put = m.kind == decltype(m.kind)::Put;
        const MemberContract* row = findMember(type, m.name, put);
        const bool method = m.kind == decltype(m.kind)::Method;
        if (!row || (!put && method != (row->form == MemberForm::Method)) ||
            row->parameters.size() != m.arity)
            throw std::logic_error(std::string(type) + "." + std::string(m.name) +
                                   " does not match its declaration");
        rows.push_back(row);
    }
    return rows;
}

} // namespace polozkar::catia::sim
