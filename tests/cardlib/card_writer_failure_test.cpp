// A card whose picture cannot be loaded: the writer has stored its fields, and the card
// keeps the picture it had.
#include <gtest/gtest.h>

#include "cards/cards.h"
#include "platform/errors.h"
#include "support/test_support.h"
#include "test_files.h"

namespace dovapack {
namespace {

TEST(CardWriters, AFailedLoadKeepsTheNewFieldsAndTheOldPicture) {
    testing::TempDirectory dir;
    testing::WriteDll(dir.Path() / "cards.dll", {testing::Bitmap(1)});
    CardLibrary library({dir.Path()});
    TCards card(library);
    ASSERT_EQ(card.Picture().number, 1);
    const Picture before = card.Picture().bitmap;
    try {
        card.SetDeckvalue(31);
        FAIL() << "the load did not fail";
    } catch (const CardLibraryError& e) {
        EXPECT_STREQ(e.what(), "Resource #31 not found (FindResource)");
    }
    EXPECT_EQ(card.Deckvalue(), 31);
    EXPECT_EQ(card.Value(), 5);
    EXPECT_EQ(card.Suit(), TCardSuit::csHearts);
    EXPECT_EQ(card.Red(), 1);
    EXPECT_EQ(card.Picture().number, 1);
    EXPECT_EQ(card.Picture().bitmap, before);
}

TEST(CardWriters, ACardThatCannotLoadItsFirstPictureIsNotMade) {
    testing::TempDirectory dir;
    testing::WriteDll(dir.Path() / "cards.dll", {testing::Bitmap(2)});
    CardLibrary library({dir.Path()});
    EXPECT_THROW(TCards card(library), CardLibraryError);
}

}  // namespace
}  // namespace dovapack
