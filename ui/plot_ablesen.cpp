#include "ui/plot_ablesen.h"

#include "solve/runden.h"
#include "solve/text/c_format.h"
#include "solve/text/umwandlung.h"

#include <algorithm>
#include <cmath>
#include <string>

int Ablese_Stellen(long double massstab) {
    // A pixel is 1 / massstab wide: its first non-zero decimal is the ceil(log10(massstab))th.
    const long double stellen = std::ceil(std::log10(massstab) - 1e-9L);
    return static_cast<int>(std::clamp(stellen, 2.0L, 18.0L));
}

QString Ablesen(const Plot_Ansicht& ansicht, int j, bool x_achse) {
    const long double mitte = x_achse ? ansicht.Mitte_X : ansicht.Mitte_Y;
    const long double wert = mitte + j / ansicht.Massstab;
    const int stellen = Ablese_Stellen(ansicht.Massstab);
    if (stellen == 2)
        return QString::fromStdString(
            FloatToStr(static_cast<double>(Runden(static_cast<double>(wert), 2))));
    // Beyond 15 digits before the comma no decimal is left to show: the general format.
    if (std::fabs(wert) >= 1e15L) return QString::fromStdString(FloatToStr(wert));
    std::string text = Format_C("%.*Lf", stellen, wert);
    // Zeros at the end tell nothing; the comma as everywhere in the program.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    std::replace(text.begin(), text.end(), '.', ',');
    return QString::fromStdString(text);
}
