/*
 * Runs one HTTP GET on a worker thread while the calling coroutine waits for a flag. The worker
 * writes the outcome before it sets the atomic flag, and the coroutine reads it only after seeing
 * the flag, so the plain struct needs no lock. A status of 0 means no response arrived and becomes
 * a WebError; other statuses, 404 included, are returned.
 */
#include "Engine/Network/WebRequest.h"

#include "Engine/Core/Wait.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace Engine
{

namespace
{

struct WebOutcome
{
    // Stands when curl's handles cannot be created or no result message was queued.
    CURLcode result = CURLE_FAILED_INIT;
    long status = 0;
};

size_t DropBody(char* /*data*/, size_t size, size_t count, void* /*user*/)
{
    // Curl aborts the transfer unless the callback reports every byte as taken.
    return size * count;
}

void Configure(CURL* request, const std::string& url, long timeoutMilliseconds)
{
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &DropBody);
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name lookup that hangs.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
}

WebOutcome Transfer(const std::string& url, int timeoutMilliseconds, const std::stop_token& stop)
{
    WebOutcome outcome;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
    // Declared before the stop callback and so destroyed after it; the callback needs this handle.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), &curl_multi_cleanup);
    if (!request || !driver)
        return outcome;
    Configure(request.get(), url, timeoutMilliseconds);

    // The multi interface, because only its wait can be interrupted.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), request.get());
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(driver.get(), nullptr, 0, timeoutMilliseconds, nullptr);

    int queued = 0;
    if (const CURLMsg* message = curl_multi_info_read(driver.get(), &queued))
        outcome.result = message->data.result;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &outcome.status);
    // The easy handle has to be detached before either handle is cleaned up.
    curl_multi_remove_handle(driver.get(), request.get());
    return outcome;
}

} // namespace

Task<int> WebGet(std::string url, int timeoutMilliseconds)
{
    WebOutcome outcome;
    std::atomic<bool> done = false;
    // Declared last, so that it is stopped and joined while what it uses still exists.
    const std::jthread worker(
        [&](const std::stop_token& stop)
        {
            outcome = Transfer(url, timeoutMilliseconds, stop);
            done = true;
        });
    co_await WaitUntil([&] { return done.load(); });

    if (outcome.status == 0)
        throw WebError(curl_easy_strerror(outcome.result));
    co_return static_cast<int>(outcome.status);
}

} // namespace Engine
