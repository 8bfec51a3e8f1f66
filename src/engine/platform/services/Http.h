#pragma once

#include <memory>
#include <string>

namespace Engine {

enum class HttpStatus { Pending, Succeeded, Failed };

/// A request under way. Destroying it cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Moves the request on without blocking; call it once a frame. An answer of 400 or above is a failure.
    virtual HttpStatus Poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    /// Follows redirects and discards the body. A faulty address gives a request that fails.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

} // namespace Engine
