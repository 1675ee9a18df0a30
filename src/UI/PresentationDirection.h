#pragma once

#include <cstdint>

// The edge a slide-in presentation enters from and leaves to.
enum class PresentationDirection : std::uint8_t { left, right, top, bottom };
