// The line that says what the check of a root list proved: its three outcomes, the roots it
// added, took out or found touching, and how it names the places it left open.
#include "solve/text/stelle_text.h"
#include "worker/pruef_zeile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Liste builds a checked list with the given outcome and anzahl roots, all zero, and sets Gesamt
// to that same count; a case that wants a larger total, as 1273 over a list of 1000, sets
// Liste_Voll and Gesamt itself afterwards.
Gepruefte_Liste Liste(Pruef_Stand stand, int anzahl) {
    Gepruefte_Liste g;
    g.Stand = stand;
    g.Loesungen.assign(static_cast<std::size_t>(anzahl), 0.0L);
    g.Gesamt = anzahl;
    return g;
}

// One parameter row: the name that suffixes the generated test, the checked list, and the exact
// line Pruef_Zeile must return for it.
struct Zeilenfall {
    const char* name;
    Gepruefte_Liste liste;
    std::string zeile;
};

std::vector<Zeilenfall> Faelle() {
    std::vector<Zeilenfall> f;
    f.push_back({"decided", Liste(Pruef_Stand::Geprueft, 2),
                 "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen."});
    f.push_back({"decided_without_roots", Liste(Pruef_Stand::Geprueft, 0),
                 "Geprüft: Im Suchbereich gibt es sicher keine Lösung."});
    {
        // With Liste_Voll set and Gesamt above the list length, the expected line names the total
        // of 1273 instead of saying there are no further roots.
        Gepruefte_Liste g = Liste(Pruef_Stand::Geprueft, 1000);
        g.Liste_Voll = true;
        g.Gesamt = 1273;
        f.push_back(
            {"decided_beyond_the_list", g, "Geprüft: Im Suchbereich gibt es 1273 Lösungen."});
    }
    {
        // Ergaenzt and Beruehrstellen hold 1-based root numbers, as X2 in the text shows; one
        // entry each gives the singular wording "hat X2 ergänzt" and "ist eine Berührstelle".
        Gepruefte_Liste g = Liste(Pruef_Stand::Geprueft, 3);
        g.Ergaenzt = {2};
        g.Beruehrstellen = {2};
        f.push_back({"one_added_touching_root", g,
                     "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. Die Prüfung hat X2 "
                     "ergänzt. X2 ist eine Berührstelle (doppelte Lösung)."});
    }
    {
        // Three added roots are joined by comma and "und", and two touching roots switch the
        // wording to the plural "sind Berührstellen".
        Gepruefte_Liste g = Liste(Pruef_Stand::Geprueft, 9);
        g.Ergaenzt = {1, 5, 9};
        g.Beruehrstellen = {3, 4};
        f.push_back({"three_added_two_touching", g,
                     "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. Die Prüfung hat X1, "
                     "X5 und X9 ergänzt. X3 und X4 sind Berührstellen (doppelte Lösungen)."});
    }
    {
        // 474 added roots are expected as a count, "474 Lösungen ergänzt", not named one by one.
        Gepruefte_Liste g = Liste(Pruef_Stand::Geprueft, 637);
        for (int i = 1; i <= 474; ++i)
            g.Ergaenzt.push_back(i);
        f.push_back({"many_added", g,
                     "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. Die Prüfung hat 474 "
                     "Lösungen ergänzt."});
    }
    {
        Gepruefte_Liste g = Liste(Pruef_Stand::Geprueft, 1);
        // Gestrichen holds x values rather than root numbers, written with a decimal comma as "x =
        // 0,5".
        g.Gestrichen = {0.5L};
        f.push_back({"one_taken_out", g,
                     "Geprüft: Im Suchbereich gibt es keine weiteren Lösungen. Die Prüfung hat x = "
                     "0,5 gestrichen: dort ist keine Lösung."});
    }
    {
        // The end -6.25 is expected as -6,2: rounded outward at the first decimal that shows the
        // width of 1.25. With a root in the list the line says "weitere Lösungen".
        Gepruefte_Liste g = Liste(Pruef_Stand::Offen, 1);
        g.Offen = {{-7.5L, -6.25L}};
        f.push_back({"one_open_stretch", g,
                     "Nicht entschieden: zwischen x = -7,5 und x = -6,2 kann es weitere Lösungen "
                     "geben."});
    }
    {
        Gepruefte_Liste g = Liste(Pruef_Stand::Offen, 0);
        // A stretch with equal ends is named "bei x = 0,5", and places are joined by "sowie"; with
        // no roots listed the line drops "weitere".
        g.Offen = {{-0.25L, 0.25L}, {0.5L, 0.5L}};
        f.push_back({"two_open_places_no_root", g,
                     "Nicht entschieden: zwischen x = -0,25 und x = 0,25 sowie bei x = 0,5 kann es "
                     "Lösungen geben."});
    }
    {
        // Of five open stretches only the first three are named, and the other two are counted as
        // "an 2 weiteren Stellen"; the touching root is still reported after them.
        Gepruefte_Liste g = Liste(Pruef_Stand::Offen, 4);
        for (int i = 0; i < 5; ++i)
            g.Offen.push_back({-1000.0L + i, -999.0L + i});
        g.Beruehrstellen = {4};
        f.push_back(
            {"five_open_stretches", g,
             "Nicht entschieden: zwischen x = -1000 und x = -999, zwischen x = -999 und x = "
             "-998, zwischen x = -998 und x = -997 sowie an 2 weiteren Stellen kann es "
             "weitere Lösungen geben. X4 ist eine Berührstelle (doppelte Lösung)."});
    }
    {
        // A cancelled check names where it stopped, 12.5 as "12,5", and still reports the root it
        // had added.
        Gepruefte_Liste g = Liste(Pruef_Stand::Abgebrochen, 2);
        g.Abbruch_X = 12.5L;
        g.Ergaenzt = {2};
        f.push_back(
            {"cancelled", g, "Prüfung abgebrochen bei x = 12,5. Die Prüfung hat X2 ergänzt."});
    }
    return f;
}

