// Creates the controls of the main window at their places (left, top, width, height in twips).
// Controls on a tab page are placed 360 twips higher than on the tab control, because the page
// begins below the row of tab headers.
#include "core/parameter_text.h"
#include "ui/exact_text_edit.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <string>

namespace polozkar::ui {

namespace {

// Names a control, sets its geometry relative to its parent and returns it with its own type, so
// that creating, placing and storing fit in one expression. The measures are in twips and go
// through tw one by one.
template <class W>
W* place(W* w, const char* name, int x, int y, int width, int height,
         const std::function<int(int)>& tw) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(tw(x), tw(y), tw(width), tw(height));
    return w;
}

} // namespace

// An inch has 1440 twips, so 375 twips give 25 pixels at 96 dpi and 31 at 120 dpi, where 31.25 is
// rounded. Without a screen, 96 dpi is assumed.
int Form1::tw(int twips) const {
    // 15 twips are one pixel at 96 dpi.
    qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

// Builds the window from the tab control outwards and stores the controls in m_c. The tab
// control's 6375 twips and the status bar's 375 add up to the window height of 6750.
void Form1::buildControls() {
    auto t = [this](int v) { return tw(v); };
    setFixedSize(tw(9495), tw(6750));

    m_c.SSTab1 = place(new QTabWidget(this), "SSTab1", 0, 0, 9495, 6375, t);
    const char* captions[] = {"Načtení stromu", "Editace tabulky", "Export tabulky",
                              "Import tabulky", "Sheet"};
    // The pages start without a parent; addTab hands them to the tab control, which then owns
    // them.
    QWidget* pages[5];
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromUtf8(captions[i]));
        m_c.SSTab1->addTab(pages[i], QString::fromUtf8(captions[i]));
    }
    buildTreeTab(pages[0]);
    buildGridTab(pages[1]);
    buildExportTab(pages[2]);
    buildImportTab(pages[3]);
    buildSheetTab(pages[4]);

    m_c.StatusBar1 = place(new QStatusBar(this), "StatusBar1", 0, 6375, 9495, 375, t);
    // The window has a fixed size, so a grip for resizing would have no use.
    m_c.StatusBar1->setSizeGripEnabled(false);
    // The upper buttons of the lower strip reach behind the bar, so it fills its own background to
    // cover them.
    m_c.StatusBar1->setAutoFillBackground(true);
    m_c.panel1 = new QLabel(m_c.StatusBar1);
    m_c.panel1->setObjectName("StatusBar1_panel1");
    m_c.panel2 = new QLabel(m_c.StatusBar1);
    m_c.panel2->setObjectName("StatusBar1_panel2");
    m_c.panel2->setMinimumWidth(tw(1500));
    // Stretch 1 gives panel1 the width that is left over, while panel2 sits at the right end with
    // at least 1500 twips, 100 pixels at 96 dpi.
    m_c.StatusBar1->addWidget(m_c.panel1, 1);
    m_c.StatusBar1->addPermanentWidget(m_c.panel2);

    // These two share the top edge with the tab headers. Being created after the tab control, they
    // are stacked above it; created earlier, they would lie behind it.
    m_c.Command18 = place(new QPushButton("min", this), "Command18", 7920, 0, 495, 255, t);
    m_c.Check2 = place(new QCheckBox("On Top", this), "Check2", 8520, 0, 915, 255, t);

    // Right of the client area: they exist and work but the user does not see them.
    m_c.Text1 = place(new ExactTextEdit(this), "Text1", 9720, 0, 3975, 1695, t);
    m_c.List1 = place(new QListWidget(this), "List1", 9720, 1800, 3975, 2985, t);
    m_c.Command26 = place(new QPushButton("procesy", this), "Command26", 11400, 4920, 855, 375, t);

    buildLowerStrip();
    // The strip starts at 6600 twips, under the status bar: the bar must lie on top of it.
    m_c.StatusBar1->raise();
    buildMenus();
}

