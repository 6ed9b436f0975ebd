#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

// What a simulated session shows in its own window, copied out of it: the documents, the
// drawings' sheets with their views, tables and texts, and each document's selection. Texts in
// UTF-8, sizes and places in drawing units, positions from 1 as the session file counts them
// (0 for none). Later calls do not change a snapshot taken before them.
struct SessionSnapshot {
    struct Cell {
        std::string text;
        double fontSize = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Table {
        double x = 0, y = 0;
        long long anchorPoint = 0; // a CatTablePosition
        long long lineWidth = 0;   // an index of the thickness table
        std::vector<double> rowSizes, columnSizes;
        std::vector<Cell> cells; // row by row from the top, rowSizes x columnSizes of them
        bool operator==(const Table&) const = default;
    };
    struct Text {
        std::string text;
        double x = 0, y = 0, fontSize = 0;
        bool operator==(const Text&) const = default;
    };
    struct View {
        std::string name;
        std::vector<Table> tables;
        std::vector<Text> texts;
        bool operator==(const View&) const = default;
    };
    struct Sheet {
        std::string name;
        std::vector<View> views;
        bool operator==(const Sheet&) const = default;
    };
    // An entry of a selection: 0 for a level it does not reach (a sheet has no view).
    struct Selected {
        std::size_t sheet = 0, view = 0, table = 0, text = 0;
        bool operator==(const Selected&) const = default;
    };
    struct Document {
        std::string name;
        bool drawing = false;
        std::vector<Sheet> sheets;
        std::size_t activeSheet = 0;
        std::vector<Selected> selection;
        bool operator==(const Document&) const = default;
    };

    std::vector<Document> documents; // the open ones, in the session's order
    std::size_t activeDocument = 0;
    bool operator==(const SessionSnapshot&) const = default;
};

} // namespace polozkar::catia::sim
