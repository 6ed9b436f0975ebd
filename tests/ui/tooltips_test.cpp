#include "support/form_fixture.h"
#include "support/window_reading.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace polozkar::ui::test {
namespace {

using TooltipsTest = FormFixture;

// What the window shows when the pointer rests on a control: the tooltip event the system
// sends after the hover delay.
QString tooltipShownOn(QWidget* control) {
    QToolTip::hideText();
    const QPoint at = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tooltip's words as the user reads them (markup and line breaks aside).
QString plain(const QString& tip) {
    QTextDocument d;
    d.setHtml(tip);
    return d.toPlainText().simplified();
}

TEST_F(TooltipsTest, ApplyAndPictureButtonsSayWhatClicksDo) {
    Form1& f = shown();
    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    struct Case {
        const char* button;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"Command12", {"Klepnutí", "„Material“", "vybraných řádků", "nabídce"}},
        {"Command13", {"Klepnutí", "„Velikost“", "vybraných řádků"}},
        {"Command14", {"Klepnutí", "„Poznámka“", "vybraných řádků"}},
        {"Command15", {"Klepnutí", "„kusů“", "vybraných řádků"}},
        // A picture button's tip begins with the button's name.
        {"Command27", {"Otevreni tabulky", "Klepnutí", "dialogu", "Pravé tlačítko", "list.txt"}},
        {"Command17", {"Uložení tabulky", "Klepnutí", "dialogu", "Pravé tlačítko", "list.txt"}},
    };
    for (const Case& c : cases) {
        const QString tip = plain(tooltipShownOn(f.findChild<QPushButton*>(c.button)));
        for (const char* word : c.words)
            EXPECT_TRUE(tip.contains(QString::fromUtf8(word))) << c.button << ": " << word;
    }
    EXPECT_TRUE(f.findChild<QPushButton*>("Command27")->toolTip().startsWith("Otevreni tabulky\n"));
    EXPECT_TRUE(f.findChild<QPushButton*>("Command17")
                    ->toolTip()
                    .startsWith(QString::fromUtf8("Uložení  tabulky\n")));

    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(4);
    const QString rename = plain(tooltipShownOn(f.findChild<QPushButton*>("Command28")));
    EXPECT_TRUE(rename.contains(QString::fromUtf8("Klepnutí"))) << rename.toStdString();
    EXPECT_TRUE(rename.contains(QString::fromUtf8("nové jméno"))) << rename.toStdString();
}

// "Export tabulky": what the buttons do, what the read-only text is, that a click on the small
// preview enlarges it; "min" and "max" say what they do in either state.
TEST_F(TooltipsTest, ExportTabAndMinMaxSayWhatTheyDo) {
    Form1& f = shown();
    f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(2);
    struct Case {
        const char* control;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"Command11", {"Klepnutí", "novou tabulku", "aktivního výkresu", "náhled"}},
        {"Text4", {"Výchozí text", "jen ke čtení", "Reset"}},
        {"TablePreview", {"Klepnutí", "zvětšený náhled"}},
        {"Command18", {"Klepnutí", "sbalí", "max"}},
    };
    for (const Case& c : cases) {
        const QString tip = plain(tooltipShownOn(f.findChild<QWidget*>(c.control)));
        for (const char* word : c.words)
            EXPECT_TRUE(tip.contains(QString::fromUtf8(word)))
                << c.control << ": " << word << " in " << tip.toStdString();
    }
    auto* label = f.findChild<QLabel*>("Label_Text4");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->buddy(), f.findChild<QWidget*>("Text4"));
    EXPECT_TRUE(label->text().contains(QString::fromUtf8("Výchozí text")));

    auto* minMax = f.findChild<QPushButton*>("Command18");
    QTest::mouseClick(minMax, Qt::LeftButton);
    ASSERT_EQ(minMax->text(), "max");
    const QString tip = plain(tooltipShownOn(minMax));
    EXPECT_TRUE(tip.contains(QString::fromUtf8("rozbalí"))) << tip.toStdString();
    QTest::mouseClick(minMax, Qt::LeftButton);
}

TEST_F(TooltipsTest, StatusPanelTooltipHoldsTheWholeText) {
    Form1& f = shown();
    auto* panel = f.findChild<QLabel*>("StatusBar1_panel1");
    const QString text = QStringLiteral("53 Soubor nenalezen: ") + QString(40, 'x') +
                         QStringLiteral("/Tabulky/velmi dlouhy nazev <tabulky> & dalsi.tab") +
                         QString(300, 'y') + QStringLiteral(" konec");
    f.statusPanels().stat(text);
    ASSERT_GT(panel->fontMetrics().horizontalAdvance(text), panel->width())
        << "the text must be longer than the panel shows";
    EXPECT_EQ(plain(tooltipShownOn(panel)), text);
    EXPECT_EQ(statusText(f), text); // shown as it is, markup-like signs included

    f.statusPanels().stat(QStringLiteral("Ulozeni listu ok"));
    EXPECT_EQ(plain(tooltipShownOn(panel)), "Ulozeni listu ok");
}

} // namespace
} // namespace polozkar::ui::test
