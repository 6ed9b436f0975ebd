#include "ui/parts_list_print.h"

#include "core/error.h"
#include "core/print_layout.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace polozkar::ui {

namespace {

constexpr int kWrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;

QFont fontOf(double points, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A font with its metrics on the device.
struct Face {
    Face(const QFont& f, QPaintDevice* device) : font(f), metrics(f, device), exact(f, device) {}

    // The width of TEXT as painted: the painter places glyphs at fractions of a unit, which
    // the whole-unit metrics round away.
    int width(const QString& text) const {
        return static_cast<int>(std::ceil(exact.horizontalAdvance(text))) + 1;
    }
    // The height of TEXT in a cell of WIDTH (padding excluded): one line unless it wraps.
    int height(const QString& text, int within) const {
        if (width(text) <= within)
            return metrics.height();
        return metrics.boundingRect(QRect(0, 0, std::max(within, 1), 1 << 24), kWrap, text)
            .height();
    }

    QFont font;
    QFontMetrics metrics;
    QFontMetricsF exact;
};

} // namespace

PrintedList printedListOf(const QAbstractItemModel& grid, const QString& title,
                          const QString& date) {
    PrintedList list;
    list.title = title;
    list.date = date;
    const int columns = grid.columnCount();
    for (int c = 0; c < columns; ++c)
        list.headers.append(grid.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    list.rows.reserve(static_cast<std::size_t>(grid.rowCount()));
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(grid.index(r, c).data(Qt::DisplayRole).toString());
        list.rows.push_back(std::move(cells));
    }
    return list;
}

void setPrintedPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

std::size_t paintPartsList(QPagedPaintDevice& device, const PrintedList& list) {
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(errc::PathFileAccess, "Na tiskarnu nelze tisknout");
    const double mm = device.logicalDpiX() / 25.4;
    const int pad = static_cast<int>(std::lround(1.5 * mm));  // left and right of a cell's text
    const int vpad = static_cast<int>(std::lround(0.7 * mm)); // above and below it
    const int gap = static_cast<int>(std::lround(3 * mm));    // below the title block
    const Face body(fontOf(9, false), &device);
    const Face header(fontOf(9, true), &device);
    const Face title(fontOf(12, true), &device);
    const int width = device.width();
    const int height = device.height();

    const auto columns = static_cast<std::size_t>(list.headers.size());
    std::vector<int> natural(columns, 0);
    for (std::size_t c = 0; c < columns; ++c) {
        const auto column = static_cast<qsizetype>(c);
        int widest = header.width(list.headers[column]);
        for (const QStringList& row : list.rows)
            widest = std::max(widest, body.width(row.value(column)));
        natural[c] = widest + 2 * pad;
    }
    const std::vector<int> widths = fitColumnWidths(natural, width);
    auto rowHeight = [&](const Face& face, const QStringList& cells) {
        int tallest = face.metrics.height();
        for (std::size_t c = 0; c < columns; ++c)
            tallest = std::max(
                tallest, face.height(cells.value(static_cast<qsizetype>(c)), widths[c] - 2 * pad));
        return tallest + 2 * vpad;
    };
    std::vector<int> heights;
    heights.reserve(list.rows.size());
    for (const QStringList& row : list.rows)
        heights.push_back(rowHeight(body, row));
    const int headerHeight = rowHeight(header, list.headers);
    const int titleLine = title.metrics.height();
    const int dateLine = body.metrics.height();
    const int titleHeight = titleLine + dateLine + gap;
    const std::vector<PageRows> pages = paginate(heights, height - titleHeight - headerHeight);

    const QPen rule(Qt::black, 0.3 * mm);
    const QPen cellLine(QColor(110, 110, 110), 0.15 * mm);
    auto paintRow = [&](const Face& face, const QStringList& cells, int y, int h) {
        painter.setFont(face.font);
        int x = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const QRect cell(x, y, widths[c], h);
            painter.setPen(cellLine);
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(pad, vpad, -pad, -vpad), kWrap,
                             cells.value(static_cast<qsizetype>(c)));
            x += widths[c];
        }
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage())
            throw Error(errc::PathFileAccess, "Dalsi stranu nelze zacit");
        painter.setClipping(false);
        painter.setPen(Qt::black);
        painter.setFont(title.font);
        painter.drawText(QRect(0, 0, width, titleLine), Qt::AlignLeft | Qt::AlignVCenter,
                         list.title);
        painter.setFont(body.font);
        const QString page = QString::fromStdString(pageOfPages(p + 1, pages.size()));
        painter.drawText(QRect(0, 0, width, titleLine), Qt::AlignRight | Qt::AlignVCenter, page);
        painter.drawText(QRect(0, titleLine, width, dateLine), Qt::AlignLeft | Qt::AlignVCenter,
                         list.date);
        const int ruleY = titleLine + dateLine + gap / 3;
        painter.setPen(rule);
        painter.drawLine(0, ruleY, width, ruleY);

        int y = titleHeight;
        painter.fillRect(QRect(0, y, width, headerHeight), QColor(225, 225, 225));
        paintRow(header, list.headers, y, headerHeight);
        y += headerHeight;
        // A row taller than a page is cut at the page's end.
        painter.setClipRect(QRect(0, y, width, height - y));
        for (std::size_t r = pages[p].first; r < pages[p].end; ++r) {
            paintRow(body, list.rows[r], y, heights[r]);
            y += heights[r];
        }
    }
    painter.end();
    return pages.size();
}

} // namespace polozkar::ui
