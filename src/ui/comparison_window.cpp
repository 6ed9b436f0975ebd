#include "ui/comparison_window.h"

#include "ui/comparison_list_model.h"
#include "ui/twips.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace polozkar::ui {

namespace {

struct ListDef {
    const char* name;
    const char* caption;
};
constexpr std::array<ListDef, 3> kLists = {{{"Porovnani_pridane", "Přidané díly"},
                                            {"Porovnani_odebrane", "Odebrané díly"},
                                            {"Porovnani_zmenene", "Změněné díly"}}};

// The one column as wide as the longest line (and at least as the view): longer lines are
// scrolled to, not cut.
void fitLongestLine(QTreeView& view, std::optional<std::size_t> longest) {
    int width = 0;
    if (longest) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        const QModelIndex index = view.model()->index(static_cast<int>(*longest), 0);
        width = view.itemDelegate()->sizeHint(option, index).width();
    }
    view.header()->setMinimumSectionSize(std::max(width, view.header()->defaultSectionSize()));
    view.header()->resizeSection(0, std::max(width, view.viewport()->width()));
}

} // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("Porovnani");
    setWindowTitle(QString::fromUtf8("Porovnání"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_source = new QLabel(this);
    m_source->setObjectName("Porovnani_zdroj");
    m_source->setWordWrap(true);
    m_source->setTextFormat(Qt::PlainText); // a file name is no markup
    layout->addWidget(m_source);
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        m_captions[i] = new QLabel(this);
        // A list of one column; with one line height for all it lays out a million lines
        // without measuring each.
        auto* view = new QTreeView(this);
        m_lists[i] = view;
        view->setObjectName(QString::fromLatin1(kLists[i].name));
        view->setHeaderHidden(true);
        view->setRootIsDecorated(false);
        view->setItemsExpandable(false);
        view->setUniformRowHeights(true);
        view->header()->setStretchLastSection(true);
        view->setModel(new ComparisonListModel(static_cast<List>(i), view));
        m_captions[i]->setBuddy(m_lists[i]);
        layout->addWidget(m_captions[i]);
        layout->addWidget(m_lists[i], i == Changed ? 2 : 1);
        connect(view, &QTreeView::activated, this, [this](const QModelIndex& index) {
            const QVariant row = index.data(Qt::UserRole);
            if (row.isValid())
                emit partChosen(row.toInt());
        });
    }
    auto* legend = new QLabel(
        QString::fromUtf8("V seznamu jsou přidané díly zeleně a změněné buňky žlutě, do jeho "
                          "další úpravy; bublina změněné buňky ukazuje, co v ní bylo dříve. "
                          "Dvojklik na přidaný nebo změněný díl ho v seznamu vybere."),
        this);
    legend->setWordWrap(true);
    layout->addWidget(legend);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8("Zavřít"), QDialogButtonBox::RejectRole)
        ->setObjectName("Porovnani_zavrit");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(twips(9600, this), twips(7800, this)); // 640 x 520 pixels at 96 dpi
}

void ComparisonWindow::showComparison(const QString& source,
                                      std::shared_ptr<const ComparisonLines> lines) {
    m_source->setText(source);
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        static_cast<ComparisonListModel*>(m_lists[i]->model())->setLines(lines);
        fitLongestLine(*m_lists[i], lines->longestLine(static_cast<List>(i)));
        m_captions[i]->setText(QStringLiteral("%1 (%2)")
                                   .arg(QString::fromUtf8(kLists[i].caption))
                                   .arg(lines->count(static_cast<List>(i))));
    }
    show();
    raise();
    activateWindow();
}

QString ComparisonWindow::source() const {
    return m_source->text();
}

} // namespace polozkar::ui
