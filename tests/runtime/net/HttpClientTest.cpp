#include "runtime/net/HttpClient.hpp"

#include "runtime/window/Runtime.hpp"
#include "support/runtime/WebServer.hpp"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(HttpClient, DeliversWholeRepliesAndExplainsTheRest) {
    using Reply = support::WebServer::Reply;
    const support::WebServer server([](const std::string& target) {
        if (target == "/huge")
            return Reply{200, std::string(HttpClient::MAX_REPLY_BYTES + 1, 'x')};
        return Reply{target == "/dropped" ? 0 : 404, target};
    });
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
        EXPECT_TRUE(responses.empty());
        finishBackgroundWork();
        ASSERT_EQ(responses.size(), 1U) << expected.url;
        EXPECT_EQ(responses[0].status, expected.status) << expected.url;
        EXPECT_EQ(responses[0].body, expected.body) << expected.url;
        EXPECT_EQ(responses[0].error.empty(), expected.status != 0) << expected.url;
    }
}

} // namespace
} // namespace rt
