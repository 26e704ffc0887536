#pragma once

// How long Qt Test may let the random use run. Qt Test ends a test function after
// QTEST_FUNCTION_TIMEOUT ms (5 min when unset) and reads it once, when the first test function
// begins: the test raises it in initTestCase, before that.

#include <cstddef>
#include <optional>

// The time a replay of `aktionen` actions is given before it counts as hanging.
long long Nachspiel_Sekunden(std::size_t aktionen);

// The time-out for a run that acts `sekunden` (a replay: Nachspiel_Sekunden of its list) and may
// shorten a failing list for `verkleinern_sekunden`. The run, the replay that is going when the
// shortening time ends and the last replay of the shortest list may each take about as long as
// the acting, and each child process some minutes more for its start and its last job; never
// less than Qt's default. A larger value the user set (`gesetzt`) stays. The result fits Qt's
// int, since Qt takes a value beyond it for its 5 min.
long long Funktions_Zeitlimit_Ms(long long sekunden, long long verkleinern_sekunden,
                                 std::optional<long long> gesetzt);
