// The heading of a job stays whole UTF-8 where a side or the heading meets its byte limit.
#include "oberflaeche_attrappe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whether text is well-formed UTF-8 (the lead bytes and their continuations only).
bool Ganzes_Utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (byte >= 0x80 && byte < 0xC0) return false;
        if (i + laenge > text.size()) return false;
        for (std::size_t k = 1; k < laenge; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += laenge;
    }
    return true;
}

struct Seiten {
    const char* name;
    std::string links;
    std::string rechts;
};

class Ueberschrift_Test : public Worker_Test, public testing::WithParamInterface<Seiten> {};

TEST_P(Ueberschrift_Test, EndsOnAWholeCharacter) {
    Gleichung(GetParam().links, GetParam().rechts);
    Auftrag_Ausfuehren(Auftrag_Gleichung);
    const std::string kopf = worker.Ueberschrift;
    EXPECT_TRUE(Ganzes_Utf8(kopf)) << kopf;
    EXPECT_LE(kopf.size(), 255U);
    EXPECT_EQ(ober.Aufrufe_Ohne_Lesen().front(), "Zeile:" + kopf);
}

// "ß" is two bytes, "€" three, "😀" four: each is cut in two at byte 255 of a side, or at
// byte 255 of the heading.
std::string Bis_Zur_Grenze(std::size_t vorher, const std::string& zeichen) {
    return std::string(vorher, 'x') + zeichen + zeichen;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ueberschrift_Test,
    testing::Values(Seiten{"left_side_cut_in_a_two_byte_character", Bis_Zur_Grenze(254, "ß"), "1"},
                    Seiten{"left_side_cut_in_a_four_byte_character", Bis_Zur_Grenze(253, "😀"), "1"},
                    Seiten{"right_side_cut_in_a_three_byte_character", "x",
                           Bis_Zur_Grenze(254, "€")},
                    Seiten{"heading_cut_in_a_three_byte_character", std::string(200, 'x'),
                           std::string(51, 'x') + "€€"},
                    Seiten{"short_sides_stay_as_typed", "ä+x", "1"}),
    [](const auto& zeile) { return std::string(zeile.param.name); });

} // namespace
