// A start after a program that was killed: its socket file is still there.
#include "support/form_fixture.h"
#include "ui/instance_channel.h"

namespace polozkar::ui::test {
namespace {

class SecondStartTest : public FormFixture {
protected:
    QString name() const { return instanceServerName(path(".")); }

    InstanceServer server;
};

// A program that was killed leaves its socket behind; the next start takes its place.
TEST_F(SecondStartTest, ASocketLeftBehindDoesNotStopTheNextStart) {
    write(name(), "");
    EXPECT_TRUE(becomeRunningInstance(server, name(), {}));
    EXPECT_TRUE(server.isListening());
}

} // namespace
} // namespace polozkar::ui::test
