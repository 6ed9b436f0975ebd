#pragma once

#include "ui/tab_context.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace polozkar::catia {
class AutomationBackend;
}

namespace polozkar::ui {

class CatiaHost;
class ExactTextEdit;
class TablePreview;
class TablePreviewWindow;

// "Export tabulky": the table parameter text (Text2), its default (Text4) and the commands
// that write the parts list into a drawing table; beside them a preview of the table that
// "Vytvorení" would write, kept up to date as the text and the grid change.
class ExportTab : public QObject {
    Q_OBJECT
public:
    ExportTab(QWidget* page, const TabContext& context, CatiaHost& host,
              catia::AutomationBackend& catia);

    // Text2, kept in the setting "export" between runs.
    QString parameterText() const;
    void setParameterText(const QString& text);

    TablePreview& preview() { return *m_preview; }
    // How long the preview waits after the last change before it draws anew.
    static constexpr int kPreviewDelayMs = 250;

private:
    void createPartsTable(); // Command11
    void fillPartsTable();   // Command30
    void previewLater();
    void updatePreview();
    void openPreviewWindow();

    TabContext m_context;
    CatiaHost& m_host;
    catia::AutomationBackend& m_catia;
    ExactTextEdit* m_Text2 = nullptr;
    ExactTextEdit* m_Text4 = nullptr;
    QPushButton* m_Command11 = nullptr;
    QPushButton* m_Command19 = nullptr;
    QPushButton* m_Command30 = nullptr;
    TablePreview* m_preview = nullptr;
    QLabel* m_previewNote = nullptr; // under the text fields: what the preview warns of
    QPointer<TablePreviewWindow> m_previewWindow;
    QTimer m_previewTimer;
    bool m_previewStale = true;
};

} // namespace polozkar::ui
