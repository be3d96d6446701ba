// The cards made once at start-up: 104 playing cards (two decks), the 52 face
// templates and the back template, and the parking place for cards out of play.
#pragma once

#include <array>
#include <memory>

#include "cards/card_container.h"
#include "cards/cards.h"

namespace dovapack {

class CardPool {
public:
    static constexpr int kPlayCardCount = 104;
    static constexpr int kFaceCount = 52;
    // The back design of the back template, and so of every face-down card.
    static constexpr int kBackStyleInPlay = 6;

    // Makes every card in its order; the pictures come from `library`.
    explicit CardPool(CardLibrary& library);
    CardPool(const CardPool&) = delete;
    CardPool& operator=(const CardPool&) = delete;

    // PlayCards[1..104]: card n has Deckvalue (n - 1) mod 52 + 1.
    TCards& PlayCard(int number) const {
        return *playCards_.at(static_cast<std::size_t>(number - 1));
    }
    // FaceCards[1..52]: never shown; the source of a face-up card's picture.
    TCards& FaceCard(int deckvalue) const {
        return *faceCards_.at(static_cast<std::size_t>(deckvalue - 1));
    }
    TCards& BackCard() const { return *backCard_; }
    // The number 1..104 of a playing card; 0 for a template.
    int NumberOf(const TCards& card) const;

    // OffTable: a container that is never displayed.
    CardStack& OffTable() { return offTable_; }
    const CardStack& OffTable() const { return offTable_; }

    // Sets the face-down mark and copies the template's picture onto the card.
    void TurnFaceUp(TCards& card) const;
    void TurnFaceDown(TCards& card) const;

private:
    CardStack offTable_;
    std::array<std::unique_ptr<TCards>, kPlayCardCount> playCards_;
    std::array<std::unique_ptr<TCards>, kFaceCount> faceCards_;
    std::unique_ptr<TCards> backCard_;
};

}  // namespace dovapack
