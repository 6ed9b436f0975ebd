#include "support/form_fixture.h"
#include "support/window_reading.h"
#include "ui/guarded_command.h"
#include "ui/status_panels.h"

#include <QPushButton>
#include <new>
#include <stdexcept>

namespace polozkar::ui::test {
namespace {

using GuardedCommandTest = FormFixture;

// A window command without CATIA ends in the common error form whatever it throws; the
// program goes on.
TEST_F(GuardedCommandTest, EveryErrorEndsInTheStatusText) {
    Form1& f = form();
    struct Case {
        std::function<void()> body;
        const char* status;
    };
    const Case cases[] = {
        {[] { throw std::bad_alloc(); }, "7 Nedostatek pameti pri naplneni stromu"},
        {[] { throw Error(errc::SubscriptOutOfRange, "Radek 3"); }, "9 Radek 3"},
        {[] { throw std::runtime_error("boom"); },
         "-2147467259 Neocekavana chyba pri naplneni stromu: boom"},
        {[] { throw 42; }, "-2147467259 Neocekavana chyba pri naplneni stromu"},
    };
    for (const Case& c : cases) {
        EXPECT_NO_THROW(runGuarded(f.statusPanels(), "naplneni stromu", c.body));
        EXPECT_EQ(statusText(f).toStdString(), c.status);
    }
}

// "naplneni tree" and "Naplň list" still do their work inside the guard.
TEST_F(GuardedCommandTest, TreeCommandsStillWork) {
    Form1& f = form();
    f.findChild<QPushButton*>("Command5")->click();
    EXPECT_EQ(treeModel(f).tree().size(), 32u);
    f.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(rowCountText(f), "Pozic: 4");
}

} // namespace
} // namespace polozkar::ui::test
