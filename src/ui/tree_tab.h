#pragma once

#include "catia/commands/tree_loading.h"
#include "ui/tab_context.h"

#include <QObject>
#include <string_view>

class QPushButton;
class QTreeView;

namespace polozkar::catia {
class AutomationBackend;
}

namespace polozkar::ui {

class CatiaHost;
class ExactTextEdit;
class SummaryModel;
class TreeModel;
class TreeTextBuffer;

// "Načtení stromu": the tree of nodes (TreeView1), the summary (ListView2), the walk of the
// product structure (Command3) and the parts-list building (Command4). It also keeps the tree
// text (Text1, outside the client area) the tree is built from; the walk writes it through
// `treeText`, which shows it here.
class TreeTab : public QObject {
    Q_OBJECT
public:
    TreeTab(QWidget* page, const TabContext& context, CatiaHost& host, TreeTextBuffer& treeText,
            catia::AutomationBackend& catia);

    const TreeModel& tree() const { return *m_tree; }

    // How Command3 walks the product structure.
    void setWalkMode(catia::WalkMode mode) { m_walkMode = mode; }

    QString treeText() const;
    void setTreeText(const QString& text);

    // "naplneni tree": the tree from Text1; an error in the text shows as the status text.
    void showTreeFromText();
    // The tree from text, expanded and scrolled to its top; on an error in the text the nodes
    // read so far stay, and the error is thrown or shown as the status text.
    void rebuildTree(std::string_view text, bool throwOnError);

private:
    void loadProductTree(); // Command3
    void fillPartsList();   // Command4

    TabContext m_context;
    CatiaHost& m_host;
    TreeTextBuffer& m_walkText;
    catia::AutomationBackend& m_catia;
    catia::WalkMode m_walkMode = catia::WalkMode::ByReference;
    TreeModel* m_tree = nullptr;
    SummaryModel* m_summary = nullptr;
    ExactTextEdit* m_Text1 = nullptr;
    QTreeView* m_TreeView1 = nullptr;
    QTreeView* m_ListView2 = nullptr;
    QPushButton* m_Command3 = nullptr;
    QPushButton* m_Command4 = nullptr;
};

} // namespace polozkar::ui
