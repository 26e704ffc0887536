#include "engine/sprache/woerter.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

// The word list against what reads it: translation, the evaluation of every function word,
// and the fuzzer's dictionary.
namespace {

TEST(Woerter, EachWordTranslatesToItsCode) {
    for (const Wort& wort : Woerter) {
        const std::string text(wort.text);
        const Formel f = Uebersetzt(text);
        EXPECT_EQ(f.Code_Anzahl, 2) << text;
        EXPECT_EQ(f.Code[1], wort.code) << text;
        EXPECT_EQ(f.Unbekannt_Anzahl, 0) << text;
    }
}

// Each function word evaluated by the program, by the walk and in a row gives exactly what
// the list says the word computes.
TEST(Woerter, EachFunctionWordComputesItsListedFunction) {
    for (const Wort& wort : Woerter) {
        if (wort.art != Wortart::Funktion) continue;
        const std::string text = std::string(wort.text) + "(x)";
        for (const long double x : {0.25L, 0.75L, 2.5L}) {
            int fehler = 0;
            const long double erwartet = Rechenvorschrift_Tafel[wort.code](x, fehler);
            Formel f = Uebersetzt(text);
            f.X = x;
            const long double programm = f.Auswerten();
            const long double walk = f.Auswerten_Referenz();
            EXPECT_EQ(std::memcmp(&programm, &erwartet, 10), 0) << text << " at " << double(x);
            EXPECT_EQ(std::memcmp(&walk, &erwartet, 10), 0) << text << " at " << double(x);
        }
    }
}

TEST(Woerter, OnlyFunctionWordsAreFunctionCodes) {
    int funktionen = 0;
    for (int code = 0; code < 256; ++code)
        funktionen += Ist_Funktionscode(static_cast<unsigned char>(code));
    EXPECT_EQ(funktionen, 24);
    EXPECT_FALSE(Ist_Funktionscode(147)); // never produced
    for (const unsigned char code : {Code_X, Code_Y, Code_E, Code_Pi, Code_Zahl, Code_Unbekannt})
        EXPECT_FALSE(Ist_Funktionscode(code)) << int(code);
}

// The fuzzer finds the words it is given far sooner than by chance.
TEST(Woerter, FuzzDictionaryListsEveryWord) {
    const auto pfad = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                      "fuzz" / "formel.dict";
    std::ifstream datei(pfad);
    ASSERT_TRUE(datei) << pfad;
    std::set<std::string> eintraege;
    for (std::string zeile; std::getline(datei, zeile);)
        eintraege.insert(zeile);
    for (const Wort& wort : Woerter)
        EXPECT_EQ(eintraege.count("\"" + std::string(wort.text) + "\""), 1u) << wort.text;
}

} // namespace
