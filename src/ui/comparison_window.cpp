#include "ui/comparison_window.h"

#include "ui/twips.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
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
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QString::fromLatin1(kLists[i].name));
        m_captions[i]->setBuddy(m_lists[i]);
        layout->addWidget(m_captions[i]);
        layout->addWidget(m_lists[i], i == Changed ? 2 : 1);
        connect(m_lists[i], &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            const QVariant row = item->data(Qt::UserRole);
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

void ComparisonWindow::showComparison(const QString& source, const PartsComparison& comparison,
                                      const ComparisonText& text) {
    m_source->setText(source);
    const std::array<const std::vector<std::string>*, 3> lines = {&text.added, &text.removed,
                                                                  &text.changed};
    // The grid row of each line; removed parts have none.
    auto gridRow = [&](std::size_t list, std::size_t line) -> QVariant {
        if (list == Added)
            return static_cast<int>(comparison.added[line]);
        if (list == Changed)
            return static_cast<int>(comparison.changed[line].now);
        return {};
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QListWidget* list = m_lists[i];
        list->clear();
        for (std::size_t line = 0; line < lines[i]->size(); ++line) {
            auto* item = new QListWidgetItem(QString::fromStdString((*lines[i])[line]), list);
            item->setData(Qt::UserRole, gridRow(i, line));
        }
        m_captions[i]->setText(QStringLiteral("%1 (%2)")
                                   .arg(QString::fromUtf8(kLists[i].caption))
                                   .arg(lines[i]->size()));
    }
    show();
    raise();
    activateWindow();
}

QString ComparisonWindow::source() const {
    return m_source->text();
}

} // namespace polozkar::ui
