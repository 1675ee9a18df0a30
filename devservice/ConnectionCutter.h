#pragma once

#include <string>

namespace devservice {

// cpp-httplib 0.11 gives a handler no access to its socket. To drop a
// connection without a reply we find the accepted socket by its two ends
// among this process's descriptors and shut it down; the library then fails
// to write the reply and closes the descriptor itself.
bool cutConnection(const std::string& peerAddress, int peerPort, int localPort);
// Shuts down every accepted connection on that local port (a stopping server
// would otherwise wait out each idle keep-alive connection).
void cutAllConnections(int localPort);

} // namespace devservice
