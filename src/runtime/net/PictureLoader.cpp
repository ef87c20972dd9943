/*
 * Passes the body of a 2xx reply to a worker for decoding, together with the callback; after any
 * other outcome it calls back with nothing itself.
 */
#include "runtime/net/PictureLoader.hpp"

#include "runtime/core/Workers.hpp"
#include "runtime/net/HttpClient.hpp"

namespace rt {

void loadPicture(const std::string& url, std::function<void(std::optional<Bitmap>)> callback) {
    HttpClient::get().fetch(url, [callback = std::move(callback)](HttpResponse response) {
        if (response.isSuccess())
            Workers::get().run([bytes = std::move(response.body)] { return Bitmap::decode(bytes); }, callback);
        else
            callback({});
    });
}

} // namespace rt
