/*
 * Tests the HTTP clients against real loopback sockets and in memory. The curl client works on its
 * own thread and hands answers to the main queue, so the tests step frames until a future is done
 * and check that delivery happens on the main thread inside a frame. A python3 file server
 * supplies real documents, and a socket that never answers supplies a hanging transfer. The fake
 * and null clients need no network at all.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "services/http/CurlHttpClient.h"
#include "services/http/FakeHttpClient.h"
#include "services/http/NullHttpClient.h"
#include "support/TestWorld.h"

// POSIX leaves it to the program to declare this. It is passed on so that the server process gets
// the same environment as the test.
extern char** environ;

using namespace services;

namespace {

// A loopback port nothing listens on (found by binding port 0, then closing).
int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the kernel to choose a free one.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    // Reads back the port the kernel chose; it is in network byte order, hence ntohs on return.
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// Makes one TCP connection and drops it again. Success means something is listening, which is how
// LocalServer knows that python3 is ready.
bool Accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

// python3's static file server on 127.0.0.1, serving a folder; stopped by its pid.
class LocalServer {
public:
    explicit LocalServer(const std::string& folder) : port_(FreePort()) {
        const std::string port = std::to_string(port_);
        // The list must end in a null pointer, and it points into the port and folder strings,
        // which therefore have to live until the spawn call returns.
        const char* argv[] = {"python3",   "-m",          "http.server",  port.c_str(), "--bind",
                              "127.0.0.1", "--directory", folder.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Output and errors go to /dev/null, so the server's request log does not mix with the
        // test output.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The pid is not meaningful after a failed spawn, so it is set to -1, which the wait loop,
        // Running and the destructor all treat as no server.
        if (rc != 0) pid_ = -1;
        // The spawn returns before the server listens. This polls for about 5 seconds at most (200
        // * 25 ms); after that the object still exists, but Running reports false.
        for (int i = 0; i < 200 && pid_ > 0 && !Accepts(port_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    ~LocalServer() {
        // Needed before kill: a pid of 0 or -1 would signal a whole group of processes instead of
        // one server.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Collects the ended child, so no zombie process is left behind.
        waitpid(pid_, nullptr, 0);
    }
    bool Running() const { return pid_ > 0 && Accepts(port_); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int port_;
    pid_t pid_ = -1;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Steps frames until the answer came (the worker is real, so wall time is allowed).
    HttpResponse Await(const Future<HttpResponse>& f) {
        // Frames must keep stepping because answers are handed over through the main queue. The
        // deadline makes a lost answer fail the test instead of blocking it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!f.IsDone() && std::chrono::steady_clock::now() < end) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(f.IsDone());
        // After a timeout there is no value to read, so an empty response is returned and the test
        // can go on.
        return f.IsDone() ? f.Value() : HttpResponse{};
    }
    // Where each answer was handed over: the main thread, inside a frame.
    void ExpectMainThread(const Future<HttpResponse>& f) {
        f.Then([this](const HttpResponse&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_TRUE(world.Runtime().InFrame());
            // Checks inside a callback that never runs would pass unnoticed, so tests also compare
            // this count with the number of answers they expect.
            ++answered;
        });
    }
    test::TestWorld world;
    const std::thread::id mainThread = std::this_thread::get_id();
    int answered = 0;
};

TEST_F(HttpClientTest, FetchesADocumentFromALocalServerAndReportsStatusesAsAnswers) {
    test::TempDir dir;
    dir.Write("rates.json", R"({"usd": 1})");
    dir.Write("big.txt", std::string(5000, 'x'));
    LocalServer server(dir.Path());
    ASSERT_TRUE(server.Running()) << "python3 -m http.server did not start";
    // The limit of 1000 bytes lets the small JSON file through and stops the 5000-byte one.
    CurlHttpClient client(world.Runtime().MainQueue(), HttpOptions{.maxBodyBytes = 1000});

    const auto ok = client.Get(server.Url("/rates.json"));
    const auto missing = client.Get(server.Url("/nothing.json"));
    const auto big = client.Get(server.Url("/big.txt"));
    ExpectMainThread(ok);
    ExpectMainThread(missing);

    const HttpResponse a = Await(ok);
    EXPECT_TRUE(a.Ok()) << a.error;
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, R"({"usd": 1})");

    const HttpResponse b = Await(missing);
    EXPECT_EQ(b.status, 404);
    // A 404 is still an answer from the server: it has a status and no error text, but Ok is
    // false.
    EXPECT_TRUE(b.error.empty());
    EXPECT_FALSE(b.Ok());

    const HttpResponse c = Await(big);
    EXPECT_FALSE(c.Ok());
    EXPECT_NE(c.error.find("larger than 1000 bytes"), std::string::npos) << c.error;
    // A body over the limit is dropped whole, not cut off at 1000 bytes.
    EXPECT_TRUE(c.body.empty());
    // Three requests were made, but only the first two were given to ExpectMainThread.
    EXPECT_EQ(answered, 2);
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailureOnTheMainThread) {
    CurlHttpClient client(world.Runtime().MainQueue());
    const auto refused = client.Get("http://127.0.0.1:" + std::to_string(FreePort()) + "/x");
    // Curl itself can read file addresses, so the client has to turn this one down; the empty body
    // below shows that no local file came through.
    const auto notHttp = client.Get("file:///etc/hostname");
    ExpectMainThread(refused);
    const HttpResponse r = Await(refused);
    EXPECT_FALSE(r.Ok());
    // Status 0 means that no HTTP answer arrived, and the error text says why.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(answered, 1);

    const HttpResponse f = Await(notHttp);
    EXPECT_FALSE(f.Ok());
    EXPECT_TRUE(f.body.empty());
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsATransferInFlightAndDropsItsAnswer) {
    // A server that takes the connection and never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Once the socket listens, the kernel completes connections without an accept call, so the
    // client connects and then waits for a reply that never comes.
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t len = sizeof a;
    getsockname(silent, reinterpret_cast<sockaddr*>(&a), &len);

    Future<HttpResponse> hanging;
    auto client = std::make_unique<CurlHttpClient>(world.Runtime().MainQueue());
    hanging = client->Get("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x");
    // Gives the worker time to connect, so that the reset below interrupts a transfer already
    // under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    // Destroying the client must abort the transfer rather than wait for it to time out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // These frames would deliver an answer left in the main queue. The future outlives its client
    // and simply stays unresolved.
    world.Step(3);
    EXPECT_FALSE(hanging.IsDone());
    close(silent);
}

TEST_F(HttpClientTest, TheFakeAnswersPerUrlAndAttemptAndTheNullAlwaysFails) {
    FakeHttpClient fake;
    // Replies for one address are used up in order: 503 first, then 200. The third request finds
    // none left and fails with an error text, as does the address that was never scripted.
    fake.Respond("https://a/rates", HttpResponse{503, "", ""});
    fake.Respond("https://a/rates", HttpResponse{200, "{}", ""});
    const auto first = fake.Get("https://a/rates");
    const auto second = fake.Get("https://a/rates");
    const auto third = fake.Get("https://a/rates");
    const auto other = fake.Get("https://b/rates");
    EXPECT_FALSE(first.IsDone());
    world.Step();
    EXPECT_EQ(first.Value().status, 503);
    EXPECT_TRUE(second.Value().Ok());
    EXPECT_FALSE(third.Value().Ok());
    EXPECT_FALSE(third.Value().error.empty());
    EXPECT_FALSE(other.Value().Ok());
    // Requests are recorded whether or not a reply was scripted.
    EXPECT_EQ(fake.Requests().size(), 4u);

    NullHttpClient null;
    const auto none = null.Get("https://a/rates");
    // The null client also answers only after a frame, so callers see the same timing as with the
    // others.
    world.Step();
    EXPECT_FALSE(none.Value().Ok());
}

}  // namespace
