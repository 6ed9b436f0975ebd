#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace polozkar::ui::test {
namespace {

TEST(CommandLineTest, OptionsAndUsageErrors) {
    struct Case {
        QStringList args;
        bool ok;
        const char* errorPart;
    };
    const Case cases[] = {
        {{}, true, ""},
        {{"--catia-session", "s.json", "--save-session", "o.json", "--program-dir", "D",
          "--settings", "x.ini", "--batch", "-"},
         true,
         ""},
        {{"--batch=script.txt"}, true, ""},
        {{"--literal-walk", "--batch", "-"}, true, ""},
        {{"--literal-walk=1"}, false, "--literal-walk takes no value"},
        {{"--literal-calls", "--literal-walk"}, true, ""},
        {{"--literal-calls=yes"}, false, "--literal-calls takes no value"},
        {{"--batch"}, false, "--batch needs a value"},
        {{"--settings="}, false, "--settings needs a value"},
        {{"--bogus"}, false, "unknown argument \"--bogus\""},
        {{"-platform", "windows"}, false, "unknown argument \"-platform\""},
        {{""}, false, "unknown argument \"\""},
        {{"a.tab", "--batch", "-", "b.tab"}, false, "one table file only, \"b.tab\" is a second"},
        {{"--save-session", "o.json"}, false, "--save-session goes with --catia-session"},
    };
    for (const Case& c : cases) {
        QString error;
        std::optional<CommandLine> cl = parseCommandLine(c.args, error);
        EXPECT_EQ(cl.has_value(), c.ok) << c.args.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.errorPart))) << error.toStdString();
    }
    QString error;
    std::optional<CommandLine> cl = parseCommandLine({"--batch=-", "--program-dir", "D"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->batchMode);
    EXPECT_EQ(cl->batch, "-");
    EXPECT_EQ(cl->programDir, "D");
    EXPECT_FALSE(cl->literalWalk);
    EXPECT_FALSE(cl->literalCalls);
    cl = parseCommandLine({"--literal-walk"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->literalWalk);
    EXPECT_FALSE(cl->literalCalls);
    cl = parseCommandLine({"--literal-calls"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->literalCalls);
    EXPECT_FALSE(cl->literalWalk);
    EXPECT_FALSE(cl->batchMode);
    EXPECT_TRUE(cl->tableFile.isEmpty());
}

// A plain name, as a file association or a drop on the program passes it, is the table file,
// wherever it stands.
TEST(CommandLineTest, PlainNameIsTheTableFile) {
    for (const QStringList& args :
         {QStringList{"C:\\Tabulky\\Dílec č.1.tab"},
          QStringList{"--program-dir", "D", "C:\\Tabulky\\Dílec č.1.tab", "--batch=-"}}) {
        QString error;
        std::optional<CommandLine> cl = parseCommandLine(args, error);
        ASSERT_TRUE(cl) << error.toStdString();
        EXPECT_EQ(cl->tableFile, QString::fromUtf8("C:\\Tabulky\\Dílec č.1.tab"));
    }
}

// The message box of a usage error speaks Czech and names the cause; a run that asks for the
// batch mode gets no box, also when its arguments are wrong otherwise.
TEST(CommandLineTest, UsageErrorMessageAndWhoGetsIt) {
    UsageError problem;
    EXPECT_FALSE(parseCommandLine({"--bogus"}, problem));
    EXPECT_EQ(problem.kind, UsageError::UnknownArgument);
    const QString message = usageErrorMessage(problem);
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("Program Polozkar nelze s těmito parametry")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8("Neznámý parametr příkazové řádky „--bogus“")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8("Použití: polozkar "))) << message.toStdString();

    EXPECT_TRUE(asksForBatch({"--bogus", "--batch", "-"}));
    EXPECT_TRUE(asksForBatch({"--batch=x.txt", "a.tab", "b.tab"}));
    EXPECT_FALSE(asksForBatch({"--bogus"}));
    EXPECT_FALSE(asksForBatch({"--batchx", "a.tab"}));
}

} // namespace
} // namespace polozkar::ui::test
