#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace polozkar::ui {

// The parts list as its printed pages show it: the texts of the grid's cells, without the
// comparison's marks and the own-sheet ticks.
struct PrintedList {
    QString title; // the assembly's name; may be empty
    QString date;  // as printed: "5. 1. 2027"
    QStringList headers;
    std::vector<QStringList> rows;
};

PrintedList printedListOf(const QAbstractItemModel& grid, const QString& title,
                          const QString& date);

// A4 upright with margins of 15 mm: set before a print dialog, which may change it.
void setPrintedPage(QPagedPaintDevice& device);

// Paints LIST onto DEVICE page by page: the title block and the column headers on every page.
// The number of pages; polozkar::Error when the device cannot be painted on.
std::size_t paintPartsList(QPagedPaintDevice& device, const PrintedList& list);

} // namespace polozkar::ui
