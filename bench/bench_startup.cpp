// From process start to the first window drawn, for a real orba run as a
// person starts it (offscreen, a settings store of its own), as the user
// waits for it: the chapter window with the splash and tips off, and the
// splash with it on. Each repetition is one process; the median is the
// figure to read:
//   bench_startup --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Home {
    fs::path dir;

    explicit Home(const std::string& settings)
    {
        std::string tmpl = (fs::temp_directory_path() / "orba-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        fs::create_directories(dir / "config/ORBA");
        std::ofstream(dir / "config/ORBA/ORBA.ini") << "[Settings]\n" << settings;
        // No header lines: nothing comes between start and the chapter window.
        std::ofstream(dir / "quiz.txt", std::ios::binary) << "Is water wet?\r\n*Yes\r\nNo\r\n";
    }
    ~Home()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// Starts orba and returns the seconds until it writes "shown <window>";
// a negative number when it never does.
double secondsUntilShown(const Home& home, const std::string& window)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("XDG_CONFIG_HOME=", 0) && var.rfind("XDG_DATA_HOME=", 0) && var.rfind("QT_QPA_PLATFORM=", 0)
            && var.rfind("ORBA_AUTOPILOT=", 0))
            env.push_back(var);
    }
    env.push_back("XDG_CONFIG_HOME=" + (home.dir / "config").string());
    env.push_back("XDG_DATA_HOME=" + (home.dir / "data").string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("ORBA_AUTOPILOT=startup,shown " + window + ",quit");
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = ORBA_BIN_DIR "/orba";
    std::string quiz = (home.dir / "quiz.txt").string();
    char* argv[] = {program.data(), quiz.data(), nullptr};

    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    const std::string wanted = "shown " + window + "\n";
    std::string got;
    double seconds = -1;
    pollfd fd{out[0], POLLIN, 0};
    while (poll(&fd, 1, 10000) > 0) {
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        got.append(buf, static_cast<std::size_t>(n));
        if (got.find(wanted) != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    int status = 0;
    if (seconds < 0)
        kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return seconds;
}

void run(benchmark::State& state, const std::string& settings, const std::string& window)
{
    for (auto _ : state) {
        const Home home(settings);
        const double seconds = secondsUntilShown(home, window);
        if (seconds < 0) {
            state.SkipWithError(("orba never showed " + window).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartToChapterWindow(benchmark::State& state)
{
    run(state, "Splash=False\nMusic=False\nTips=False\n", "frmChapters");
}

void BM_StartToSplash(benchmark::State& state)
{
    run(state, "Splash=True\nMusic=False\nTips=False\n", "frmSplazsh");
}

} // namespace

BENCHMARK(BM_StartToChapterWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10);
BENCHMARK(BM_StartToSplash)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(10);

BENCHMARK_MAIN();
