#include "ui/comparison_window.h"

#include "ui/comparison_list_model.h"
#include "ui/twips.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace polozkar::ui {

namespace {

struct ListDef {
    const char* name;
    const char* caption;
};
constexpr std::array<ListDef, 3> kLists = {{{"Porovnani_pridane", "Přidané díly"},
                                            {"Porovnani_odebrane", "Odebrané díly"},
                                            {"Porovnani_zmenene", "Změněné díly"}}};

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
        m_lists[i] = new QListView(this);
        m_lists[i]->setObjectName(QString::fromLatin1(kLists[i].name));
        // One line height for all: the view lays out a million lines without measuring each.
        m_lists[i]->setUniformItemSizes(true);
        m_lists[i]->setModel(new ComparisonListModel(static_cast<List>(i), m_lists[i]));
        m_captions[i]->setBuddy(m_lists[i]);
        layout->addWidget(m_captions[i]);
        layout->addWidget(m_lists[i], i == Changed ? 2 : 1);
        connect(m_lists[i], &QListView::activated, this, [this](const QModelIndex& index) {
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
