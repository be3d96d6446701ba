// The card pictures as the widgets draw them, decoded from the card library's bitmap
// files once per bitmap number (the run has one library).
#pragma once

#include <QPixmap>
#include <unordered_map>

#include "cards/cards.h"

namespace dovapack {

class CardPictures {
public:
    // An empty pixmap for a card without a picture or one that does not decode.
    const QPixmap& For(const CardPicture& picture);

private:
    std::unordered_map<int, QPixmap> byNumber_;
};

}  // namespace dovapack
