/*
 * Checks how the analytics manager decides whether there is a connection, against a real socket on
 * the loopback address. A test picks the server's behaviour, calls `Start`, which makes the
 * manager and so begins its request, then runs frames until no task is left. The verdict is read
 * back from the log entry of an advert event. `AwaitRequest` blocks the thread that runs the
 * frames, so the request has to go out without them.
 */
#include "Analytics/AnalyticsManager.h"
#include "External/StandIns.h"
#include "Support/TestWorld.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace
{

/// A loopback port that refuses connections until it listens, and then hangs until it is told to answer.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        // The port is left at 0, so the system picks a free one; `getsockname` then tells which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }

    ~LoopbackServer()
    {
        if (_client >= 0)
            close(_client);
        close(_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", _port); }
    // Until this is called the port is bound but refuses connections, which the refusal test
    // relies on.
    void Listen() const { listen(_socket, 8); }

    /// False when no request comes.
    bool AwaitRequest()
    {
        pollfd incoming{.fd = _socket, .events = POLLIN};
        if (poll(&incoming, 1, 10'000) != 1)
            return false;
        _client = accept(_socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        return read(_client, request.data(), request.size()) > 0;
    }

    void Answer(int status) const
    {
        const std::string answer = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: 2\r\n\r\nhi", status);
        // Without `MSG_NOSIGNAL`, writing to a client that has already hung up could end the test
        // process with a signal.
        send(_client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _client = -1;
    int _port = 0;
};

class Connectivity : public testing::Test
{
protected:
    /// Makes the manager, which begins a check.
    void Start(int timeoutMilliseconds)
    {
        using namespace Services::Analytics;
        // Keeps a proxy set in the environment from catching the loopback request.
        setenv("no_proxy", "127.0.0.1", 1);
        settings.address = server.Url();
        settings.timeoutMilliseconds = timeoutMilliseconds;
        External::InstallStandIns(world.Root());
        world.Root()
            .BindOwned(std::make_shared<AnalyticsService>(std::vector<std::shared_ptr<IAnalyticsHandler>>()))
            .As<IAnalyticsService>();
        world.Root().BindInstance(settings);
        world.Root().Bind<AnalyticsManager>();
        world.Root().Resolve<AnalyticsManager>();
    }

    static bool IsChecking() { return Application::Current().Tasks().LiveTasks() > 0; }

    void FinishCheck()
    {
        // The request runs in real time, so each frame sleeps a millisecond; the limit is thus at
        // least 10 seconds.
        for (int frame = 0; frame < 10'000 && IsChecking(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.RunFrames(1);
        }
        ASSERT_FALSE(IsChecking());
    }

    bool ReportsConnection()
    {
        world.Root().Resolve<AnalyticsManager>().SendVideoAdsAviable("rewarded", "test", true);
        return world.LogText().substr(world.LogText().rfind("connection : ")).starts_with("connection : true");
    }

    // An hour in milliseconds, far beyond the usual length of `FinishCheck`, so that a timeout
    // doesn't decide the result.
    static constexpr int Forever = 3'600'000;
    LoopbackServer server;
    ConnectivitySettings settings;
    // Declared last and so destroyed first, before the settings and the server that it was given.
    TestWorld world;
};

TEST_F(Connectivity, EvenAnErrorPageProvesAConnectionAndFramesRunUntilItComes)
{
    server.Listen();
    Start(Forever);
    ASSERT_TRUE(server.AwaitRequest());
    world.RunFrames(10);
    EXPECT_FALSE(ReportsConnection());
    server.Answer(503);
    FinishCheck();
    EXPECT_TRUE(ReportsConnection());
}

TEST_F(Connectivity, ARefusalIsNoConnection)
{
    Start(Forever);
    FinishCheck();
    EXPECT_FALSE(ReportsConnection());
}

TEST_F(Connectivity, AHangingServerTimesOut)
{
    server.Listen();
    Start(50);
    FinishCheck();
    EXPECT_FALSE(ReportsConnection());
}

TEST_F(Connectivity, AHangingServerDoesNotHoldUpTheExit)
{
    server.Listen();
    Start(Forever);
    ASSERT_TRUE(server.AwaitRequest());
    ASSERT_TRUE(IsChecking());
    // No answer is sent and the timeout is an hour away, so it's the restart that must end the
    // check.
    world.Restart();
    EXPECT_FALSE(IsChecking());
}

} // namespace
