#include "gamedef/game_check.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace dovapack {
namespace {

const char kFourTowers[] =
    "[Four Towers]\n"
    "Name=Four Towers\nDecks=1\nRedeals=2\nFormwidth=560\nFormheight=420\nPreplay=1,14,27,40\n"
    "PILE01=10,10,71,96,2,0,91,0,0,404,301,0,0,DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\n"
    "PILE02=90,10,120,96,1,1,1,0,0,403,0,0,0,-\n"
    "PILE03=230,10,71,96,2,3,0,106,203,402,0,0,0,S\n"
    "PILE04=310,10,SAME\nPILE05=390,10,SAME\nPILE06=470,10,SAME\n"
    "PILE07=10,120,71,240,0,2,3,109,202,401,0,0,0,DDU\n"
    "PILE08=90,120,SAME\nPILE09=170,120,SAME\nPILE10=250,120,SAME\n"
    "HELP1=Build the four foundations up in suit from the ace to the king.\nHELP2=N\n"
    "BUTTON1=440,300,100,25,1,\"Close a gap\"\n";

GameDefinition Read(const std::string& text, const char* section) {
    GameDefinition definition;
    ReadGameDefinition(IniFile::FromText(text).ReadSectionValues(section), definition);
    return definition;
}

TEST(DefinitionCheck, AWellMadeGameHasNone) {
    GameDefinition definition = Read(kFourTowers, "Four Towers");
    EXPECT_EQ(definition.controls.size(), 11u);
    EXPECT_TRUE(FindDefinitionProblems(definition).empty());
}

struct ProblemCase {
    const char* what;
    std::string section;
    std::vector<std::string> problems;
};

class DefinitionProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DefinitionProblems, AreFound) {
    EXPECT_EQ(FindDefinitionProblems(Read("[G]\n" + GetParam().section, "G")), GetParam().problems)
        << GetParam().what;
}

const std::string kFullDeal = "Pile1=0,0,71,96,0,2,0,0,0,401,0,0,0," + std::string(52, 'U') + "\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DefinitionProblems,
    ::testing::Values(
        ProblemCase{"no piles",
                    "Name=Nothing\n",
                    {"the game has no piles",
                     "the deal patterns hold 0 D and U letters for the 52 cards left after "
                     "Preplay"}},
        ProblemCase{"a full deal", kFullDeal, {}},
        ProblemCase{"too few letters",
                    "Pile1=0,0,71,96,0,2,0,0,0,401,0,0,0,UUU\n",
                    {"the deal patterns hold 3 D and U letters for the 52 cards left after "
                     "Preplay"}},
        ProblemCase{"a Preplay card no S letter deals",
                    "Preplay=1\n" + kFullDeal,
                    {"the deal patterns hold 0 S letters for 1 card of Preplay",
                     "the deal patterns hold 52 D and U letters for the 51 cards left after "
                     "Preplay"}},
        ProblemCase{"two decks count double",
                    "Decks=2\n" + kFullDeal,
                    {"the deal patterns hold 52 D and U letters for the 104 cards left after "
                     "Preplay"}},
        ProblemCase{"a stock followed by a button",
                    "Pile1=0,0,71,96,2,0,91,0,0,404,301,0,0," + std::string(52, 'D') +
                        "\nButton1=100,0,50,20,1,x\n",
                    {"Pile1 deals to the item after it, which is not a pile"}},
        ProblemCase{"the last pile deals by click action 301",
                    "Pile1=0,0,71,96,2,0,0,0,0,404,301,0,0," + std::string(52, 'D') + "\n",
                    {"Pile1 deals to the item after it, which is not a pile"}},
        ProblemCase{"a pile past the table area",
                    "Formwidth=200\nFormheight=200\nPile1=130,0,71,96,0,2,0,0,0,401,0,0,0," +
                        std::string(52, 'U') + "\n",
                    {"Pile1 (130,0 71x96) reaches outside the table area 192x154"}},
        ProblemCase{"a button above the table area",
                    kFullDeal + "Button1=10,-1,50,20,1,x\n",
                    {"Button1 (10,-1 50x20) reaches outside the table area 632x394"}}));

TEST(CheckGame, ReportsMissingFilesSectionsAndReadingErrors) {
    testing::TempDirectory dir;
    dir.Write("kestrane.ini",
              "[Gamelist]\nFour Towers=towers.ini\nLost=gone.ini\nNoFile=\nWrong=towers.ini\n"
              "Broken=broken.ini\n");
    dir.Write("Towers.ini", kFourTowers);
    dir.Write("broken.ini", "[Broken]\nPile1=1,2,3\n");
    Catalogue catalogue = ReadCatalogue(dir.Path());
    auto problem = [&](const char* game) { return CheckGame(dir.Path(), catalogue, game).problem; };
    EXPECT_EQ(problem("Four Towers"), "");
    EXPECT_EQ(problem("Lost"), "file 'gone.ini' not found");
    EXPECT_EQ(problem("NoFile"), "the catalogue names no file for this game");
    EXPECT_EQ(problem("Wrong"), "no section [Wrong] in 'towers.ini'");
    EXPECT_EQ(problem("Broken"), "List index out of bounds (3)");
}

}  // namespace
}  // namespace dovapack
