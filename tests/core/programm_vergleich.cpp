/*
 * Checks one formula text across every way of evaluating it. Programm_Vergleichen translates the
 * text into one static Formel and, at each point of X_Werte, measures Auswerten against
 * Auswerten_Referenz: value bits, Formel::Fehler, errno, thrown fault kind and, when nothing was
 * thrown, Code_Pos and Stapel_Tiefe. It keeps Auswerten_Bei's result for each point and hands
 * these to Reihe_Vergleichen, which checks Reihe_Auswerten against them. Kompilat_Vergleichen then
 * checks the compiled rows against Reihe_Auswerten. The Formel and both Reihen_Speicher are
 * static, so calls reuse them, and each check returns at its first failure.
 */
#include "programm_vergleich.h"

#include "engine/auswertung/fehlschlag.h"
#include "engine/auswertung/formel.h"
#include "engine/gleitkomma_fehler.h"
#include "engine/maschinen_code/kompilat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Everything one evaluation leaves behind, so that two evaluation paths can be compared field by
// field.
struct Ergebnis {
    unsigned char bits[10] = {}; // the 80 bits of the value; padding is not compared
    // Formel::Fehler after the evaluation.
    int fehler = 0;
    // errno after the evaluation.
    int fehlernummer = 0;
    int fault = -1; // -1 none, else the fault's kind
    int code_pos = 0;
    int stapel_tiefe = 0;
};

// auswertung is a pointer to a member function of Formel, so the same measurement runs either
// evaluation path.
template <class Auswertung> Ergebnis Messen(Formel& f, long double x, Auswertung auswertung) {
    Ergebnis e;
    f.X = x;
    // errno is cleared first, so any value it holds afterwards was set by this evaluation.
    errno = 0;
    try {
        const long double wert = (f.*auswertung)();
        // Copies only the first ten bytes, the 80 bits of the value; when a fault is thrown the
        // bits stay zero in both results.
        std::memcpy(e.bits, &wert, sizeof e.bits);
    } catch (const Gleitkomma_Fehler& fehler) {
        e.fault = static_cast<int>(fehler.art());
    }
    // The fields are read even after a throw, so the state the evaluation left behind is recorded
    // either way.
    e.fehler = f.Fehler;
    e.fehlernummer = errno;
    e.code_pos = f.Code_Pos;
    e.stapel_tiefe = f.Stapel_Tiefe;
    return e;
}

// Signed zeros, small fractions, magnitudes up to 1e300, 5000 for the overflowing power in the
// table, infinity and NaN: 21 points, which must fit in one row.
const long double X_Werte[] = {0.0L,
                               -0.0L,
                               1.0L,
                               -1.0L,
                               0.5L,
                               -0.5L,
                               2.0L,
                               3.0L,
                               -2.5L,
                               1e-3L,
                               0.1L,
                               7.25L,
                               -13.0L,
                               100.0L,
                               1e5L,
                               -1e5L,
                               1e300L,
                               -1e300L,
                               5000.0L,
                               std::numeric_limits<long double>::infinity(),
                               std::numeric_limits<long double>::quiet_NaN()};

