/*
 * Builds responses, queues them and reads what a request carries. A response made here belongs to
 * the caller until sendResponse takes it, which gives up that reference whether or not queueing
 * succeeded. A failed build is a null pointer, which sendResponse accepts.
 */
#include "server/http/Responses.hpp"

#include "server/commands/Commands.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

MHD_Result sendResponse(MHD_Connection* connection, unsigned status, MHD_Response* response, const char* contentType) {
    if (response == nullptr)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType);
    const MHD_Result result = MHD_queue_response(connection, status, response);
    // The queue holds its own reference, so this drops only ours; the caller must not touch the
    // response afterwards.
    MHD_destroy_response(response);
    return result;
}

MHD_Response* textResponse(std::string body) {
    // Copied, because body is destroyed as this function returns.
    return MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
}

MHD_Response* refusalResponse(std::string reason) {
    return textResponse(refuse(std::move(reason)).dump());
}

bool hasBody(MHD_Connection* connection) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // A chunked body comes without a Content-Length, so the transfer encoding is checked too.
    return (length != nullptr && std::string_view(length) != "0") ||
           MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr;
}

MHD_Response* fileResponse(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return nullptr;
    struct stat facts {};
    // The size is taken from the open descriptor, so it belongs to the file being sent. Once
    // created, the response owns the descriptor and closes it.
    MHD_Response* response = fstat(descriptor, &facts) == 0
                                 ? MHD_create_response_from_fd(static_cast<std::size_t>(facts.st_size), descriptor)
                                 : nullptr;
    if (response == nullptr)
        close(descriptor);
    return response;
}

Query queryOf(MHD_Connection* connection) {
    Query query;
    // Captures nothing, so that it converts to a C callback; the query arrives through target.
    const auto add = [](void* target, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                        std::size_t valueSize) {
        static_cast<Query*>(target)->emplace(std::string(key, keySize),
                                             value != nullptr ? std::string(value, valueSize) : "");
        return MHD_YES;
    };
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, add, &query);
    return query;
}

} // namespace server
