#include "core/parts_comparison.h"

#include "core/number_text.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace polozkar {

namespace {

constexpr std::size_t kUnpaired = std::numeric_limits<std::size_t>::max();

// Pairs every row of `now` still unpaired with the first unpaired row of `before` that has
// the same key; a row without a key pairs nothing. The rows of one key are chained in their
// order through `next`, so the map holds one entry per key and no lists.
template <class KeyOf>
void pairBy(const PartsList& before, const PartsList& now, std::vector<std::size_t>& pairOfNow,
            std::vector<bool>& pairedBefore, KeyOf keyOf) {
    using Key = typename std::invoke_result_t<KeyOf, const PartsRow&>::value_type;
    struct Chain {
        std::size_t first; // the next row to pair, kUnpaired when none is left
        std::size_t last;
    };
    std::unordered_map<Key, Chain> chains;
    chains.reserve(
        static_cast<std::size_t>(std::count(pairedBefore.begin(), pairedBefore.end(), false)));
    std::vector<std::size_t> next;
    for (std::size_t b = 0; b < before.size(); ++b) {
        if (pairedBefore[b])
            continue;
        std::optional<Key> key = keyOf(before[b]);
        if (!key)
            continue;
        if (next.empty())
            next.assign(before.size(), kUnpaired);
        auto [chain, added] = chains.try_emplace(std::move(*key), Chain{b, b});
        if (!added) {
            next[chain->second.last] = b;
            chain->second.last = b;
        }
    }
    if (chains.empty())
        return;
    for (std::size_t n = 0; n < now.size(); ++n) {
        if (pairOfNow[n] != kUnpaired)
            continue;
        const std::optional<Key> key = keyOf(now[n]);
        if (!key)
            continue;
        auto found = chains.find(*key);
        if (found == chains.end() || found->second.first == kUnpaired)
            continue;
        const std::size_t b = found->second.first;
        found->second.first = next[b];
        pairOfNow[n] = b;
        pairedBefore[b] = true;
    }
}

// Every name pairs, the empty one too; the key is a view of the row's own name.
std::optional<std::string_view> nameKey(const PartsRow& row) {
    return std::string_view(row.name());
}

std::optional<std::string> positionKey(const PartsRow& row) {
    const std::string& text = row.cells[ColPosition];
    if (text.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    if (std::optional<double> number = readNumberText(text))
        return "#" + shortestNumberText(*number);
    return "$" + text;
}

bool samePosition(const PartsRow& before, const PartsRow& now) {
    return before.cells[ColPosition] == now.cells[ColPosition] ||
           positionKey(before) == positionKey(now);
}

// Rows paired by name have the same name, so only a pair by position can differ in it; a
// position differs as a number, so 7 read back from a drawing is still 0007.
ColumnSet differingCells(const PartsRow& before, const PartsRow& now) {
    ColumnSet differ;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (c == ColPosition ? !samePosition(before, now) : before.cells[i] != now.cells[i])
            differ.set(i);
    }
    return differ;
}

} // namespace

PartsComparison compareParts(const PartsList& before, const PartsList& now) {
    std::vector<std::size_t> pairOfNow(now.size(), kUnpaired);
    std::vector<bool> pairedBefore(before.size(), false);
    // Where both lists start with the same names, pairing each name in its order pairs row i
    // with row i: no look-up needed for a list whose rows kept their places.
    for (std::size_t i = 0;
         i < before.size() && i < now.size() && before[i].name() == now[i].name(); ++i) {
        pairOfNow[i] = i;
        pairedBefore[i] = true;
    }
    pairBy(before, now, pairOfNow, pairedBefore, nameKey);
    pairBy(before, now, pairOfNow, pairedBefore, positionKey);

    PartsComparison out;
    for (std::size_t n = 0; n < now.size(); ++n) {
        const std::size_t b = pairOfNow[n];
        if (b == kUnpaired) {
            out.added.push_back(n);
            continue;
        }
        ColumnSet differ = differingCells(before[b], now[n]);
        if (differ.any())
            out.changed.push_back({b, n, differ});
    }
    for (std::size_t b = 0; b < before.size(); ++b)
        if (!pairedBefore[b])
            out.removed.push_back(b);
    return out;
}

} // namespace polozkar
