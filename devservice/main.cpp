// grievance-devservice --port N --data-dir DIR [--dev] [--seed FILE] [--otp-lifetime SECONDS]
// Serves the app on 127.0.0.1 until SIGINT or SIGTERM.

#include "DevService.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {
// Turns the command line into server options, starts the service and keeps the main thread waiting
// until a stop signal arrives. The signal mask has to be set before the server is created, because
// new threads inherit it and the final wait relies on it. The exit status is 2 for a bad command
// line, 1 when the server cannot start and 0 after a stop signal.
int usage()
{
    std::cerr << "usage: grievance-devservice [--port N] [--data-dir DIR] [--dev] [--seed FILE] "
                 "[--otp-lifetime SECONDS]\n";
    return 2;
}

bool parseInt(const char* text, int& out)
{
    char* end = nullptr;
    // Text without digits leaves end at text, and "80x" leaves it at the x; both are refused. A
    // number too large for long comes back as LONG_MAX and fails the range check. On failure out
    // keeps its old value.
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1'000'000)
        return false;
    out = static_cast<int>(value);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    devservice::Options options;
    options.port = 8765;
    options.devMode = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--dev") {
            options.devMode = true;
        } else if (arg == "--port" && hasValue) {
            // parseInt lets 70000 through, so the port needs its own upper limit.
            if (!parseInt(argv[++i], options.port) || options.port > 65535)
                return usage();
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            options.seedFile = argv[++i];
        } else if (arg == "--otp-lifetime" && hasValue) {
            if (!parseInt(argv[++i], options.otpLifetimeSeconds))
                return usage();
        } else {
            return usage();
        }
    }

    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    devservice::Server server(options);
    if (server.start() == 0) {
        std::cerr << "grievance-devservice: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "grievance-devservice listening on " << server.rootUrl() << std::endl;
    if (options.devMode && !options.dataDir.empty())
        std::cout << "OTPs are written to " << options.dataDir << "/otp.log" << std::endl;

    int received = 0;
    // A signal that came during startup stayed pending and is taken here at once.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
