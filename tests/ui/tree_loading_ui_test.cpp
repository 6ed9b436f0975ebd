#include "catia/sim/sim_session.h"
#include "core/tree_text.h"
#include "support/form_fixture.h"
#include "ui/tree_model.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace polozkar::ui::test {
namespace {

class TreeLoadingUiTest : public FormFixture {
protected:
    void useSample() {
        m_session =
            catia::sim::SimSession::fromFile(POLOZKAR_SOURCE_DIR "/examples/session-sample.json");
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_F(TreeLoadingUiTest, WalkWritesTheSampleAndBuildsTheTree) {
    useSample();
    Form1& f = form();
    f.findChild<QPushButton*>("Command3")->click();
    std::string expected = sampleTreeText();
    expected.resize(expected.size() - 2); // the walk ends without a line end
    EXPECT_EQ(f.treeText().toStdString(), expected);
    EXPECT_EQ(f.statusText(), "Sestav: 5 Partu: 27");
    EXPECT_EQ(f.treeModel().tree().size(), 32u);
    EXPECT_EQ(f.findChild<QListWidget*>("List1")->count(), 1);
}

TEST_F(TreeLoadingUiTest, CommandsAreDisabledWhileTheWalkLetsMessagesRun) {
    useSample();
    Form1& f = form();
    bool sawDisabled = false;
    QTimer::singleShot(0, &f, [&] {
        sawDisabled = f.commandRunning() && !f.findChild<QPushButton*>("Command4")->isEnabled() &&
                      !f.findChild<QPushButton*>("Command3")->isEnabled();
    });
    f.findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(sawDisabled);
    EXPECT_FALSE(f.commandRunning());
    EXPECT_TRUE(f.findChild<QPushButton*>("Command4")->isEnabled());
}

TEST_F(TreeLoadingUiTest, WithoutCatiaNothingChanges) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(f.statusText(), "Zjistuju spusteni Catie");
    EXPECT_EQ(f.treeText().toStdString(), sampleTreeText());
    f.findChild<QPushButton*>("Command26")->click();
    EXPECT_EQ(f.statusText(), "Spusteni Catie = False");
}

} // namespace
} // namespace polozkar::ui::test
