// Cards written as text: rank then suit ("TD", "QS"), "*" in front when face down and
// "'" behind for a card of the second deck.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovapack {

class CardPool;
class TCards;

std::string CardText(const CardPool& pool, const TCards& card);

// The face written as rank and suit ("TD"), whatever the card's mark and deck.
std::string FaceText(int deckvalue);

// The card number (1..104) a text names, its mark ignored; nothing for bad text.
std::optional<int> ParseCardNumber(std::string_view text);

}  // namespace dovapack
