// Systems that the elimination handles well must keep their results bit for bit when its
// pivot tests change. The hashes below were recorded from the solver as it was before it
// learned to judge small pivots and the rank of a system.
#include "solve/gausalgorithmus.h"
#include "solve/text/c_format.h"
#include "tests/core/gauss_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The three generators that Ziehen dispatches to. Each enumerator's integer value also goes into
// the seed in the test and indexes the names in Gruppenname. Reordering or inserting enumerators
// therefore changes every drawn system and every test name.
enum class Art { Dicht, Diagonal, Duenn };

// One parameter row: a kind of system, its size and the hashes recorded for it. PrintTo and
// Gruppenname both render a row from its kind and size.
struct Gruppe {
    Art art;
    // Number of unknowns, which is also the number of equations. It also enters the seed, so each
    // size draws its own sequence.
    int n;
    std::vector<std::uint64_t> hashes; // one per system, in the order drawn
    // Systems whose cyclic order meets a pivot far below another candidate of its column;
    // row exchanges solve them now, so their last bits may change.
    std::vector<std::size_t> mit_kleinem_pivot{};
};

// Printer that gtest uses for a parameter; it shows the raw enumerator value, e.g. "2/19" for the
// sparse kind at size 19.
void PrintTo(const Gruppe& gruppe, std::ostream* aus) {
    *aus << static_cast<int>(gruppe.art) << "/" << gruppe.n;
}

// Draws an integer from von to bis and divides it by 100, giving a value with two decimals: von =
// 100, bis = 999 yields 1.00 to 9.99. Each call consumes exactly one engine output, so the order
// of calls decides every later value.
long double Hundertstel(std::mt19937& zufall, unsigned von, unsigned bis) {
    // bis - von + 1 is the number of possible hundredths, which needs bis >= von.
    return static_cast<long double>(von + zufall() % (bis - von + 1)) / 100.0L;
}

// Like the page's examples: solutions 1.00..9.99, coefficients 1.00..99.99.
System Dicht(std::mt19937& zufall, int n) {
    System s;
    // Index 0 is unused; unknowns are counted from 1, as in the solver's arrays.
    std::vector<long double> x(n + 1);
    // The solution is drawn first and the right-hand sides are built from it. Their sums are
    // rounded in long double, so the known x fits the system only to rounding.
    for (int k = 1; k <= n; ++k)
        x[k] = Hundertstel(zufall, 100, 999);
    for (int j = 1; j <= n; ++j) {
        long double wert = 0;
        for (int k = 1; k <= n; ++k) {
            // koeffizienten is indexed [unknown][equation]: k picks the unknown and j picks the
            // equation.
            s.koeffizienten[k][j] = Hundertstel(zufall, 100, 9999);
            wert += s.koeffizienten[k][j] * x[k];
        }
        s.werte[j] = wert;
    }
    return s;
}

// Each unknown's coefficient in its own equation outweighs all its other coefficients
// together, so every pivot is the largest of its column; signs are mixed.
System Diagonal(std::mt19937& zufall, int n) {
    System s;
    for (int k = 1; k <= n; ++k) {
        // Here k is the unknown and j the equation, so summe adds the off-diagonal magnitudes of
        // column k. The dominance is therefore per column, and that is what makes each pivot the
        // largest in its column.
        long double summe = 0;
        for (int j = 1; j <= n; ++j) {
            if (j == k) continue;
            // Magnitude 0.00 to 9.99 with a sign from a separate draw; zero coefficients can
            // occur.
            const long double a = Hundertstel(zufall, 0, 999) * (zufall() % 2 ? 1 : -1);
            s.koeffizienten[k][j] = a;
            summe += a < 0 ? -a : a;
        }
        // The diagonal exceeds its column's sum by 1.00 to 9.99. Example: off-diagonals 3.50 and
        // -2.25 give summe 5.75, so the diagonal is ±6.75 to ±15.74.
        s.koeffizienten[k][k] = (summe + Hundertstel(zufall, 100, 999)) * (zufall() % 2 ? 1 : -1);
    }
    for (int j = 1; j <= n; ++j)
        s.werte[j] = Hundertstel(zufall, 0, 19999) - 100;
    return s;
}

