#include "ui/qt_dialogs.h"
#include "ui/qt_translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace polozkar::ui::test {
namespace {

// Runs one of the program's dialogs, reads the texts of the open dialog and closes it.
template <typename Ask, typename Read> void whileOpen(Ask ask, Read read) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        read(dialog);
        seen = true;
        QMetaObject::invokeMethod(dialog, "reject");
    });
    ask();
    EXPECT_TRUE(seen);
}

TEST(QtTranslationTest, StandardDialogsSpeakCzech) {
    ASSERT_TRUE(installQtCzechTranslation()) << "Qt's Czech translation is not installed";
    QtDialogs dialogs;
    QTemporaryDir dir;

    std::map<std::string, std::string> texts;
    auto labelText = [&](QWidget* dialog, const char* name) {
        auto* label = dialog->findChild<QLabel*>(name);
        texts[name] = label ? label->text().toStdString() : "(missing)";
    };
    FileDialogRequest save{true, "Uložit", dir.path(), "list.tab", "tab (*.tab)"};
    whileOpen([&] { dialogs.chooseFile(nullptr, save); },
              [&](QWidget* dialog) {
                  ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
                  labelText(dialog, "lookInLabel");
                  labelText(dialog, "fileNameLabel");
                  auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
                  ASSERT_NE(box, nullptr);
                  texts["Save"] = box->button(QDialogButtonBox::Save)->text().toStdString();
                  texts["Cancel"] = box->button(QDialogButtonBox::Cancel)->text().toStdString();
              });
    whileOpen([&] { dialogs.askYesNo(nullptr, "Přepsat?"); },
              [&](QWidget* dialog) {
                  auto* box = qobject_cast<QMessageBox*>(dialog);
                  ASSERT_NE(box, nullptr);
                  texts["Yes"] = box->button(QMessageBox::Yes)->text().toStdString();
                  texts["No"] = box->button(QMessageBox::No)->text().toStdString();
              });
    const std::map<std::string, std::string> czech = {{"lookInLabel", "Hledat v:"},
                                                      {"fileNameLabel", "Název &souboru:"},
                                                      {"Save", "&Uložit"},
                                                      {"Cancel", "Zrušit"},
                                                      {"Yes", "&Ano"},
                                                      {"No", "&Ne"}};
    EXPECT_EQ(texts, czech);
}

// Windows shows its own print dialog, in the system's language.
TEST(QtTranslationTest, ThePrintDialogSpeaksCzech) {
    if (QSysInfo::kernelType() == "winnt")
        GTEST_SKIP() << "the platform's own print dialog";
    ASSERT_TRUE(installQtCzechTranslation()) << "Qt's Czech translation is not installed";
    QtDialogs dialogs;
    QPrinter printer;
    std::map<std::string, std::string> texts;
    whileOpen([&] { EXPECT_FALSE(dialogs.choosePrinter(nullptr, printer)); },
              [&](QWidget* dialog) {
                  ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
                  texts["title"] = dialog->windowTitle().toStdString();
                  auto* box = dialog->findChild<QDialogButtonBox*>();
                  ASSERT_NE(box, nullptr);
                  for (QAbstractButton* button : box->buttons())
                      texts[std::to_string(box->buttonRole(button))] = button->text().toStdString();
              });
    const std::map<std::string, std::string> czech = {
        {"title", "Tisk"},
        {std::to_string(QDialogButtonBox::AcceptRole), "&Tisk"},
        {std::to_string(QDialogButtonBox::RejectRole), "Zrušit"},
        {std::to_string(QDialogButtonBox::ResetRole), "&Nastavení >>"}};
    EXPECT_EQ(texts, czech);
}

} // namespace
} // namespace polozkar::ui::test