class Pruef_Zeile_Test : public testing::TestWithParam<Zeilenfall> {};

TEST_P(Pruef_Zeile_Test, SaysWhatTheCheckProved) {
    const Zeilenfall& fall = GetParam();
    // The second argument is the number of listed roots, taken here from the length of Loesungen.
    EXPECT_EQ(Pruef_Zeile(fall.liste, static_cast<int>(fall.liste.Loesungen.size())), fall.zeile);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pruef_Zeile_Test, testing::ValuesIn(Faelle()),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

struct Stelle {
    long double von;
    long double bis;
    const char* text;
};

class Stelle_Text_Test : public testing::TestWithParam<Stelle> {};

// The ends are rounded outward at the first decimals that show the width, so that the stretch
// named holds the one meant.
TEST_P(Stelle_Text_Test, NamesAStretchThatHoldsIt) {
    const Stelle& s = GetParam();
    EXPECT_EQ(Stelle_Text(s.von, s.bis), s.text);
}

// Ends are named with at most ten decimals: 0.5 ± 1e-19 rounds outward to 0,4999999999 and
// 0,5000000001. Ends near 1e-4000 need long double's range and round outward to 0 and
// 0,0000000001.
INSTANTIATE_TEST_SUITE_P(
    Stellen, Stelle_Text_Test,
    testing::Values(
        Stelle{-7.5L, -6.25L, "zwischen x = -7,5 und x = -6,2"},
        Stelle{2.0L, 3.0L, "zwischen x = 2 und x = 3"},
        Stelle{-1000.0L, 1000.0L, "zwischen x = -1000 und x = 1000"},
        Stelle{0.333333333333L, 0.333333333334L, "zwischen x = 0,3333333333 und x = 0,3333333334"},
        Stelle{0.5L - 1e-19L, 0.5L + 1e-19L, "zwischen x = 0,4999999999 und x = 0,5000000001"},
        Stelle{1e-4000L, 2e-4000L, "zwischen x = 0 und x = 0,0000000001"},
        Stelle{-2e-4000L, -1e-4000L, "zwischen x = -0,0000000001 und x = 0"},
        Stelle{0.5L, 0.5L, "bei x = 0,5"}));

} // namespace
