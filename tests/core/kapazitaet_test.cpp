#include "engine/auswertung/formel.h"
#include "formel_hilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Texts at and beyond the engine's capacities: nothing is written or read outside the
// arrays (the sanitizer build checks that), and a formula that does not fit is refused
// like one with an unknown word.
namespace {

void Erwarte_Abgelehnt(const Formel& f) {
    EXPECT_EQ(f.Unbekannt_Anzahl, 1);
    EXPECT_EQ(f.Code_Anzahl, 2);
    EXPECT_EQ(f.Code[1], Code_Unbekannt);
    EXPECT_EQ(f.Code[2], Code_Ende);
    EXPECT_LE(std::strlen(f.Text), 255u);
}

TEST(Kapazitaet, TextBeyond255CharactersIsShortenedAndRefused) {
    Formel f{};
    f.Text_Setzen(std::string(300, '1').c_str());
    EXPECT_EQ(std::strlen(f.Text), 255u);
    f.Uebersetzen();
    Erwarte_Abgelehnt(f);
    f.Text_Setzen(std::string(255, '1').c_str());
    f.Uebersetzen();
    EXPECT_EQ(f.Unbekannt_Anzahl, 0);
}

TEST(Kapazitaet, InsertedSignsThatOverflowTheTextAreRefused) {
    std::string text;
    while (text.size() + 2 <= 255)
        text += "1x";
    text += "1"; // 128 digits, each but the last followed by a letter
    ASSERT_EQ(text.size(), 255u);
    Erwarte_Abgelehnt(Uebersetzt(text));
}

TEST(Kapazitaet, InsertedSignsThatFitAreKept) {
    const Formel f = Uebersetzt("1x+1x");
    EXPECT_STREQ(f.Text, "1*x+1*x");
    EXPECT_EQ(f.Unbekannt_Anzahl, 0);
}

TEST(Kapazitaet, NumberOf255Digits) {
    const Formel f = Uebersetzt(std::string(255, '9'));
    EXPECT_EQ(f.Code_Anzahl, 2);
    EXPECT_EQ(f.Code[1], Code_Zahl);
    EXPECT_GT(f.Konstanten[1], 9.9e254L);
}

TEST(Kapazitaet, WordOf200LettersIsOneUnknownWord) {
    const Formel f = Uebersetzt(std::string(200, 'a'));
    EXPECT_EQ(f.Unbekannt_Anzahl, 1);
    EXPECT_EQ(f.Code_Anzahl, 2);
}

TEST(Kapazitaet, CodeOfTooManyTokensIsRefused) {
    Erwarte_Abgelehnt(Uebersetzt(std::string(300, '(')));
    std::string summe = "x";
    while (summe.size() + 2 <= 255)
        summe += "+x"; // 127 x and 126 plus signs: 253 tokens and the end
    Erwarte_Abgelehnt(Uebersetzt(summe));
}

TEST(Kapazitaet, LongestAcceptedCodeReadsZerosPastItsEnd) {
    std::string summe = "x";
    while (summe.size() + 2 <= 251)
        summe += "+x"; // 251 tokens and the end at index 252
    Formel f = Uebersetzt(summe);
    ASSERT_EQ(f.Unbekannt_Anzahl, 0);
    ASSERT_EQ(f.Code_Anzahl, 252);
    for (int i = f.Code_Anzahl; i <= f.Code_Anzahl + 3; ++i)
        EXPECT_EQ(f.Code[i], 0);
    EXPECT_EQ(Messen_Bei(f, 2).wert, 2 * 126);
}

TEST(Kapazitaet, BracketsDeeperThanTheStackAreRefused) {
    const std::string tief = std::string(100, '(') + "x" + std::string(100, ')');
    Formel f = Uebersetzt(tief);
    Erwarte_Abgelehnt(f);
    const Messung a = Messen_Bei(f, 3);
    EXPECT_EQ(a.wert, 0);
    EXPECT_EQ(a.fehler, 1);
}

TEST(Kapazitaet, BracketsThatFitTheStackEvaluate) {
    const std::string tief = std::string(78, '(') + "x+1" + std::string(78, ')');
    Formel f = Uebersetzt(tief);
    ASSERT_EQ(f.Unbekannt_Anzahl, 0);
    EXPECT_EQ(Messen_Bei(f, 3).wert, 4);
}

TEST(Kapazitaet, ManyLookAheadLevelsEvaluate) {
    // 1+2*3^4+2*3^4+... : every "+" ends the levels that "*" and "^" opened.
    std::string text = "1";
    while (text.size() + 6 <= 251) // one token per character, the end at index 252
        text += "+2*3^4";
    Formel f = Uebersetzt(text);
    ASSERT_EQ(f.Unbekannt_Anzahl, 0);
    const long double glieder = static_cast<long double>((text.size() - 1) / 6);
    EXPECT_EQ(Messen_Bei(f, 0).wert, 1 + glieder * 162);
}

TEST(Kapazitaet, UnmatchedClosingBracketsNeverWriteBelowTheStack) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "sin2)";
    text += "(((x)))";
    Formel f = Uebersetzt(text);
    EXPECT_NO_THROW(Messen_Bei(f, 1));
}

} // namespace