// Upper triangular with a strong diagonal and its equations shuffled: zeros in the wrong
// places, so the cyclic orders restart and often give way to row exchanges.
System Duenn(std::mt19937& zufall, int n) {
    // zeilen[j] is equation j counted from 0: n coefficients, then the right-hand side at index n.
    // Entries left at 0 are the sparse zeros.
    std::vector<std::vector<long double>> zeilen(n, std::vector<long double>(n + 1, 0.0L));
    for (int j = 0; j < n; ++j) {
        // Only k >= j is filled, so each row has zeros left of its diagonal. The diagonal is 1.00
        // to 99.99 and never zero. Each entry to its right is 0.01 to 0.99 with probability one
        // half; the coin draw comes first, so an entry consumes one or two outputs.
        for (int k = j; k < n; ++k)
            if (k == j)
                zeilen[j][k] = Hundertstel(zufall, 100, 9999);
            else if (zufall() % 2 == 0)
                zeilen[j][k] = Hundertstel(zufall, 1, 99);
        // Right-hand side 1.00 to 99.99.
        zeilen[j][n] = Hundertstel(zufall, 100, 9999);
    }
    // The permutation depends on all earlier draws. std::shuffle's algorithm is left to the
    // standard library, so a different library can order the equations differently and change the
    // recorded hashes.
    std::shuffle(zeilen.begin(), zeilen.end(), zufall);
    System s;
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k)
            s.koeffizienten[k][j] = zeilen[j - 1][k - 1];
        s.werte[j] = zeilen[j - 1][n];
    }
    return s;
}

// Picks the generator for the kind and passes the same engine through, so draws continue the
// group's single sequence.
System Ziehen(Art art, std::mt19937& zufall, int n) {
    switch (art) {
    case Art::Dicht:
        return Dicht(zufall, n);
    case Art::Diagonal:
        return Diagonal(zufall, n);
    case Art::Duenn:
        return Duenn(zufall, n);
    }
    // Reached only for an Art value outside the three enumerators; it yields a default System.
    return {};
}

// Stateless fixture; each Gruppe row becomes its own test instance.
class Gauss_Bitgleich : public testing::TestWithParam<Gruppe> {};

TEST_P(Gauss_Bitgleich, KeepsTheRecordedBits) {
    const Gruppe& gruppe = GetParam();
    // Seed from kind and size: Diagonal (1) with n = 7 seeds 7107. Seeds stay distinct across rows
    // while n < 100, and each group replays its sequence regardless of which other tests run.
    std::mt19937 zufall(7000u + 100u * static_cast<unsigned>(gruppe.art) +
                        static_cast<unsigned>(gruppe.n));
    // Collects every computed hash so that a failing run prints the current list in the same
    // literal form used in Gruppen.
    std::string ist = "{";
    bool gleich = true;
    // At least six systems are drawn even when fewer hashes are recorded, and any index without a
    // recorded hash fails. System i is reproducible only if every system before it was drawn
    // first, which is why nothing leaves the loop early.
    for (std::size_t i = 0; i < std::max<std::size_t>(gruppe.hashes.size(), 6); ++i) {
        const System s = Ziehen(gruppe.art, zufall, gruppe.n);
        // A fresh solver for each system, so no state carries from one system to the next.
        Gausalgorithmus g;
        // The returned flag goes to Fingerabdruck together with the solver and n, so a changed
        // decision to refuse a system also shows in the hash.
        const bool keine_loesung = g.Loesen(s.koeffizienten, s.werte, gruppe.n);
        const std::uint64_t hash = Fingerabdruck(g, keine_loesung, gruppe.n);
        // One entry such as "0x0664c95e042ea4c6u": 16 hex digits with a u suffix, and a comma
        // before every entry but the first.
        ist += Format_C("%s0x%016" PRIx64 "u", i == 0 ? "" : ", ", hash);
        // Exempted indices are still drawn, solved and printed; they are only not compared.
        const bool ausgenommen =
            std::find(gruppe.mit_kleinem_pivot.begin(), gruppe.mit_kleinem_pivot.end(), i) !=
            gruppe.mit_kleinem_pivot.end();
        if (ausgenommen) continue;
        // Each mismatch is reported separately, and the final expectation below then prints the
        // whole current list once.
        if (i >= gruppe.hashes.size() || hash != gruppe.hashes[i]) {
            gleich = false;
            ADD_FAILURE() << "system " << i << " changed";
        }
    }
    EXPECT_TRUE(gleich) << "now " << ist << "}";
}