// All points in one row evaluation, then again with every third point marked beforehand:
// each point is judged as alone, whatever its neighbours are. einzeln holds Auswerten_Bei
// at each point.
void Reihe_Vergleichen(Formel& f, const std::string& text, const Auswertung* einzeln, int anzahl) {
    // Static scratch storage, reused by every call.
    static Reihen_Speicher speicher;
    // The first round marks nothing beforehand. The second marks points 0, 3, 6 and so on before
    // the row runs.
    for (const int vorher_markiert : {0, 3}) {
        long double werte[Reihe_Laenge];
        unsigned char gescheitert[Reihe_Laenge] = {};
        // The test of vorher_markiert in the condition keeps the first round from marking
        // anything, and from looping forever with a step of 0.
        for (int i = 0; vorher_markiert != 0 && i < anzahl; i += vorher_markiert)
            gescheitert[i] = 1;
        f.Reihe_Auswerten(X_Werte, anzahl, werte, gescheitert, speicher);
        for (int i = 0; i < anzahl; ++i) {
            SCOPED_TRACE(text +
                         " in a row at x = " + std::to_string(static_cast<double>(X_Werte[i])) +
                         (vorher_markiert != 0 ? ", every third point marked" : ""));
            // A point marked beforehand must still carry its mark of 1 and is not compared
            // further.
            if (vorher_markiert != 0 && i % vorher_markiert == 0) {
                EXPECT_EQ(gescheitert[i], 1);
                continue;
            }
            // An unmarked point must fail in the row exactly when it failed on its own.
            EXPECT_EQ(gescheitert[i] != 0, einzeln[i].Gescheitert());
            // A mark is at most Fehlschlag::Nicht_Endlich.
            EXPECT_LE(gescheitert[i], static_cast<unsigned char>(Fehlschlag::Nicht_Endlich));
            if (!einzeln[i].Gescheitert()) {
                // Values are compared bit for bit, ten bytes, only where the single evaluation
                // succeeded.
                EXPECT_EQ(std::memcmp(&werte[i], &einzeln[i].Wert, 10), 0);
            }
            // Stops at the first failing point, so one broken formula does not flood the output.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The compiled rows against the rows, on the points above and on a row of plain ones, with
// and without points marked beforehand: the same mark at every point, the same bits at every
// point that did not fail.
void Kompilat_Vergleichen(Formel& f, const std::string& text) {
    // Kompilat::Erzeugen yields a pointer-like handle; the row comparison needs the already
    // translated f.
    const auto kompilat = Kompilat::Erzeugen(f);
    // When Unbekannt_Anzahl is not zero, no compiled form may be produced.
    if (f.Unbekannt_Anzahl != 0) {
        EXPECT_EQ(kompilat, nullptr) << text;
        return;
    }
    if (kompilat == nullptr) {
        // Refused only for a constant that is not finite.
        bool unendlich = false;
        // Looks for a non-finite value in Konstanten at the quelle of any instruction.
        for (int i = 0; i < f.Programm_Laenge; ++i)
            unendlich = unendlich || !std::isfinite(f.Konstanten[f.Programm[i].quelle]);
        EXPECT_TRUE(unendlich) << text << " was not compiled";
        return;
    }
    static Reihen_Speicher speicher;
    long double gewoehnlich[Reihe_Laenge];
    for (int i = 0; i < Reihe_Laenge; ++i)
        gewoehnlich[i] = static_cast<long double>(i - 20) / 7;
    const int anzahl_x = static_cast<int>(std::size(X_Werte));
    // Runs on two point sets: the special X_Werte with their count, and the plain points filling a
    // whole row.
    for (const auto& [x, anzahl] : {std::pair{X_Werte, anzahl_x}, {gewoehnlich, Reihe_Laenge}}) {
        for (const int vorher_markiert : {0, 3}) {
            long double zeilen[Reihe_Laenge];
            long double maschine[Reihe_Laenge];
            unsigned char zeilen_marken[Reihe_Laenge] = {};
            unsigned char maschine_marken[Reihe_Laenge] = {};
            // Both mark arrays get the same marks, here 2, so a compiled row that changed or
            // dropped a mark shows up as a difference.
            for (int i = 0; vorher_markiert != 0 && i < anzahl; i += vorher_markiert)
                zeilen_marken[i] = maschine_marken[i] = 2;
            f.Reihe_Auswerten(x, anzahl, zeilen, zeilen_marken, speicher);
            // Both rows use the same scratch storage, one after the other.
            kompilat->Reihe_Auswerten(f, x, anzahl, maschine, maschine_marken, speicher);
            for (int i = 0; i < anzahl; ++i) {
                SCOPED_TRACE(text +
                             " compiled, at x = " + std::to_string(static_cast<double>(x[i])) +
                             (vorher_markiert != 0 ? ", every third point marked" : ""));
                // Marks must agree at every point, including the points marked beforehand.
                EXPECT_EQ(maschine_marken[i], zeilen_marken[i]);
                // Values are compared only where the row left the point unmarked.
                if (zeilen_marken[i] == 0) {
                    EXPECT_EQ(std::memcmp(&maschine[i], &zeilen[i], 10), 0)
                        << static_cast<double>(maschine[i]) << " "
                        << static_cast<double>(zeilen[i]);
                }
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

} // namespace

void Programm_Vergleichen(const std::string& text) {
    // One static Formel is translated afresh for each text.
    static Formel f;
    f.Text_Setzen(text.c_str());
    f.Uebersetzen();
    constexpr int anzahl = static_cast<int>(std::size(X_Werte));
    // Holds at compile time, so X_Werte fits into the fixed-size row arrays used in the row
    // checks.
    static_assert(anzahl <= Reihe_Laenge);
    Auswertung einzeln[anzahl];
    for (int i = 0; i < anzahl; ++i) {
        const long double x = X_Werte[i];
        const Ergebnis programm = Messen(f, x, &Formel::Auswerten);
        const Ergebnis walk = Messen(f, x, &Formel::Auswerten_Referenz);
        SCOPED_TRACE(text + " at x = " + std::to_string(static_cast<double>(x)));
        // The two paths must agree bit for bit, including when both are zero after a fault.
        EXPECT_EQ(std::memcmp(programm.bits, walk.bits, sizeof walk.bits), 0);
        EXPECT_EQ(programm.fehler, walk.fehler);
        EXPECT_EQ(programm.fehlernummer, walk.fehlernummer);
        EXPECT_EQ(programm.fault, walk.fault);
        // The program leaves the walk's position and depth; a fault leaves the walk midway.
        if (walk.fault < 0) {
            EXPECT_EQ(programm.code_pos, walk.code_pos);
            EXPECT_EQ(programm.stapel_tiefe, walk.stapel_tiefe);
        }
        // Returning here also skips the row and compiled checks, which rely on every entry of
        // einzeln being filled.
        if (::testing::Test::HasFailure()) return;
        // Auswerten_Bei's result at this point, kept as the reference for the row evaluation.
        einzeln[i] = Auswerten_Bei(f, x);
    }
    Reihe_Vergleichen(f, text, einzeln, anzahl);
    Kompilat_Vergleichen(f, text);
}

std::vector<const char*> Beispiel_Seiten() {
    // Includes plain numbers, an upper-case X, LN and LOG in capitals, and "1,34" with a comma.
    static const char* const beispiele[] = {"3*X",
                                            "15",
                                            "X^2",
                                            "X+2",
                                            "3X^5+2X^2+X+30",
                                            "970.8032273",
                                            "3X^5+2X^2+X+30",
                                            "483436",
                                            "sqrt(x)",
                                            "sin(x)*3",
                                            "sqrt(x+18+sqrt(2*x+10))",
                                            "5",
                                            "sqrt(x)",
                                            "0.1*x^2",
                                            "(x+4)^(1/3)",
                                            "5",
                                            "3^X",
                                            "3.976277948",
                                            "X^X+2.0*X^2+1,34*X",
                                            "94.31695275",
                                            "X^3+X^2+3*X+3.7^X-LN(X*100)",
                                            "13.98690655",
                                            "x^2",
                                            "sqrt(x)",
                                            "ln(x*0.23)",
                                            "log(x+3.51)",
                                            "X^5.3+10*X^2-LOG(X*374.0)",
                                            "339.6004709",
                                            "3.71^X+LOG(X)*133.0",
                                            "62.39007573",
                                            "x^2+LOG(x)*100",
                                            "74.55284819",
                                            "7*2^x",
                                            "3^x+32.28855158",
                                            "(X*100)^0.5+X^3+100",
                                            "140.1198911",
                                            "3^X*X+5",
                                            "69.31950648",
                                            "4/(X-5)-2/(X+4)+5/(X+1)",
                                            "0",
                                            "tan(x)",
                                            "0.5",
                                            "cos(x)",
                                            "sin(x)",
                                            "cos(x)",
                                            "x^3",
                                            "cos(2*x)+x",
                                            "x^3",
                                            "X*(X+31)",
                                            "690",
                                            "(X+5)*(X-3)",
                                            "153",
                                            "42/70",
                                            "X/(X+60)",
                                            "X+1",
                                            "79+2/(X+3)",
                                            "X+44",
                                            "79+2/(X+3)",
                                            "X+7.5",
                                            "12.5+3*x/(x+5)",
                                            "12/25",
                                            "X/(X+15)",
                                            "X+(2+1/2)",
                                            "(3+2/5)",
                                            "X+17",
                                            "10*X/15",
                                            "X-9",
                                            "3*X+2",
                                            "X-0.5",
                                            "2.5*x",
                                            "X-(3+1/X)",
                                            "2+1/(X+1)",
                                            "X-(9+2/3)",
                                            "(4+1/X)",
                                            "X+21",
                                            "X+3/(X+2)",
                                            "(40+2*X)*(30+2*X)",
                                            "4*1200",
                                            "0.3*X",
                                            "3/10",
                                            "1.25*X",
                                            "5/9",
                                            "X/4",
                                            "5",
                                            "X/7",
                                            "8",
                                            "X/0.5",
                                            "20",
                                            "X/2.7",
                                            "5.2",
                                            "X/3",
                                            "2/3",
                                            "X/5",
                                            "(6+2/15)",
                                            "X/(1/2)",
                                            "(4+2/3)",
                                            "X/(3+2/5)",
                                            "(4+7/17)",
                                            "30",
                                            "X-6",
                                            "(5+1/2)",
                                            "(4+1/2)+X",
                                            "4/5",
                                            "8*X",
                                            "(3+3/5)",
                                            "(2+1/2)*X",
                                            "(4+2/3)",
                                            "(1+3/7)*X",
                                            "2.5",
                                            "X/4",
                                            "(3+1/2)",
                                            "x/0.5",
                                            "(4+1/5)",
                                            "X/(3+5/7)",
                                            "10/x",
                                            "5",
                                            "4.5/X",
                                            "1.5",
                                            "5/X",
                                            "3/14",
                                            "13/X",
                                            "(5+1/5)",
                                            "20/X",
                                            "(3+1/3)",
                                            "(5.4/X)",
                                            "(1+4/5)",
                                            "99/55",
                                            "72/X",
                                            "6/14",
                                            "72/X",
                                            "50/30",
                                            "X/(112-X)"};
    // The vector points into the static array, so its string literals stay valid after the return.
    return {std::begin(beispiele), std::end(beispiele)};
}
