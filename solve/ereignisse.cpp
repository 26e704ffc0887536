/*
 * Implements the full check of Ereignis_Sucher, run when the inline Punkt cannot pass a point, and
 * the minimum test. Punkt_Pruefen may first report a gap that this good point closes, then a zero,
 * a sign change or a suspect minimum. Setzen then takes the point into the two-point history.
 */
#include "solve/ereignisse.h"

#include <cmath>

bool Minimum_Verdaechtig(long double a, long double b, long double c) noexcept {
    const long double betrag = std::fabs(b);
    // All three values must share one sign, with b strictly smaller than a and no larger than c in
    // size.
    if (!(a * b > 0 && b * c > 0 && betrag < std::fabs(a) && betrag <= std::fabs(c))) return false;
    // The vertex value of the parabola through (-1, a), (0, b), (1, c), times the sign of b.
    const long double kruemmung = a - 2 * b + c;
    if (kruemmung == 0) return false;
    const long double neigung = c - a;
    // The parabola is b + (c-a)/2·x + (a-2b+c)/2·x², and its extreme value is b -
    // (c-a)²/(8(a-2b+c)).
    const long double scheitel = b - neigung * neigung / (8 * kruemmung);
    return std::copysign(1.0L, b) * scheitel <= betrag / 2;
}

int Ereignis_Sucher::Punkt_Pruefen(long long schritt, long double d,
                                   Ereignis_Liste& liste) noexcept {
    int anzahl = 0;
    const Gitterpunkt p{schritt, gitter_.X(schritt), d};
    const auto anfuegen = [&](Ereignis_Art art, const Gitterpunkt& a, const Gitterpunkt& c,
                              const Gitterpunkt& dd) {
        Ereignis& e = liste.E[anzahl++];
        e.Art = art;
        e.A = a;
        e.B = p;
        e.C = c;
        e.D = dd;
    };
    const Punkt_Kurz& letzter = punkte_[neu_];
    const Punkt_Kurz& vorletzter = punkte_[1 - neu_];
    // The gap comes first in the list, ahead of the point's own event. It needs a good point
    // before it.
    if (luecke_ && anzahl_ > 0) {
        const Gitterpunkt anfang{luecke_anfang_, gitter_.X(luecke_anfang_), 0};
        const Gitterpunkt ende{luecke_ende_, gitter_.X(luecke_ende_), 0};
        anfuegen(Ereignis_Art::Luecke, Voll(letzter), anfang, ende);
    }
    if (d == 0) {
        anfuegen(Ereignis_Art::Null, p, p, p);
    } else if (!luecke_ && anzahl_ > 0) {
        if (letzter.D * d < 0) {
            anfuegen(Ereignis_Art::Wechsel, Voll(letzter), p, p);
        } else if (anzahl_ == 2 && vorletzter.Schritt + 1 == letzter.Schritt &&
                   letzter.Schritt + 1 == schritt &&
                   Minimum_Verdaechtig(vorletzter.D, letzter.D, d)) {
            Ereignis& e = liste.E[anzahl++];
            e.Art = Ereignis_Art::Minimum;
            e.A = Voll(vorletzter);
            e.B = Voll(letzter);
            e.C = p;
            e.D = p;
        }
    }
    Setzen(schritt, d);
    liste.Anzahl = anzahl;
    return anzahl;
}
