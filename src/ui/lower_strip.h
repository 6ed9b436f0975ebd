#pragma once

#include "ui/tab_context.h"

#include <QObject>

class QPushButton;

namespace polozkar::ui {

class TreeTab;

// The lower button strip under the status bar: the user does not see it, other controls run
// its buttons (the popup menu of the grid runs Command7, Command6 and Command16).
class LowerStrip : public QObject {
    Q_OBJECT
public:
    LowerStrip(const TabContext& context, TreeTab& tree);

    QPushButton* Command6() const { return m_Command6; }
    QPushButton* Command7() const { return m_Command7; }
    QPushButton* Command16() const { return m_Command16; }

private:
    void generateRows(); // Command1
    void testSort();     // Command2

    TabContext m_context;
    TreeTab& m_tree;
    QPushButton* m_Command6 = nullptr;
    QPushButton* m_Command7 = nullptr;
    QPushButton* m_Command16 = nullptr;
};

} // namespace polozkar::ui
