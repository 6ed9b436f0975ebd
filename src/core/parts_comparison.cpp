#include "core/parts_comparison.h"

#include "core/number_text.h"

#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

namespace polozkar {

namespace {

constexpr std::size_t kUnpaired = std::numeric_limits<std::size_t>::max();

// Rows of the earlier table under one key, taken in their order.
struct Queue {
    std::vector<std::size_t> rows;
    std::size_t next = 0;
};

// Pairs every row of `now` still unpaired with the first unpaired row of `before` that has
// the same key; a row whose key is empty pairs nothing.
template <class Key>
void pairBy(const PartsList& before, const PartsList& now, std::vector<std::size_t>& pairOfNow,
            std::vector<bool>& pairedBefore, Key key) {
    std::unordered_map<std::string, Queue> queues;
    queues.reserve(before.size());
    for (std::size_t b = 0; b < before.size(); ++b)
        if (!pairedBefore[b])
            if (std::string k = key(before[b]); !k.empty())
                queues[std::move(k)].rows.push_back(b);
    if (queues.empty())
        return;
    for (std::size_t n = 0; n < now.size(); ++n) {
        if (pairOfNow[n] != kUnpaired)
            continue;
        std::string k = key(now[n]);
        if (k.empty())
            continue;
        auto found = queues.find(k);
        if (found == queues.end() || found->second.next == found->second.rows.size())
            continue;
        const std::size_t b = found->second.rows[found->second.next++];
        pairOfNow[n] = b;
        pairedBefore[b] = true;
    }
}

std::string nameKey(const PartsRow& row) {
    // Every name pairs, the empty one too: "N" keeps it from counting as no key.
    return "N" + row.name();
}

std::string positionKey(const PartsRow& row) {
    const std::string& text = row.cells[ColPosition];
    if (text.find_first_not_of(" \t") == std::string::npos)
        return {};
    if (std::optional<double> number = readNumberText(text))
        return "#" + shortestNumberText(*number);
    return "$" + text;
}

// Rows paired by name have the same name, so only a pair by position can differ in it; a
// position differs as a number, so 7 read back from a drawing is still 0007.
ColumnSet differingCells(const PartsRow& before, const PartsRow& now) {
    ColumnSet differ;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (c == ColPosition ? positionKey(before) != positionKey(now)
                             : before.cells[i] != now.cells[i])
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
