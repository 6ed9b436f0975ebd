#pragma once

#include "core/parts_row.h"
#include "core/sheet_numbering.h"

#include <cstddef>
#include <string>

namespace polozkar::bench {

// A parts list of n rows as designers fill it: names out of order, a few materials and sizes,
// every fifth row with a sheet of its own, every fourth a note.
inline PartsList sampleGrid(std::size_t n) {
    PartsList rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        PartsRow& r = rows[i];
        r.cells[ColName] = "Part " + std::to_string(100000 + (i * 7919) % n);
        r.cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
        r.cells[ColCount] = std::to_string(1 + i % 12);
        r.cells[ColMaterial] = i % 3 ? "11 373" : "Ocel 11 523.1";
        r.cells[ColSize] = "KR 20x" + std::to_string(i % 200);
        r.cells[ColNote] = i % 4 ? "" : "kalit";
        r.checked = i % 5 == 0;
    }
    renumberSheets(rows);
    return rows;
}

} // namespace polozkar::bench