// Creates two rows of buttons from tables. Both rows extend below the window's height of 6750
// twips: the upper one spans 6600 to 6855, and the lower one begins at 6960.
void Form1::buildLowerStrip() {
    auto t = [this](int v) { return tw(v); };
    struct ButtonDef {
        // Address of the pointer in m_c that receives the button, so that the loops below can fill
        // different members with the same statement.
        QPushButton** slot;
        const char* name;
        const char* caption;
    };
    const ButtonDef upper[] = {{&m_c.Command1, "Command1", "generator"},
                               {&m_c.Command2, "Command2", "test rovnani"},
                               {&m_c.Command5, "Command5", "naplneni tree"},
                               {&m_c.Command8, "Command8", "text"}};
    int x = 0;
    for (const ButtonDef& s : upper) {
        *s.slot = place(new QPushButton(QString::fromUtf8(s.caption), this), s.name, x, 6600, 1215,
                        255, t);
        x += 1215;
    }
    const ButtonDef lower[] = {{&m_c.Command25, "Command25", "Sheet nazvy"},
                               {&m_c.Command24, "Command24", "Sheet cislovani"},
                               {&m_c.Command29, "Command29", "Sheet prehazovani"},
                               {&m_c.Command7, "Command7", "Export 1 tabulky"},
                               {&m_c.Command6, "Command6", "Export jako text"},
                               {&m_c.Command16, "Command16", "Export do tabulky"},
                               {&m_c.Command31, "Command31", "Sheet Vytvorit"},
                               {&m_c.Command35, "Command35", "Sheet generovat"}};
    // The second row starts again at the left edge. Its eight buttons of 1185 twips take 9480,
    // which just fits the window width of 9495.
    x = 0;
    for (const ButtonDef& s : lower) {
        *s.slot = place(new QPushButton(QString::fromUtf8(s.caption), this), s.name, x, 6960, 1185,
                        495, t);
        x += 1185;
    }
}

// The models belong to the window and the views to the page, since setModel does not pass
// ownership. m_treeModel and m_summary must exist before onNaplnList or rebuildTree can run.
void Form1::buildTreeTab(QWidget* page) {
    auto t = [this](int v) { return tw(v); };
    m_treeModel = new TreeModel(this);
    m_c.TreeView1 = place(new QTreeView(page), "TreeView1", 120, 0, 5655, 5415, t);
    m_c.TreeView1->setModel(m_treeModel);
    m_c.TreeView1->setHeaderHidden(true);
    // Lets the view measure one row instead of all of them, which keeps large trees quick but
    // requires rows of equal height.
    m_c.TreeView1->setUniformRowHeights(true);
    m_c.TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_summary = new SummaryModel(this);
    m_c.ListView2 = place(new QTreeView(page), "ListView2", 5880, 0, 3495, 5415, t);
    m_c.ListView2->setModel(m_summary);
    m_c.ListView2->setRootIsDecorated(false);
    m_c.ListView2->setUniformRowHeights(true);
    // Must follow setModel: the header has no sections to resize until a model supplies the
    // columns.
    m_c.ListView2->header()->resizeSection(0, tw(2400));

    m_c.Command3 = place(new QPushButton(QString::fromUtf8("Načtení stromu"), page), "Command3",
                         240, 5520, 1575, 375, t);
    m_c.Command4 = place(new QPushButton(QString::fromUtf8("Naplň list"), page), "Command4", 6000,
                         5520, 1575, 375, t);
}

