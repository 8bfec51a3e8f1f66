/*
 * Runs each GET as one curl transfer on a multi handle of its own. The constructor sets the
 * transfer up and adds it, and then each `Poll` moves it on until there is an outcome. The status
 * leaves `Pending` once and stays as it is from then on.
 */
#include "engine/platform/services/CurlHttp.h"

#include <curl/curl.h>

namespace Engine {

namespace {

// An eleventh redirect makes the request fail.
constexpr long MostRedirects = 10;

std::size_t Discard(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    // Claiming every byte keeps the transfer going; a smaller number would make curl abort it.
    // Without a callback, curl would write the body to standard output.
    return size * count;
}

class CurlRequest final : public HttpRequest {
public:
    explicit CurlRequest(const std::string& url) {
        CURL* transfer = _transfer.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Discard);
        // Otherwise cancelling waits for a name look-up that hangs.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        if (curl_multi_add_handle(_driver.get(), transfer) != CURLM_OK) {
            // `Poll` then reports the failure without ever driving the transfer.
            _status = HttpStatus::Failed;
        }
    }

    // Members are destroyed in reverse order, the driver first, so the transfer has to leave it
    // before that.
    ~CurlRequest() override { curl_multi_remove_handle(_driver.get(), _transfer.get()); }

    HttpStatus Poll() override {
        if (_status == HttpStatus::Pending) {
            _status = Perform();
        }
        return _status;
    }

private:
    HttpStatus Perform() {
        int ignored = 0;
        if (curl_multi_perform(_driver.get(), &ignored) != CURLM_OK) {
            return HttpStatus::Failed;
        }
        // The driver has a single transfer, so the first message is its outcome, and null means
        // that it is still running.
        const CURLMsg* outcome = curl_multi_info_read(_driver.get(), &ignored);
        if (!outcome) {
            return HttpStatus::Pending;
        }
        return outcome->data.result == CURLE_OK ? HttpStatus::Succeeded : HttpStatus::Failed;
    }

    /// First, because making one initialises the library.
    std::unique_ptr<CURL, void (*)(CURL*)> _transfer{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _driver{curl_multi_init(), curl_multi_cleanup};
    HttpStatus _status = HttpStatus::Pending;
};

} // namespace

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url) {
    return std::make_unique<CurlRequest>(url);
}

} // namespace Engine
