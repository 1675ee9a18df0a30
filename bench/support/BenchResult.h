#pragma once

#include <cstdio>

// The one line per measured figure that scripts/bench.sh collects:
//   RESULT <name>: ratio <r> (target <= <t>) PASS|MISS
// `atMost` says whether the ratio must stay at or under the target (a cost) or
// reach it (a speed). Returns whether the target was met.
inline bool printBenchResult(const char* name, double ratio, double target, bool atMost)
{
    const bool met = atMost ? ratio <= target : ratio >= target;
    std::printf("RESULT %s: ratio %.2f (target %s %.2f) %s\n", name, ratio, atMost ? "<=" : ">=", target,
                met ? "PASS" : "MISS");
    std::fflush(stdout);
    return met;
}
