// What a card can lie in: a pile, the parking place, the hand, or (on the start
// screen) the main window.
#pragma once

#include <vector>

namespace dovapack {

class TCards;

class CardContainer {
public:
    virtual ~CardContainer() = default;

protected:
    friend class TCards;
    // Called by TCards::SetParent only: the card becomes the new last child.
    virtual void AdoptCard(TCards& card) = 0;
    // The card leaves; the remaining children keep their order.
    virtual void ReleaseCard(TCards& card) = 0;
};

// A container whose children are cards, child 0 first (at the bottom).
class CardStack : public CardContainer {
public:
    CardStack() = default;
    CardStack(const CardStack&) = delete;
    CardStack& operator=(const CardStack&) = delete;
    ~CardStack() override;

    const std::vector<TCards*>& Cards() const { return cards_; }
    int CardCount() const { return static_cast<int>(cards_.size()); }
    bool IsEmpty() const { return cards_.empty(); }
    TCards& CardAt(int index) const { return *cards_[static_cast<std::size_t>(index)]; }
    TCards& TopCard() const { return *cards_.back(); }

protected:
    void AdoptCard(TCards& card) override;
    void ReleaseCard(TCards& card) override;

private:
    std::vector<TCards*> cards_;
};

}  // namespace dovapack
