/*
 * Starts GET requests through libcurl, each independent of the others.
 */
#pragma once

#include "engine/platform/services/Http.h"

namespace Engine {

class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpRequest> Get(const std::string& url) override;
};

} // namespace Engine