std::vector<Gruppe> Gruppen() {
    // Every kind runs sizes 2 to 10, 15 and 19 with six hashes each. Only dense n = 19 exempts a
    // system, its index 5.
    return {Gruppe{Art::Dicht,
                   2,
                   {0x32e0cfdead283d5du, 0x6c3922c8fc8a789fu, 0x0d8fa058f88eaafeu,
                    0xc7006e608f098d3cu, 0xbdf767e13653ee88u, 0x41845d0034d71b72u}},
            Gruppe{Art::Dicht,
                   3,
                   {0xd618df604b014ec9u, 0x9c1d4373ae32de49u, 0xb678ac048b1d075au,
                    0x19988f7c63b09f97u, 0x131006f6d89fa1dbu, 0x1ed5f25659a4b3c1u}},
            Gruppe{Art::Dicht,
                   4,
                   {0xe11a3620fb8140b0u, 0x6047deaa411096c1u, 0x3890bb481bc5a007u,
                    0xa984c7829f52efb9u, 0x3ceb385c87fa6efcu, 0xb2138709fd8501c8u}},
            Gruppe{Art::Dicht,
                   5,
                   {0xc8b082b82dd86216u, 0x6a2af4264dd30fb9u, 0x83f2f760c73ab31fu,
                    0xca928876d110bf75u, 0x92d89ebbc6b42cc9u, 0xfcc0991f16a2f078u}},
            Gruppe{Art::Dicht,
                   6,
                   {0xc89b5a58eca8bf5au, 0x7f7a05a42e689436u, 0x073c9952943ee71bu,
                    0x2d057637f8bddf17u, 0x53ebcc528879e9f8u, 0xf9ff110083e78763u}},
            Gruppe{Art::Dicht,
                   7,
                   {0xefa00dd018a78d0eu, 0x4e1a2f931620d683u, 0x5f327118e6df921du,
                    0xad9bd044e5475760u, 0xc36bf7d31ac4dbd9u, 0x1ee23d5c4502219fu}},
            Gruppe{Art::Dicht,
                   8,
                   {0xb71a5c4169050fe2u, 0xff0b981bb9655e7eu, 0x3bf8d946f363e5aau,
                    0x41b6822df3aac7ccu, 0xbe9a484d9afabc87u, 0xf5a0b6300dbff0bfu}},
            Gruppe{Art::Dicht,
                   9,
                   {0x2b621bff9771b6b9u, 0x68a4df759ee2ebf4u, 0x959df653a014ec99u,
                    0xb383add0aeca9203u, 0xf2859b48b1b20d58u, 0x56794f52e9d03c7fu}},
            Gruppe{Art::Dicht,
                   10,
                   {0xfc14c1e1631c575bu, 0x01031dbb05313e0au, 0xf24f044a25ff4b71u,
                    0x813974a7fb04418du, 0x0a9fdf809d43cad9u, 0x51d1ec4236d63469u}},
            Gruppe{Art::Dicht,
                   15,
                   {0xba0dfe2c28527eb3u, 0xf23f074c17d1071fu, 0xffa0ff00ccc1316fu,
                    0xdc639b56bb4a418cu, 0xc2ef5d8dd0ee5214u, 0x01bddd22d1cf41b3u}},
            Gruppe{Art::Dicht,
                   19,
                   {0x4dbd7d50feb973cfu, 0xd151c9f17e5fb0fbu, 0x9e83f6c4a9e5992au,
                    0x68281bda5fd8564bu, 0x2bacd02bfacdae72u, 0x69dac9e6f1e1bb6bu},
                   // A pivot of 0.00078 of its column's largest; the old answer was off by
                   // 4E-15, the new one by 1E-18.
                   {5}},
            Gruppe{Art::Diagonal,
                   2,
                   {0x0664c95e042ea4c6u, 0x26248410d7c87372u, 0xa807ed3e0568eb3eu,
                    0x62705feed25330f2u, 0xa09b8d424e6a70eeu, 0x08461e5375e6d920u}},
            Gruppe{Art::Diagonal,
                   3,
                   {0xd68a9ec965953615u, 0x3e3ea3dd8d4e38d3u, 0x2de4a59cf27d9aecu,
                    0x5b1ad93893cb355fu, 0xdaea37f426fba92au, 0xfd356619f5dc37b2u}},
            Gruppe{Art::Diagonal,
                   4,
                   {0x0953b23aad614ec9u, 0x12963f2d594c8dd8u, 0x036b3c53a5b68cb1u,
                    0x4f9f0badf13eb897u, 0xc100a0fa41a3a232u, 0x3a86cae732487014u}},
            Gruppe{Art::Diagonal,
                   5,
                   {0x8dd79a8569289afbu, 0x69905d63b283ac52u, 0xcaf50e4d70ad0baeu,
                    0xc26a6c1d2d8905c8u, 0xbf9d312b64cfc8c2u, 0x473220e7fce0b64cu}},
            Gruppe{Art::Diagonal,
                   6,
                   {0x66f1882debea8ae1u, 0xe2f2a82221365345u, 0x7ce745759ca1e14fu,
                    0xdbefc95aa72f7d9bu, 0x6b1d93f13a394ccbu, 0x1e306c572d97f0b3u}},
            Gruppe{Art::Diagonal,
                   7,
                   {0x614d143b8d4ab361u, 0x7f9e1702f7329c16u, 0xb73f9f5aed824c61u,
                    0x686a03de74adb0b8u, 0x43ecbf397c2f9c43u, 0xd74c45d73e43e95eu}},
            Gruppe{Art::Diagonal,
                   8,
                   {0xacf4491ccce05d15u, 0xd4b16d0681ffe5a5u, 0x9764ee4149c30bdcu,
                    0x7ff4f0a95d8a4741u, 0xf789443b94fe1b2fu, 0x4daf5e4ba8d9e357u}},
            Gruppe{Art::Diagonal,
                   9,
                   {0x851c015409dd210au, 0x48bd4c2fc1dc90a1u, 0x5188ef0cc2f2e4ccu,
                    0x0614401bacbb6b34u, 0xbb13d7f6a60edabdu, 0x9eb7aab1c8c32578u}},
            Gruppe{Art::Diagonal,
                   10,
                   {0xa562f5842f2720e2u, 0x4b179a11385d22adu, 0xa721049f8d265a5au,
                    0x274b73c447281b02u, 0x5c5e31fb8a2074a2u, 0x42332aa1a94a8a55u}},
            Gruppe{Art::Diagonal,
                   15,
                   {0x977df9f8f01a7255u, 0x4eeac2d3e9671e89u, 0xc82c19515cc7c72cu,
                    0x6722d8184d3403e2u, 0x612ff2bf2ca2fca3u, 0x68e4955bbe41a960u}},
            Gruppe{Art::Diagonal,
                   19,
                   {0xd970cf0870bed255u, 0xff4f1288a5ef9df8u, 0x108023fa9c44149cu,
                    0x0808f46f5e54cc52u, 0x6afd9b1a59dfb25bu, 0x3794cb1ea6c0c776u}},
            Gruppe{Art::Duenn,
                   2,
                   {0x9a697ef0937eb314u, 0x6d16a86b3d3ac747u, 0x1522bcb71799fb4eu,
                    0x932f37740b7c57b2u, 0xa444694c379afc1cu, 0xca830ae25cce2e32u}},
            Gruppe{Art::Duenn,
                   3,
                   {0x9ae4fe471120e1e3u, 0xf2b47553d8ef10e5u, 0xfc45c0ec3cb659d4u,
                    0xbcf6b26ed41c67e1u, 0x160ff93122305cdfu, 0x1aa88e36016238fbu}},
            Gruppe{Art::Duenn,
                   4,
                   {0xeae07b26d93d5121u, 0xf436a736c17e230au, 0x6ff0f8d8d648d411u,
                    0x3ddabf3e11bce18fu, 0x5fe720cf4a231c7du, 0xa9faf786197c6ddeu}},
            Gruppe{Art::Duenn,
                   5,
                   {0x7a0e12c0a1e6d310u, 0xe55eaeffaa8fe326u, 0x397dc34ee2082546u,
                    0xd1c04de55e01f3e3u, 0x7dfe4634bf64b901u, 0xbab1eaf14ff86270u}},
            Gruppe{Art::Duenn,
                   6,
                   {0xfd4e6951e75569fau, 0x6fe7d2e24a4bce73u, 0x84e9cae74708cb09u,
                    0x269646847af23bf6u, 0x36e14d0037453311u, 0x40b45c7bf2bbd712u}},
            Gruppe{Art::Duenn,
                   7,
                   {0x898151ffa40c21b4u, 0xb367b4d74cae4d07u, 0xa231292a6bc8ddb9u,
                    0x8512243d58b0e90au, 0xb411adcd69cb1268u, 0xfbc23efb3d7afd3eu}},
            Gruppe{Art::Duenn,
                   8,
                   {0xad9cf9e15b11a4dbu, 0x2d038dd9d2afb057u, 0x52bf5b32e9857e35u,
                    0xf9377412b8772858u, 0xd8a9486458cd66a1u, 0xcfcdd177aa725780u}},
            Gruppe{Art::Duenn,
                   9,
                   {0x6d5606edcfe821d8u, 0xf4bee030f7e25263u, 0x0264c6dd45f8d337u,
                    0xb36f300998a35bbeu, 0x77afd1871832d671u, 0x7449b4344cd01d1du}},
            Gruppe{Art::Duenn,
                   10,
                   {0x8a2109ac9eabd897u, 0xcb7c3ffd1eab1ff6u, 0xb56db9a45a90d516u,
                    0x0f47f83305f437fau, 0x0adea1ee13809a22u, 0x85e330abff8ddbb9u}},
            Gruppe{Art::Duenn,
                   15,
                   {0x210e6974163d5f9bu, 0x206089e7173f8e2cu, 0xe6ec761f379460c6u,
                    0x663d0ed15b661db2u, 0x9a4934c5c40c997cu, 0x540c10a568da6e5bu}},
            Gruppe{Art::Duenn,
                   19,
                   {0x171b129e195b67ccu, 0xae0aa6b49a90a099u, 0x2bc101fe7ffc95aeu,
                    0x363fb98ee8bc4853u, 0x3f16bc1655c03bbcu, 0x9ac59774ea956d91u}}};
}

std::string Gruppenname(const testing::TestParamInfo<Gruppe>& zeile) {
    // Indexed by the Art value, so this order must match the enumerators: Dicht, Diagonal, Duenn.
    const char* const namen[] = {"dense", "diagonal", "sparse"};
    // Duenn with n = 19 yields "sparse_n19". Each (kind, size) pair appears once, so the names
    // gtest requires to be unique stay unique.
    return std::string(namen[static_cast<int>(zeile.param.art)]) + "_n" +
           std::to_string(zeile.param.n);
}

// Gruppen() is evaluated once at registration. Full names read like
// Aufgenommen/Gauss_Bitgleich.KeepsTheRecordedBits/dense_n2.
INSTANTIATE_TEST_SUITE_P(Aufgenommen, Gauss_Bitgleich, testing::ValuesIn(Gruppen()), Gruppenname);

} // namespace
