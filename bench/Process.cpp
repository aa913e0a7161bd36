/*
 * Measures the game as a child process: the time from its start to a first saved picture, and its
 * peak memory over a scripted visit. DriverProcess joins the child's standard input and output to
 * two pipes, and Run sends one command line and blocks until one answer line comes back. Commands
 * therefore never overlap, and a benchmark can take its figure as soon as Run returns.
 */
#include "Support/TestWorld.h"
#include "bench/Budgets.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

/// The play-test driver as a process of its own, so that start-up and memory are the game's alone.
class DriverProcess
{
public:
    explicit DriverProcess(const std::string& dataFolder)
    {
        std::array<int, 2> commands{};
        std::array<int, 2> answers{};
        // Close-on-exec keeps these descriptors out of the child, except for the copies made by
        // adddup2. Otherwise the child would hold a writing end of its own input and never see it
        // close.
        if (pipe2(commands.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("Cannot make pipes");

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, answers[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The program lies beside the content folder: /game/Content gives /game/playtest.
        const std::string program = std::filesystem::path(ShippedContentFolder()).replace_filename("playtest");
        const std::array<const char*, 4> arguments{program.c_str(), "--data-dir", dataFolder.c_str(), nullptr};
        const int error =
            posix_spawn(&_id, program.c_str(), &files, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&files);
        // The parent gives up the child's ends. If it kept the writing end of the answers, reading
        // would hang instead of ending when the child dies.
        close(commands[0]);
        close(answers[1]);
        if (error != 0)
            throw std::runtime_error("Cannot start " + program);
        _commands = fdopen(commands[1], "w");
        _answers = fdopen(answers[0], "r");
    }

    ~DriverProcess()
    {
        // Closing the commands gives the child the end of its input, so this comes before the
        // wait. The answers stay open until it has exited, so that a last write does not hit a
        // closed pipe.
        std::fclose(_commands);
        waitpid(_id, nullptr, 0);
        std::fclose(_answers);
    }

    void Run(const std::string& command)
    {
        std::array<char, 512> answer{};
        std::fputs((command + "\n").c_str(), _commands);
        // Without the flush the command could stay in the buffer while both sides wait for each
        // other.
        std::fflush(_commands);
        // An answer must fit in 511 characters, or its rest would be read as the next one. Null
        // means that the child has closed its output.
        if (std::fgets(answer.data(), answer.size(), _answers) == nullptr || std::strstr(answer.data(), "\"error\""))
            throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer.data()));
    }

    double PeakMegabytes() const
    {
        // VmHWM is the peak resident memory in kB, so 51200 gives 50. Read it while the child
        // lives, as the entry goes with the process.
        std::ifstream status(fmt::format("/proc/{}/status", _id));
        std::string word;
        while (status >> word && word != "VmHWM:")
            continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    pid_t _id = 0;
    std::FILE* _commands = nullptr;
    std::FILE* _answers = nullptr;
};

void StartUp(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const TemporaryFolder data;
        // Taken before the process is spawned, so that loading the program counts; the child's
        // exit does not.
        const auto start = std::chrono::steady_clock::now();
        DriverProcess game(data.Path());
        game.Run("wait 0");
        game.Run("shot " + data.Path() + "/first.png");
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        Budgets::AtMost("process start to first frame, saved as a picture", time.count(), 1, "s");
    }
}
BENCHMARK(StartUp)->Iterations(1);

void PeakMemory(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const TemporaryFolder data;
        // Written before the child starts, so that the save is there when the game first looks for
        // it.
        data.Write("SaveData.dat",
                   R"({"levelsData":[{"Name":"Common","CurrentLevelNumber":19}],"aviableTokens":["arcade_unlocked"]})");
        DriverProcess game(data.Path());
        for (const char* command : {"wait 4", "click \"Island\"", "wait 30", "click \"Exit\"", "wait 6",
                                    "click \"Store\"", "wait 2", "click \"Close\"", "wait 1", "tap 0.5 0.6", "wait 20"})
            game.Run(command);
        Budgets::AtMost("peak memory without drawing: island, store and level 19", game.PeakMegabytes(), 100, "MB");
    }
}
BENCHMARK(PeakMemory)->Iterations(1);

} // namespace
