/*
 * Sends real requests to a local server and checks the answers that come back while the game
 * steps. Ask sends one request, steps until it is answered and insists on exactly one answer, so
 * the tests built on it check that rule for successes and failures alike. The last test sends by
 * itself because its request must never be answered.
 */
#include "Engine/Net/Http.h"

#include "Support/GameTest.h"
#include "Support/LocalServer.h"

namespace Engine {
namespace {

class HttpTest : public GameTest {
protected:
    HttpResponse Ask(const HttpRequest& request) {
        std::vector<HttpResponse> answers;
        Http::Send(request, {this, [&](const HttpResponse& answer) { answers.push_back(answer); }});
        // The answer must not arrive inside Send, so callers can finish their own setup first.
        EXPECT_TRUE(answers.empty());
        StepUntilAnswered();
        // Two more steps give a wrongly repeated answer time to show up.
        Step(2);
        EXPECT_EQ(answers.size(), 1u);
        // With no answer at all, at() throws and fails the test instead of reading past the end.
        return answers.at(0);
    }

    LocalServer server;
};

TEST_F(HttpTest, GetsHeadsPostsAndFollowsRedirects) {
    server.Answer("/page", {"hello"});
    server.Answer("/moved", {.redirectTo = "/page"});
    EXPECT_EQ(Ask({.url = server.Url("/moved")}).body, "hello");

    const HttpResponse head = Ask({HttpMethod::Head, server.Url("/page")});
    EXPECT_TRUE(head.Succeeded());
    EXPECT_EQ(head.body, "");

    // The names and values hold a space, the form separators and a non-ASCII letter. Each must be
    // escaped so that the server decodes the same two fields.
    Ask({HttpMethod::Post, server.Url("/page"), Url::Encode({{"a b", "1&c=+%"}, {"d", "한"}})});
    EXPECT_THAT(server.Requests().back().fields,
                testing::ElementsAre(testing::Pair("a b", "1&c=+%"), testing::Pair("d", "한")));
}

TEST_F(HttpTest, EveryFailureAnswersOnce) {
    server.Answer("/broken", {"why", 500});
    server.Answer("/slow", {.delaySeconds = 30});
    server.Answer("/huge", {std::string(5000, 'x')});
    server.Answer("/circle", {.redirectTo = "/circle"});
    server.Answer("/escape", {.redirectTo = "file:///etc/passwd"});
    // An error status still delivers its body, although Succeeded is false for it below.
    EXPECT_EQ(Ask({.url = server.Url("/broken")}).body, "why");
    for (const std::string& url : {server.Url("/broken"),
                                   server.Url("/slow"),
                                   server.Url("/huge"),
                                   server.Url("/circle"),
                                   server.Url("/escape"),
                                   {"file:///etc/passwd"},
                                   {""}}) {
        // The limits trip two of the cases: 0.3 s against a 30 s delay, and 1000 bytes against a
        // body of 5000. The redirect to a file URL must fail just like asking for that URL
        // directly.
        EXPECT_FALSE(Ask({.url = url, .timeoutSeconds = 0.3f, .maxBytes = 1000}).Succeeded()) << url;
    }
    server.Stop();
    // With the server stopped, the request fails without any status from it.
    EXPECT_FALSE(Ask({.url = server.Url("/broken")}).Succeeded());
}

TEST_F(HttpTest, StepsGoOnDuringARequestWhichGoesWithItsOwner) {
    server.Answer("/slow", {.delaySeconds = 30});
    GameObject& owner = GameObject::Create("owner");
    // The 60 s timeout is longer than the server's delay, so neither ends the request early. Only
    // the owner's destruction can, and the callback must then never run.
    Http::Send({.url = server.Url("/slow"), .timeoutSeconds = 60}, {&owner, [] { ADD_FAILURE(); }});
    while (server.Requests().empty()) Step();
    // Stepping goes on while the request is open. If a step waited for the network, these would
    // stall for the server's delay.
    Step(100);
    EXPECT_TRUE(Http::IsBusy());
    owner.Destroy();
    Step(2);
    EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
}  // namespace Engine
