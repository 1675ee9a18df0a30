#pragma once

#include "Platform/CameraCapture.h"

#include <memory>

// Loads the camera module on first use and makes cameras from it.
namespace CameraCaptureLoader {
// Nothing when the module is missing or unusable (the reason is logged).
std::unique_ptr<CameraCapture> create();
bool isLoaded();
QString moduleFileName();
} // namespace CameraCaptureLoader
