/*
 * Keeps one process-wide optional inset, read as 0 until an override is set; setting nullopt
 * restores that.
 */
#include "UI/SafeArea.h"

namespace {
std::optional<int>& bottomOverride()
{
    static std::optional<int> inset;
    return inset;
}
} // namespace

int SafeArea::bottomInset()
{
    return bottomOverride().value_or(0);
}

void SafeArea::setBottomInsetOverride(std::optional<int> inset)
{
    bottomOverride() = inset;
}
