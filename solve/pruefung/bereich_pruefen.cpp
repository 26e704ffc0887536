#include "solve/pruefung/bereich_pruefen.h"

#include "solve/gleitkomma_plaetze.h"

#include <algorithm>
#include <cmath>

namespace {

bool Ist_Punkt(const Fund& f) noexcept {
    return f.Art == Fund_Art::Wurzel && f.Von == f.Bis;
}

// The later find taken into the earlier one.
void Vereinen(Fund& letzter, const Fund& neu) {
    letzter.Bis = std::fmax(letzter.Bis, neu.Bis);
    letzter.Umfeld_Von = std::fmin(letzter.Umfeld_Von, neu.Umfeld_Von);
    letzter.Umfeld_Bis = std::fmax(letzter.Umfeld_Bis, neu.Umfeld_Bis);
}

bool Nah_Beieinander(const Fund& vorher, const Fund& nachher) {
    return Plaetze_Anzahl(vorher.Bis, nachher.Von) <= 3;
}

// Finds are met in ascending order. An exact zero at the end of a block is met again as the
// start of the next one, and a touching root comes with the exact zeros beside it that the
// rounding near its root makes: each is one root. Two sign changes side by side, or a sign
// change beside an exact zero, are roots of their own. An exact zero of the 80-bit difference
// alone beside an undecided stretch is part of that stretch: the cloud of rounding around a
// multiple root is full of them.
void Anfuegen(std::vector<Fund>& funde, const Fund& neu) {
    if (!funde.empty()) {
        Fund& letzter = funde.back();
        const auto gerundete_null = [](const Fund& f) { return Ist_Punkt(f) && !f.Bewiesen; };
        if (letzter.Art == Fund_Art::Offen && neu.Art == Fund_Art::Offen) {
            if (neu.Von <= letzter.Bis) {
                Vereinen(letzter, neu);
                return;
            }
        } else if (letzter.Art == Fund_Art::Offen && gerundete_null(neu) &&
                   Nah_Beieinander(letzter, neu)) {
            Vereinen(letzter, neu);
            return;
        } else if (gerundete_null(letzter) && neu.Art == Fund_Art::Offen &&
                   Nah_Beieinander(letzter, neu)) {
            letzter.Art = Fund_Art::Offen;
            letzter.X_Bekannt = false;
            Vereinen(letzter, neu);
            return;
        } else if (letzter.Art != Fund_Art::Offen && neu.Art != Fund_Art::Offen &&
                   Nah_Beieinander(letzter, neu)) {
            const bool beruehrung =
                letzter.Art == Fund_Art::Beruehrung || neu.Art == Fund_Art::Beruehrung;
            if (beruehrung && (Ist_Punkt(letzter) || Ist_Punkt(neu) || letzter.Art == neu.Art)) {
                if (neu.Art == Fund_Art::Beruehrung) letzter.X = neu.X;
                letzter.Art = Fund_Art::Beruehrung;
                letzter.X_Bekannt = true;
                Vereinen(letzter, neu);
                return;
            }
            if (Ist_Punkt(letzter) && Ist_Punkt(neu)) {
                letzter.Bewiesen = letzter.Bewiesen || neu.Bewiesen;
                Vereinen(letzter, neu);
                return;
            }
        }
    }
    funde.push_back(neu);
}

// A block that was split, and the count of evaluations at which its parts stop being looked
// at: they are then left undecided.
struct Anteil {
    long double Bis = 0;
    long long Grenze = 0;
};

} // namespace

Befund Bereich_Pruefen(Formel& links, Formel& rechts, long double von, long double bis,
                       const Pruef_Signale& signale, const Pruef_Grenzen& grenzen) {
    Pruef_Rechner rechner(links, rechts);
    Befund befund;
    std::vector<Pruef_Block> stapel;
    std::vector<Anteil> anteile;
    stapel.push_back({rechner.Punkt(von), rechner.Punkt(bis)});
    const long double weite = bis - von;
    while (!stapel.empty()) {
        const Pruef_Block block = stapel.back();
        stapel.pop_back();
        if (signale.Lauf.load(std::memory_order_relaxed) == 0) {
            befund.Abgebrochen = true;
            befund.Abbruch_X = block.U.X;
            break;
        }
        signale.Fortschritt.store(
            static_cast<int>(std::floor(signale.Fortschritt_Max * ((block.U.X - von) / weite))),
            std::memory_order_relaxed);
        if (rechner.Ball_Auswertungen() >= grenzen.Ball_Auswertungen_Max) {
            Anfuegen(befund.Funde,
                     {Fund_Art::Offen, block.U.X, bis, false, 0, false, block.U.X, bis});
            break;
        }
        // The blocks split before whose parts this block is not among are done with.
        while (!anteile.empty() && block.U.X >= anteile.back().Bis)
            anteile.pop_back();
        const long long verbraucht = rechner.Ball_Auswertungen();
        if (std::any_of(anteile.begin(), anteile.end(),
                        [verbraucht](const Anteil& a) { return verbraucht >= a.Grenze; })) {
            Anfuegen(befund.Funde, {Fund_Art::Offen, block.U.X, block.V.X, false, 0, false,
                                    block.U.X, block.V.X});
            continue;
        }
        const Block_Urteil urteil = Block_Entscheiden(rechner, block);
        for (int i = 0; i < urteil.Fund_Anzahl; ++i)
            Anfuegen(befund.Funde, urteil.Funde[i]);
        if (urteil.Teil_Anzahl > 0) {
            const long double anteil = (block.V.X - block.U.X) / weite;
            const long long erlaubt = std::max(
                grenzen.Block_Anteil_Min,
                static_cast<long long>(static_cast<long double>(grenzen.Block_Anteil_Faktor) *
                                       anteil * grenzen.Ball_Auswertungen_Max));
            anteile.push_back({block.V.X, rechner.Ball_Auswertungen() + erlaubt});
        }
        for (int i = urteil.Teil_Anzahl - 1; i >= 0; --i)
            stapel.push_back(urteil.Teile[i]);
    }
    if (!befund.Abgebrochen) signale.Fortschritt.store(signale.Fortschritt_Max);
    befund.Ball_Auswertungen = rechner.Ball_Auswertungen();
    return befund;
}
