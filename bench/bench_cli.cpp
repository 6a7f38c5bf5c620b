// nimbora-cli render of the sample document as a whole process, as a script runs it:
// start-up, reading, the plot and the PNG, against the bare start of the same program
// (--version). Wall time per run; the children's CPU time per run as a counter, which a
// busy machine disturbs less.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

std::string ProgramBesideBench()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "nimbora-cli").string();
}

double ChildrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool RunOnce(std::vector<std::string> args)
{
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // What the program prints is not part of the figure.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunProcess(benchmark::State &state, const std::vector<std::string> &args)
{
    const double cpuBefore = ChildrenCpuMs();
    for (auto _ : state) {
        if (!RunOnce(args)) {
            state.SkipWithError("nimbora-cli failed");
            return;
        }
    }
    state.counters["cpu_ms"] = (ChildrenCpuMs() - cpuBefore) / double(state.iterations());
}

void BM_RenderSampleProcess(benchmark::State &state)
{
    const std::string out = (std::filesystem::temp_directory_path() / "nimbora-bench-render.png").string();
    RunProcess(state, {ProgramBesideBench(), "render", NIMBORA_SOURCE_DIR "/data/examples/winter.nbf", "-o", out});
    std::filesystem::remove(out);
}
BENCHMARK(BM_RenderSampleProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_VersionProcess(benchmark::State &state)
{
    RunProcess(state, {ProgramBesideBench(), "--version"});
}
BENCHMARK(BM_VersionProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
