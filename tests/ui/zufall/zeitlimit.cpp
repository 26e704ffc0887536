#include "zeitlimit.h"

#include <algorithm>
#include <limits>

namespace {

// For the start and the end of the three long child processes: the last job may take 90 s, a
// hang is noticed after 60 s.
constexpr long long Rand_Sekunden = 300;
static_assert(Rand_Sekunden >= 5 * 60, "the margin alone keeps Qt's default");

} // namespace

long long Nachspiel_Sekunden(std::size_t aktionen) {
    return 30 + 3 * static_cast<long long>(aktionen);
}

long long Funktions_Zeitlimit_Ms(long long sekunden, long long verkleinern_sekunden,
                                 std::optional<long long> gesetzt) {
    constexpr long long groesste = std::numeric_limits<int>::max();
    // Cut before multiplying, so that no length given can overflow.
    const long long laenge = std::clamp(sekunden, 0LL, groesste);
    const long long verkleinern = std::clamp(verkleinern_sekunden, 0LL, groesste);
    const long long bedarf = (3 * laenge + verkleinern + Rand_Sekunden) * 1000;
    return std::min(std::max(bedarf, gesetzt.value_or(0)), groesste);
}
