#pragma once

// The web engine's start-up flags, set before the application object exists. Chromium
// refuses to start as root with its sandbox on, so only then is the sandbox turned off;
// offscreen there is no GPU for it. Nothing of the engine itself starts here.
namespace WebEngineStartup {
void prepare();
} // namespace WebEngineStartup
