// The front end decodes the framed pictures with Qt's BMP reader: every one of the generated
// library must decode, and what it shows must match its number.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <filesystem>
#include <set>

#include "platform/card_library.h"

namespace dovapack {
namespace {

namespace fs = std::filesystem;

const fs::path kLibraryFile = DOVAPACK_CARD_LIBRARY;

QImage Decode(const Picture& picture) {
    const std::vector<std::uint8_t> file = picture->Bytes();
    return QImage::fromData(
        QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())),
        "BMP");
}

class DecodedPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CardLibrary library({kLibraryFile.parent_path()});
        for (int number = 1; number <= 65; ++number) {
            pictures_[number] = Decode(library.LoadCardBitmap(number));
        }
    }
    static QImage pictures_[66];
};

QImage DecodedPictures::pictures_[66];

bool IsRed(QColor c) {
    return c.red() > 150 && c.green() < 90 && c.blue() < 100;
}

int RedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += IsRed(image.pixelColor(x, y));
    }
    return count;
}

TEST_F(DecodedPictures, AllDecodeAt71By96) {
    for (int number = 1; number <= 65; ++number) {
        const QImage& image = pictures_[number];
        ASSERT_FALSE(image.isNull()) << number;
        EXPECT_EQ(image.width(), 71) << number;
        EXPECT_EQ(image.height(), 96) << number;
    }
}

// Red faces are 14..39 (diamonds and hearts): a suit order or numbering slip shows here.
TEST_F(DecodedPictures, FacesAreRedExactlyForDiamondsAndHearts) {
    for (int number = 1; number <= 52; ++number) {
        const bool red = number >= 14 && number <= 39;
        const int rank = (number - 1) % 13 + 1;
        const int redPixels = RedPixels(pictures_[number]);
        if (red) {
            EXPECT_GT(redPixels, 40) << number;
        } else if (rank <= 10) {
            // Black pip cards have no red at all; black courts may wear some.
            EXPECT_EQ(redPixels, 0) << number;
        }
    }
}

// Pip cards carry more ink as the rank goes up; the ace is the exception (one large pip).
TEST_F(DecodedPictures, PipCardsCarryMoreInkWithEachRank) {
    auto ink = [](const QImage& image) {
        int count = 0;
        for (int y = 1; y < 95; ++y) {  // between the corner indices
            for (int x = 14; x < 57; ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.lightness() < 160;
            }
        }
        return count;
    };
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 3; rank <= 10; ++rank) {
            const int lower = ink(pictures_[suit * 13 + rank - 1]);
            const int higher = ink(pictures_[suit * 13 + rank]);
            EXPECT_LT(lower, higher) << "suit " << suit << " rank " << rank;
        }
    }
}

// The bottom-right index is the top-left one turned half round.
TEST_F(DecodedPictures, CornerIndicesMatchTurnedHalfRound) {
    for (int number = 1; number <= 52; ++number) {
        const QImage& image = pictures_[number];
        const QImage topLeft = image.copy(1, 1, 13, 24);
        const QImage bottomRight =
            image.copy(71 - 1 - 13, 96 - 1 - 24, 13, 24).mirrored(true, true);
        EXPECT_EQ(topLeft, bottomRight) << number;
    }
}

TEST_F(DecodedPictures, CornersAreGreyAndCardsAreOutlined) {
    for (int number = 1; number <= 65; ++number) {
        const QImage& image = pictures_[number];
        for (QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)}) {
            EXPECT_EQ(image.pixelColor(corner), QColor(192, 192, 192)) << number;
        }
        // The outline runs along the edges; inside it, backs keep a white margin.
        EXPECT_LT(image.pixelColor(35, 0).lightness(), 80) << number;
        EXPECT_LT(image.pixelColor(0, 48).lightness(), 80) << number;
        if (number > 52) {
            EXPECT_EQ(image.pixelColor(2, 48), QColor(Qt::white)) << number;
            EXPECT_EQ(image.pixelColor(35, 93), QColor(Qt::white)) << number;
        }
    }
}

TEST_F(DecodedPictures, AllSixtyFiveDiffer) {
    std::set<QByteArray> seen;
    for (int number = 1; number <= 65; ++number) {
        const QImage image = pictures_[number].convertToFormat(QImage::Format_RGB888);
        QByteArray pixels;
        for (int y = 0; y < image.height(); ++y) {
            pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), 71 * 3);
        }
        EXPECT_TRUE(seen.insert(pixels).second) << number << " repeats an earlier picture";
    }
}

}  // namespace
}  // namespace dovapack
