/*
 * Posts forms with the curl client and polls each request until it completes. A local server
 * records what arrived or answers with an error status. Success must leave no error and the exact
 * encoded body; failure must leave one line of text without the address's path.
 */
#include "engine/platform/CurlHttpClient.h"

#include "tests/support/FormServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Polls as frames would, for as long as a slow machine could need.
bool PollUntilDone(Engine::IHttpRequest& request) {
    // The steady clock is not moved by changes of the system time. The loop ends as soon as Poll
    // reports completion, so the minute is spent only when a request hangs, and the answer is then
    // false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!request.Poll()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The values contain spaces, '&', '#', '+' and a line break, so the body matches only if they were
// encoded.
Engine::HttpForm SomeForm() {
    Engine::HttpForm form;
    form.Add("condition", "A routine threw: a & b");
    form.Add("stackTrace", "#0 tessera+0x10\n");
    return form;
}

TEST(CurlHttpClientTests, PostsTheFormUrlEncodedWithoutWaiting) {
    Tessera::Tests::FormServer server;
    Engine::CurlHttpClient client;
    const auto request = client.PostForm(server.Url(), SomeForm());
    ASSERT_TRUE(PollUntilDone(*request));
    // The message after << is evaluated only when the check fails, that is, when there is an error
    // to dereference.
    EXPECT_FALSE(request->Error()) << *request->Error();

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].ContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].Body, SomeForm().Encode());
    EXPECT_EQ(received[0].Path, server.Url().substr(server.Url().find("/inputs/")));
}

TEST(CurlHttpClientTests, AFailureCompletesTheRequestWithOneLineThatKeepsThePathToItself) {
    Tessera::Tests::FormServer failing(500);
    struct Case {
        std::string Url;
        const char* Says;
    };
    // The cases cover a refused connection, an error status from a server that did answer, a
    // scheme that is not HTTP, and text that is no URL. Each must complete with an error instead
    // of polling on.
    for (const auto& c : {Case{Tessera::Tests::FormServer::RefusingUrl(), "127.0.0.1"}, Case{failing.Url(), "HTTP status 500"},
                          Case{"ftp://127.0.0.1/inputs/secret", "ftp"}, Case{"not an address", ""}}) {
        Engine::CurlHttpClient client;
        const auto request = client.PostForm(c.Url, SomeForm());
        ASSERT_TRUE(PollUntilDone(*request)) << c.Url;
        // This stops the test before the error is dereferenced on the next line.
        ASSERT_TRUE(request->Error()) << c.Url;
        const std::string& error = *request->Error();
        EXPECT_NE(error.find(c.Says), std::string::npos) << c.Url << ": " << error;
        EXPECT_EQ(error.find("/inputs/"), std::string::npos) << c.Url << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
