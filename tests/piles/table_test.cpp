#include "piles/table.h"

#include <gtest/gtest.h>

#include "support/card_fixture.h"

namespace dovapack {
namespace {

std::unique_ptr<TPile> MakePile(const char* name, int kind) {
    auto pile = std::make_unique<TPile>();
    pile->name = name;
    pile->FKind = static_cast<std::uint8_t>(kind);
    return pile;
}

std::unique_ptr<TableButton> MakeButton(const char* name) {
    auto button = std::make_unique<TableButton>();
    button->name = name;
    return button;
}

TEST(Table, StartsWithTheFixedItemsAndTheHand) {
    Table table;
    ASSERT_EQ(table.ItemCount(), 5);
    const char* names[] = {"Numbers", "Suits", "Cursorcard", "Label1"};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(std::get<FixedItem*>(table.ItemAt(p))->name, names[p]);
        EXPECT_EQ(table.PileAt(p), nullptr);
    }
    TPile* hand = table.PileAt(4);
    ASSERT_EQ(hand, &table.HandPile());
    EXPECT_EQ(hand->name, "Fritz");
    EXPECT_EQ(hand->FKind, 6);
    EXPECT_EQ(hand->FLayout, 400);
    EXPECT_FALSE(hand->visible);
    EXPECT_TRUE(table.Label1().visible);
    EXPECT_FALSE(table.Numbers().visible);
    EXPECT_EQ(table.Cursorcard().bounds, (Bounds{513, 75, 32, 32}));
}

TEST(Table, StartCardsStandBeforeTheHandUntilParked) {
    Table table;
    CardPool& pool = testing::SharedCardPool();
    for (int n : {52, 38, 11})
        pool.PlayCard(n).SetParent(&table);
    EXPECT_EQ(std::get<TCards*>(table.ItemAt(4)), &pool.PlayCard(52));
    EXPECT_EQ(std::get<TCards*>(table.ItemAt(6)), &pool.PlayCard(11));
    EXPECT_EQ(table.PositionOf(table.HandPile()), 7);
    for (int n : {52, 38, 11})
        pool.PlayCard(n).SetParent(&pool.OffTable());
    EXPECT_EQ(table.PositionOf(table.HandPile()), 4);
}

TEST(Table, KindRangeSpansEachKindsFirstAndLastPile) {
    Table table;
    // Positions 5 .. 12: kinds 0, 1, 2, 5, 3, button, 4, 2.
    table.AddPile(MakePile("Stock", 0));
    table.AddPile(MakePile("Waste", 1));
    table.AddPile(MakePile("T1", 2));
    table.AddPile(MakePile("Free", 5));
    table.AddPile(MakePile("F1", 3));
    table.AddButton(MakeButton("Button1"));
    table.AddPile(MakePile("P1", 4));
    table.AddPile(MakePile("T2", 2));
    KindRange range = table.BuildKindRange();
    EXPECT_EQ(range[0], (KindRangeEntry{5, 5}));
    EXPECT_EQ(range[1], (KindRangeEntry{6, 6}));
    EXPECT_EQ(range[2], (KindRangeEntry{7, 12}));
    EXPECT_EQ(range[3], (KindRangeEntry{9, 9}));
    EXPECT_EQ(range[4], (KindRangeEntry{11, 11}));
    EXPECT_EQ(range[5], (KindRangeEntry{8, 8}));
    EXPECT_EQ(range[6], (KindRangeEntry{4, 4}));
}

TEST(Table, KindsWithoutPilesHaveNoRange) {
    Table table;
    KindRange range = table.BuildKindRange();
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(range[kind], (KindRangeEntry{-1, -1}));
    EXPECT_EQ(range[6], (KindRangeEntry{4, 4}));
}

TEST(Table, NextPileIsTheFollowingItemWhenItIsAPile) {
    Table table;
    TPile& stock = table.AddPile(MakePile("Stock", 0));
    TPile& waste = table.AddPile(MakePile("Waste", 1));
    table.AddButton(MakeButton("Button1"));
    TPile& last = table.AddPile(MakePile("Last", 2));
    EXPECT_EQ(table.NextPile(stock), &waste);
    EXPECT_EQ(table.NextPile(waste), nullptr);
    EXPECT_EQ(table.NextPile(last), nullptr);
    EXPECT_EQ(table.PileAt(table.ItemCount()), nullptr);
    EXPECT_EQ(table.PileAt(-1), nullptr);
}

TEST(Table, FreeingTheGameKeepsTheHandAndTheFixedItems) {
    Table table;
    table.AddPile(MakePile("A", 2));
    table.AddButton(MakeButton("B"));
    table.FreeGameControls();
    EXPECT_EQ(table.ItemCount(), 5);
    EXPECT_EQ(table.PileAt(4), &table.HandPile());
    EXPECT_TRUE(table.GamePiles().empty());
}

TEST(Pile, ScrollBarsFollowTheDirection) {
    struct Case {
        int direction;
        bool horizontal, vertical;
    };
    for (Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false},
                   Case{3, true, true}, Case{9, true, true}}) {
        TPile pile;
        pile.FDirection = static_cast<std::uint8_t>(c.direction);
        pile.SwitchScrollBarsByDirection();
        EXPECT_EQ(pile.horizontalBar.switchedOn, c.horizontal) << c.direction;
        EXPECT_EQ(pile.verticalBar.switchedOn, c.vertical) << c.direction;
    }
}

TEST(Pile, ColourByKind) {
    EXPECT_EQ(ColourForKind(0), (Rgb{0, 0, 255}));
    EXPECT_EQ(ColourForKind(1), (Rgb{0, 255, 255}));
    EXPECT_EQ(ColourForKind(2), (Rgb{0, 128, 0}));
    EXPECT_EQ(ColourForKind(3), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColourForKind(4), (Rgb{0, 128, 128}));
    EXPECT_EQ(ColourForKind(5), (Rgb{255, 255, 0}));
    EXPECT_EQ(ColourForKind(6), std::nullopt);
}

}  // namespace
}  // namespace dovapack
