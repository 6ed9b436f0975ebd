/*
 * Checks the file name proposed for saving and when a cancel counts as an error, both of which
 * depend on the earlier calls on the same TableFileDialog.
 */
#include "core/table_file_dialog.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

TEST(TableFileDialog, SaveProposesTheRootNameUntilAFileIsChosen) {
    TableFileDialog dialog;
    EXPECT_EQ(dialog.proposeForSave(std::nullopt), "") << "no tree: no proposal";
    EXPECT_EQ(dialog.proposeForSave("Product1"), "Product1.tab");
    // The proposal stays, also for another tree, until a file is chosen or an open forgets it.
    EXPECT_EQ(dialog.proposeForSave("Other"), "Product1.tab");
    dialog.chosen("/t/mine.tab");
    EXPECT_EQ(dialog.proposeForSave("Product1"), "/t/mine.tab");
    // beginOpen forgets the chosen file, so the next proposal comes from the root name again, or
    // is empty without one.
    dialog.beginOpen();
    EXPECT_EQ(dialog.proposeForSave(std::nullopt), "");
    EXPECT_EQ(dialog.proposeForSave("Product1"), "Product1.tab");
}

TEST(TableFileDialog, CancelIsAnErrorOnceASaveDialogWasShown) {
    TableFileDialog dialog;
    EXPECT_FALSE(dialog.cancelIsError());
    dialog.beginOpen();
    EXPECT_FALSE(dialog.cancelIsError());
    // Asking for a proposal is what marks a save dialog as shown, even when the proposal is empty.
    dialog.proposeForSave(std::nullopt);
    EXPECT_TRUE(dialog.cancelIsError());
    dialog.beginOpen();
    EXPECT_TRUE(dialog.cancelIsError()) << "for the rest of the run";
}

} // namespace
} // namespace polozkar