// Creates the grid with its model, the four combo boxes with their captions and apply buttons, and
// the two table buttons on the right.
void Form1::buildGridTab(QWidget* page) {
    auto t = [this](int v) { return tw(v); };
    m_partsList = new PartsListModel(this);
    m_c.ListView1 = place(new GridView(page), "ListView1", 120, 0, 9255, 4815, t);
    m_c.ListView1->setModel(m_partsList);
    m_c.ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_c.ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.ListView1->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed);
    // The widths add up to 9140 twips, so the seven columns fit in the grid's 9255. The loop bound
    // has to be changed together with this list.
    const int widths[] = {2400, 780, 780, 780, 1500, 1500, 1400};
    for (int i = 0; i < 7; ++i)
        m_c.ListView1->header()->resizeSection(i, tw(widths[i]));

    // Combo1, Combo4, Combo2, Combo3 from left to right, each with its caption and apply button.
    struct ComboDef {
        // Index into m_c.Combo, ComboLabel and Apply, and also into kComboColumn and m_pickLists.
        // It is independent of the place on the screen: Combo4 has index 3 but stands second from
        // the left.
        int combo;
        const char* name;
        const char* label;
        const char* button;
        const char* tag;
    };
    const ComboDef order[] = {{0, "Combo1", "Material", "Command12", "Material"},
                              {3, "Combo4", "Kusu", "Command15", "Kusu"},
                              {1, "Combo2", "Velikost", "Command13", "Velikost"},
                              {2, "Combo3", "Poznamka", "Command14", "Poznamka"}};
    // A group takes 1620 twips for the box and 255 for its button, and the step of 1995 leaves a
    // gap of 120. The fourth group starts at 6105 and ends at 7980, clear of Command27 at 8160.
    int x = 120;
    for (const ComboDef& s : order) {
        auto* label = place(new QLabel(QString::fromLatin1(s.label), page),
                            (std::string("Label_") + s.name).c_str(), x, 4875, 1620, 255, t);
        auto* combo = place(new QComboBox(page), s.name, x, 5130, 1620, 315, t);
        // Comes before setCompleter because the line edit is created here, and a completer can be
        // set only on an editable box. comboEnter also compares against this line edit.
        combo->setEditable(true);
        // Keeps Qt from adding typed text to the items on Enter; applyCombo adds it once
        // growPickList has accepted it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // the value is taken as typed, never completed from items
        combo->setProperty("tag", QString::fromLatin1(s.tag));
        auto* apply = place(new QPushButton(page), s.button, x + 1620, 5130, 255, 315, t);
        m_c.Combo[static_cast<std::size_t>(s.combo)] = combo;
        m_c.ComboLabel[static_cast<std::size_t>(s.combo)] = label;
        m_c.Apply[static_cast<std::size_t>(s.combo)] = apply;
        x += 1995;
    }
    m_c.Command27 = place(new QPushButton(page), "Command27", 8160, 5070, 555, 435, t);
    m_c.Command27->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_c.Command27->setToolTip(QStringLiteral("Otevreni tabulky"));
    m_c.Command17 = place(new QPushButton(page), "Command17", 8760, 5070, 555, 435, t);
    m_c.Command17->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_c.Command17->setToolTip(QString::fromUtf8("Uložení  tabulky"));
}

// Puts the same default parameter text into two editors side by side. Text2 can be edited, while
// Text4 is read-only and keeps the defaults in view.
void Form1::buildExportTab(QWidget* page) {
    auto t = [this](int v) { return tw(v); };
    const QString defaults = QString::fromStdString(defaultParameterText());
    m_c.Text2 = place(new ExactTextEdit(page), "Text2", 120, 60, 5500, 4800, t);
    m_c.Text2->setExactText(defaults);
    m_c.Command11 = place(new QPushButton(QString::fromUtf8("Vytvorení"), page), "Command11", 120,
                          5040, 1815, 495, t);
    m_c.Command30 = place(new QPushButton(QString::fromUtf8("Exportovat do tabulky"), page),
                          "Command30", 2055, 5040, 2295, 495, t);
    m_c.Text4 = place(new ExactTextEdit(page), "Text4", 5760, 60, 3615, 4800, t);
    m_c.Text4->setExactText(defaults);
    m_c.Text4->setReadOnly(true);
    m_c.Command19 = place(new QPushButton(QStringLiteral("Reset"), page), "Command19", 5760, 5040,
                          1335, 495, t);
}

// Text3 starts at 660, below the buttons that end at 555, and takes the same width of 9255 twips
// as the grid on its tab.
void Form1::buildImportTab(QWidget* page) {
    auto t = [this](int v) { return tw(v); };
    m_c.Command10 = place(new QPushButton(QStringLiteral("Parametry"), page), "Command10", 120, 60,
                          1575, 495, t);
    m_c.Command9 =
        place(new QPushButton(QStringLiteral("Tabulka"), page), "Command9", 1815, 60, 1575, 495, t);
    m_c.Text3 = place(new ExactTextEdit(page), "Text3", 120, 660, 9255, 4875, t);
}

