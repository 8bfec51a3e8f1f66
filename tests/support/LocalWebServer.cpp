/*
 * A tiny HTTP server on the loopback address, for testing requests without a network. The
 * constructor binds the port and starts a thread that accepts connections one after another; the
 * status and request count are atomics because the test and that thread share them.
 */
#include "support/LocalWebServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace Testing {

LocalWebServer::LocalWebServer(int status) : _listener(socket(AF_INET, SOCK_STREAM, 0)), _status(status) {
    // Keeps an HTTP client that honours this variable, as curl does, from sending local requests
    // to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || (status != Refusal && listen(_listener, SOMAXCONN) != 0) ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "local web server");
    }
    _port = ntohs(address.sin_port);
    if (status != Refusal) {
        _thread = std::thread(&LocalWebServer::Serve, this);
    }
}

LocalWebServer::~LocalWebServer() {
    // Wakes the thread out of its blocking accept; without it the join would not return.
    shutdown(_listener, SHUT_RDWR);
    if (_thread.joinable()) {
        _thread.join();
    }
    close(_listener);
}

std::string LocalWebServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void LocalWebServer::Serve() {
    std::vector<int> connections;
    for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        // Kept open until the server stops, so a silent answer looks like waiting and not like a
        // closed connection.
        connections.push_back(connection);
        std::array<char, 4096> request{};
        if (recv(connection, request.data(), request.size(), 0) <= 0) {
            continue;
        }
        ++_requestCount;
        if (const int status = _status; status != Silence) {
            const std::string answer = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: 0\r\n\r\n", status);
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }
    std::ranges::for_each(connections, close);
}

} // namespace Testing
