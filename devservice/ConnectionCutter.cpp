/*
 * Drops TCP connections of this process, either a single one or all on a local port, by walking
 * the descriptors listed in /proc/self/fd (so it needs Linux). Each descriptor is matched by its
 * local port and its peer, and a match is shut down. The peer port -1 switches from one connection
 * to all.
 */
#include "ConnectionCutter.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>

namespace devservice {

namespace {
// Descriptors that are no sockets end here too, because getsockname() fails on them.
bool endpointOf(int fd, bool peer, std::string& address, int& port)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof(storage);
    auto* sa = reinterpret_cast<sockaddr*>(&storage);
    if ((peer ? getpeername(fd, sa, &length) : getsockname(fd, sa, &length)) != 0)
        return false;
    char text[INET6_ADDRSTRLEN] = {};
    if (storage.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
        port = ntohs(in->sin_port);
    } else if (storage.ss_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
        port = ntohs(in6->sin6_port);
    } else {
        return false;
    }
    address = text;
    return true;
}

// A peer port of -1 matches any connected peer.
bool matches(int fd, const std::string& peerAddress, int peerPort, int localPort)
{
    std::string address;
    int port = 0;
    if (!endpointOf(fd, false, address, port) || port != localPort)
        return false;
    // The listening socket has the same local port but no peer, so it fails here and stays open.
    if (!endpointOf(fd, true, address, port))
        return false;
    return peerPort < 0 || (port == peerPort && address == peerAddress);
}

int shutDownMatching(const std::string& peerAddress, int peerPort, int localPort)
{
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return 0;
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Passes over "." and "..", which are no numbers, and the descriptor of this directory
        // walk itself.
        if (end == entry->d_name || *end != '\0' || fd == dirfd(dir))
            continue;
        if (matches(static_cast<int>(fd), peerAddress, peerPort, localPort)) {
            // Shut down, not closed: the number stays taken until its owner closes it, so it can't
            // be handed to another file meanwhile.
            count += shutdown(static_cast<int>(fd), SHUT_RDWR) == 0 ? 1 : 0;
            // Both ends together name one connection, so the search can end.
            if (peerPort >= 0)
                break;
        }
    }
    closedir(dir);
    return count;
}
} // namespace

bool cutConnection(const std::string& peerAddress, int peerPort, int localPort)
{
    return shutDownMatching(peerAddress, peerPort, localPort) > 0;
}

void cutAllConnections(int localPort)
{
    shutDownMatching({}, -1, localPort);
}

} // namespace devservice
