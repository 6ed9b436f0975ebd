#pragma once

#include "catia/commands/tree_loading.h"
#include "ui/tab_context.h"

#include <QObject>
#include <memory>
#include <string_view>

class QMenu;
class QPushButton;
class QTreeView;

namespace polozkar {
class ComparisonLines;
}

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
    QTreeView* TreeView1() const { return m_TreeView1; }

    // How Command3 walks the product structure.
    void setWalkMode(catia::WalkMode mode) { m_walkMode = mode; }

    QString treeText() const;
    void setTreeText(const QString& text);

    // "naplneni tree": the tree from Text1; an error in the text shows as the status text.
    void showTreeFromText();
    // The tree from text, expanded and scrolled to its top; on an error in the text the nodes
    // read so far stay, and the error is thrown or shown as the status text.
    void rebuildTree(std::string_view text, bool throwOnError);

    // Command36 "Aktualizovat list ze stromu": the list built as Command4 builds it, keeping
    // the material, size, note and tick of every part of the same name; one step of the grid's
    // history.
    void rebuildPartsList();

signals:
    // The rebuild replaced the grid: the earlier list against the new one.
    void partsListRebuilt(std::shared_ptr<const ComparisonLines> lines);
    // "Ukázat v seznamu" in the tree's popup menu, on that node.
    void showInListChosen(int node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadProductTree(); // Command3
    void fillPartsList();   // Command4
    void buildMenu();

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
    QPushButton* m_Command36 = nullptr;
    QMenu* m_Strom = nullptr; // the tree's popup menu
    int m_menuNode = -1;      // the node the popup menu was opened on
};

} // namespace polozkar::ui
