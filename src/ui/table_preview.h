#pragma once

#include "core/parts_row.h"
#include "ui/sheet_picture.h"

#include <QWidget>
#include <optional>
#include <string_view>

class QScrollArea;

namespace polozkar::ui {

// The sheet that "Vytvorení" would leave from this parameter text and grid: one table, drawn
// by the same code as the drawing's picture. Nothing goes to CATIA. Throws polozkar::Error as
// the command would end: a parse error, a bad layout value, a value CATIA refuses.
SheetPicture newTablePicture(std::string_view parameterText, const PartsList& grid);

// A picture of a sheet, or in its place a text (an error in the common form, or a note).
// Fitted into the widget, or at a fixed scale with the widget as large as the picture.
class TablePreview : public QWidget {
    Q_OBJECT
public:
    explicit TablePreview(QWidget* parent = nullptr);

    void showPicture(SheetPicture picture);
    void showText(const QString& text, bool isError);
    // Pixels per drawing unit: the widget takes the picture's size. Unset: fitted.
    void setFixedScale(double pixelsPerUnit);

    const std::optional<SheetPicture>& picture() const { return m_picture; }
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

    std::optional<SheetPicture> m_picture;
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

private:
    QScrollArea* m_scroll = nullptr;
    TablePreview* m_preview = nullptr;
};

} // namespace polozkar::ui
