/*
 * Runs the HTTP client against servers on this machine and checks the one response that each fetch
 * hands to its callback. A plain web server gives ordinary, oversized and dropped replies. A TLS
 * server with a freshly made certificate stands for a host that nobody vouches for, and a separate
 * curl fetch first proves that it answers. Replies arrive while finishBackgroundWork() runs, so it
 * must be called before the responses are looked at.
 */
#include "runtime/net/HttpClient.hpp"

#include "runtime/window/Runtime.hpp"
#include "support/runtime/WebServer.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gmock/gmock.h>
#include <microhttpd.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace rt {
namespace {

/// A key and a certificate for 127.0.0.1 that nobody vouches for but itself, made afresh, as PEM text.
struct SelfSigned {
    std::string key;
    std::string certificate;
};

// Fills in the certificate, signs it with its own key and writes both out as text. The signature
// covers all the fields, so anything added to the certificate belongs before X509_sign.
SelfSigned makeSelfSigned() {
    constexpr long VALID_SECONDS = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Versions count from zero, so 2 means X.509 v3, the first that allows extensions such as the
    // address below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALID_SECONDS);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which is what makes the certificate its own authority.
    X509_set_issuer_name(certificate.get(), name);
    // A client that connects to an IP address looks for it among the alternative names.
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), address, -1);
    X509_EXTENSION_free(address);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto pem = [](auto write) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
        write(out.get());
        char* bytes = nullptr;
        // The pointer leads into the buffer of the BIO, so the text is copied into a string before
        // the BIO is freed.
        const long size = BIO_get_mem_data(out.get(), &bytes);
        return std::string(bytes, static_cast<std::size_t>(size));
    };
    return {pem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
            pem([&](BIO* out) { PEM_write_bio_X509(out, certificate.get()); })};
}

/// An https server on loopback that answers "secret" to everything.
class TlsServer {
public:
    // Starts serving at once, on a port that the system picks, since both the port argument and
    // the one in the loopback address are zero.
    explicit TlsServer(const SelfSigned& credentials) {
        const MHD_AccessHandlerCallback serve = [](void*, MHD_Connection* connection, const char*, const char*,
                                                   const char*, const char*, std::size_t*, void**) {
            // MHD_RESPMEM_PERSISTENT makes the library use this memory without copying it, so it
            // must outlast the reply; hence static. The length leaves out the closing zero.
            static char secret[] = "secret";
            MHD_Response* response = MHD_create_response_from_buffer(sizeof secret - 1, secret, MHD_RESPMEM_PERSISTENT);
            const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_OK, response);
            // Gives up our own reference; the queued reply keeps the response alive until it is
            // sent.
            MHD_destroy_response(response);
            return queued;
        };
        sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        mDaemon = MHD_start_daemon(MHD_USE_TLS | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_AUTO_INTERNAL_THREAD, 0,
                                   nullptr, nullptr, serve, nullptr, MHD_OPTION_SOCK_ADDR, &loopback,
                                   MHD_OPTION_HTTPS_MEM_KEY, credentials.key.c_str(), MHD_OPTION_HTTPS_MEM_CERT,
                                   credentials.certificate.c_str(), MHD_OPTION_END);
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;
    ~TlsServer() { MHD_stop_daemon(mDaemon); }

    [[nodiscard]] std::string url() const {
        // The port is known only once the daemon runs, so it is asked for here.
        return "https://127.0.0.1:" + std::to_string(MHD_get_daemon_info(mDaemon, MHD_DAEMON_INFO_BIND_PORT)->port) +
               "/";
    }

private:
    MHD_Daemon* mDaemon;
};

/// A plain blocking fetch that trusts exactly this certificate: it shows that the server itself works.
std::string fetchTrusting(const std::string& url, const std::string& certificate) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    curl_blob trusted{const_cast<char*>(certificate.data()), certificate.size(), CURL_BLOB_COPY};
    std::string body;
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_CAINFO_BLOB, &trusted);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
    // The plus turns the lambda into a plain function pointer, which a variadic function such as
    // curl_easy_setopt needs.
    curl_easy_setopt(
        handle.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* out) {
            static_cast<std::string*>(out)->append(bytes, count);
            // Any other number than the count received would make curl abort the transfer.
            return count;
        });
    return curl_easy_perform(handle.get()) == CURLE_OK ? body : std::string();
}

TEST(HttpClient, DeliversWholeRepliesAndExplainsTheRest) {
    using Reply = support::WebServer::Reply;
    const support::WebServer server([](const std::string& target) {
        // One byte over the limit, the smallest reply that must be refused.
        if (target == "/huge")
            return Reply{200, std::string(HttpClient::MAX_REPLY_BYTES + 1, 'x')};
        return Reply{target == "/dropped" ? 0 : 404, target};
    });
    // A 404 is still a whole reply and brings its body. Status 0 stands for no usable reply: a
    // broken connection, too many bytes, a scheme other than http, or no scheme at all.
    const struct {
        std::string url;
        int status;
        std::string body;
    } cases[] = {
        {server.url("/a?b=%20"), 404, "/a?b=%20"},
        {server.url("/dropped"), 0, ""},
        {server.url("/huge"), 0, ""},
        {"file:///etc/passwd", 0, ""},
        {server.url("/").substr(std::string("http://").size()), 0, ""},
    };

    for (const auto& expected : cases) {
        std::vector<HttpResponse> responses;
        HttpClient::get().fetch(expected.url, [&](HttpResponse response) { responses.push_back(std::move(response)); });
        // The callback must not run inside fetch() itself, even for a URL that is refused
        // outright.
        EXPECT_TRUE(responses.empty());
        finishBackgroundWork();
        ASSERT_EQ(responses.size(), 1U) << expected.url;
        EXPECT_EQ(responses[0].status, expected.status) << expected.url;
        EXPECT_EQ(responses[0].body, expected.body) << expected.url;
        // An error text is there exactly when the status is 0.
        EXPECT_EQ(responses[0].error.empty(), expected.status != 0) << expected.url;
    }
}

TEST(HttpClient, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const SelfSigned credentials = makeSelfSigned();
    const TlsServer server(credentials);
    // Without this, a server that failed to start would make the refusal below look right.
    ASSERT_EQ(fetchTrusting(server.url(), credentials.certificate), "secret");

    std::vector<HttpResponse> responses;
    HttpClient::get().fetch(server.url(), [&](HttpResponse response) { responses.push_back(std::move(response)); });
    finishBackgroundWork();
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_EQ(responses[0].status, 0);
    EXPECT_EQ(responses[0].body, "");
    EXPECT_THAT(responses[0].error, testing::HasSubstr("certificate"));
}

} // namespace
} // namespace rt
