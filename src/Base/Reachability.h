#pragma once

#include <optional>

// Whether the general internet route is reachable right now, asked before each
// request. Backed by QNetworkInformation; when no backend answers, the state is
// unknown and counts as reachable, so the request is tried and fails on its own.
class Reachability {
public:
    static bool isReachable();
    // Test seam: a fixed answer until cleared with nullopt.
    static void setOverride(std::optional<bool> reachable);
};