// Stacks the page in bands: buttons from 60, the sheet list from 540 to 4035, an edit line from
// 4095 and three frames from 4500 to 5535. A change in one band's height means moving those below
// it.
void Form1::buildSheetTab(QWidget* page) {
    auto t = [this](int v) { return tw(v); };
    m_c.Command21 = place(new QPushButton(QString::fromUtf8("Načíst Sheets z catie"), page),
                          "Command21", 120, 60, 2535, 375, t);
    m_c.Command23 = place(new QPushButton(QString::fromUtf8("Přejmenuj Sheet v Catii"), page),
                          "Command23", 2775, 60, 2535, 375, t);
    m_c.Command34 = place(new QPushButton(QString::fromUtf8("Přesun Sheetu v Catii"), page),
                          "Command34", 5430, 60, 2535, 375, t);
    m_c.Command33 =
        place(new QPushButton(QStringLiteral("Schazi"), page), "Command33", 8085, 60, 1290, 375, t);

    m_c.ListView3 = place(new QTreeWidget(page), "ListView3", 120, 540, 9255, 3495, t);
    m_c.ListView3->setColumnCount(3);
    m_c.ListView3->setHeaderLabels(
        {QStringLiteral("Catia"), QString::fromUtf8("Přejmenovaní"), QString()});
    m_c.ListView3->setRootIsDecorated(false);
    m_c.ListView3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_c.ListView3->header()->resizeSection(0, tw(4410));
    m_c.ListView3->header()->resizeSection(1, tw(4410));
    m_c.ListView3->header()->resizeSection(2, tw(2));

    // As wide as the first list column, with Command28 directly against its right edge at 120 +
    // 4410 = 4530.
    m_c.Text5 = place(new QLineEdit(page), "Text5", 120, 4095, 4410, 330, t);
    m_c.Command28 = place(new QPushButton(page), "Command28", 4530, 4095, 255, 330, t);

    // The frames stand 120 twips apart and the third ends at 6390 + 2985 = 9375, level with the
    // right edge of the list above.
    m_c.Frame1 = place(new QGroupBox(QString::fromUtf8("Číslovat Sheet od"), page), "Frame1", 120,
                       4500, 2895, 1035, t);
    // Children of a frame are placed relative to it: 120, 420 in Frame1 is 240, 4920 on the page.
    m_c.Text6 =
        place(new QLineEdit(QStringLiteral("1"), m_c.Frame1), "Text6", 120, 420, 1215, 330, t);
    m_c.Command20 = place(new QPushButton(QString::fromUtf8("Udělej"), m_c.Frame1), "Command20",
                          1455, 390, 1215, 375, t);

    m_c.Frame2 = place(new QGroupBox(QString::fromUtf8("Jména z tabulky"), page), "Frame2", 3135,
                       4500, 3135, 1035, t);
    m_c.Check1 = place(new QCheckBox(QString::fromUtf8("První je sestava "), m_c.Frame2), "Check1",
                       120, 420, 1695, 330, t);
    m_c.Command22 = place(new QPushButton(QString::fromUtf8("Udělej"), m_c.Frame2), "Command22",
                          1815, 390, 1215, 375, t);

    m_c.Frame3 = place(new QGroupBox(QStringLiteral("Pridat Sheety"), page), "Frame3", 6390, 4500,
                       2985, 1035, t);
    m_c.Text7 =
        place(new QLineEdit(QStringLiteral("1"), m_c.Frame3), "Text7", 120, 420, 1215, 330, t);
    m_c.Command32 = place(new QPushButton(QString::fromUtf8("Udělej"), m_c.Frame3), "Command32",
                          1455, 390, 1215, 375, t);
}

// Builds two pop-up menus owned by the window. No pointer to the single actions is kept here, so
// the object name is what identifies an action later, and renaming one affects any lookup by name.
void Form1::buildMenus() {
    auto action = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        // addSeparator returns an action as well, so separators can carry names like the other
        // entries.
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    m_c.m_Tabulka = new QMenu(QStringLiteral("Tabulka"), this);
    m_c.m_Tabulka->setObjectName("m_Tabulka");
    action(m_c.m_Tabulka, "m_poslat_jako_tabulku", "Poslat jako tabulku");
    action(m_c.m_Tabulka, "m_vlozit_do_tabulky", "Poslat do tabulky");
    separator(m_c.m_Tabulka, "m_od2");
    action(m_c.m_Tabulka, "m_Poslat_jako_text", "Poslat jako text");
    separator(m_c.m_Tabulka, "m_od1");
    action(m_c.m_Tabulka, "m_Pridat", "Přidat");
    action(m_c.m_Tabulka, "m_Smazat", "Smazat");

    m_c.m_sheets = new QMenu(QStringLiteral("Sheets"), this);
    m_c.m_sheets->setObjectName("m_sheets");
    action(m_c.m_sheets, "m_Sheet_pridej", "Pridat");
    action(m_c.m_sheets, "m_Sheet_smaz", "Smazat");
}

} // namespace polozkar::ui
