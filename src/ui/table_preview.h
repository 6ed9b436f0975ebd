#pragma once

#include "core/parts_row.h"
#include "ui/sheet_picture.h"

#include <QWidget>
#include <optional>
#include <string_view>

class QLabel;
class QScrollArea;

namespace polozkar::ui {

// The free rows a preview builds at most: the rest are counted, not built.
inline constexpr long long kPreviewFreeRows = 50;

// The sheet that "Vytvorení" would leave from this parameter text and grid: one table, drawn
// by the same code as the drawing's picture, with at most kPreviewFreeRows free rows (the
// free rows left out go to hiddenFreeRows). Nothing goes to CATIA. Throws polozkar::Error as
// the command would end: a parse error, a bad layout value, a value CATIA refuses.
SheetPicture newTablePicture(std::string_view parameterText, const PartsList& grid,
                             long long* hiddenFreeRows = nullptr);

// The line under the preview: how many cells the text runs over and the first of them, the
// free rows the picture leaves out. Empty when there is nothing to say.
QString previewNote(const SheetPicture::Table& table, const std::vector<CellPlace>& overruns,
                    long long hiddenFreeRows);

// A picture of a sheet, or in its place a text (an error in the common form, or a note).
// Fitted into the widget, or at a fixed scale with the widget as large as the picture.
class TablePreview : public QWidget {
    Q_OBJECT
public:
    explicit TablePreview(QWidget* parent = nullptr);

    // The marked cells get a red frame (overrunningCells).
    void showPicture(SheetPicture picture, std::vector<CellPlace> marked = {});
    void showText(const QString& text, bool isError);
    // Pixels per drawing unit: the widget takes the picture's size. Unset: fitted.
    void setFixedScale(double pixelsPerUnit);

    const std::optional<SheetPicture>& picture() const { return m_picture; }
    const std::vector<CellPlace>& marked() const { return m_marked; }
    const QString& text() const { return m_text; }
    bool showsError() const { return m_isError; }

signals:
    void clicked();
    void shown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PictureFrame frame() const;
    void sizeToPicture();

    void setTip(const QString& text);

    std::optional<SheetPicture> m_picture;
    std::vector<CellPlace> m_marked;
    QString m_text;
    bool m_isError = false;
    std::optional<double> m_fixedScale;
};

// "Nahled tabulky": the same preview at the drawing's size, scrolled.
class TablePreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit TablePreviewWindow(QWidget* parent);
    TablePreview& preview() { return *m_preview; }
    // The line above the picture (previewNote); hidden when empty.
    void setNote(const QString& note);

private:
    QLabel* m_note = nullptr;
    QScrollArea* m_scroll = nullptr;
    TablePreview* m_preview = nullptr;
};

} // namespace polozkar::ui
