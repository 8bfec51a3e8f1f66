#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Testing {

/// Answers every HTTP request on a free port of this machine with one status code and no body.
class LocalWebServer {
public:
    /// Leaves the connections open without an answer.
    static constexpr int Silence = 0;
    /// Holds the port without listening, so that every connection is refused.
    static constexpr int Refusal = -1;

    explicit LocalWebServer(int status = 200);
    ~LocalWebServer();

    std::string Url() const;
    void SetStatus(int status) { _status = status; }
    int RequestCount() const { return _requestCount; }

private:
    void Serve();

    int _listener;
    int _port = 0;
    std::atomic<int> _status;
    std::atomic<int> _requestCount = 0;
    std::thread _thread;
};

} // namespace Testing
