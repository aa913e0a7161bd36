/*
 * Makes named pipes and finds out whether a call gets stuck opening them. The call runs on its own
 * thread while the caller polls a flag for up to five seconds. After that the caller keeps opening
 * both ends of the pipes until the thread finishes and can be joined. The verdict is taken before
 * this release, so a call that needed it still counts as late.
 */
#include "Support/Pipes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

void MakePipes(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        // `mkfifo` fails on a path that exists, so whatever an earlier run left there goes first.
        std::filesystem::remove(path);
        if (::mkfifo(path.c_str(), 0666) != 0)
            throw std::runtime_error("cannot make a pipe at " + path);
    }
}

bool EndsWithoutWaitingOnPipes(const std::vector<std::string>& paths, const std::function<void()>& call)
{
    std::atomic<bool> ended = false;
    std::exception_ptr error;
    std::thread thread(
        [&]
        {
            try
            {
                call();
            }
            catch (...)
            {
                error = std::current_exception();
            }
            // Set after `error`, on both ways out, since the waiting loops end only by this flag.
            ended = true;
        });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ended && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool inTime = ended;

    // A reader stays open until the end, so that a writer let go never writes into a pipe that nobody reads.
    std::vector<int> readers;
    while (!ended)
    {
        for (const std::string& path : paths)
        {
            if (const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK); reader >= 0)
                readers.push_back(reader);
            // Without waiting, this open succeeds only while the pipe has a reader, such as the
            // one just opened; it releases a call blocked on reading.
            if (const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                ::close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    thread.join();
    for (const int reader : readers)
        ::close(reader);
    if (error)
        std::rethrow_exception(error);
    return inTime;
}
