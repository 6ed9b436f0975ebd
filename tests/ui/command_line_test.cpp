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
        {{"--batch"}, false, "--batch needs a value"},
        {{"--settings="}, false, "--settings needs a value"},
        {{"--bogus"}, false, "unknown argument \"--bogus\""},
        {{"file.txt"}, false, "unknown argument \"file.txt\""},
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
    cl = parseCommandLine({"--literal-walk"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->literalWalk);
    EXPECT_FALSE(cl->batchMode);
}

} // namespace
} // namespace polozkar::ui::test
