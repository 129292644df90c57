// What the library's work costs, in plain copies of the parameter block: the one step that no request can avoid.
#include "params/chromatix_params.h"
#include "platform/hilog.h"
#include "pq_setting.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <iostream>
#include <optional>

int HiLogPrintDictNew(int /*type*/, int /*level*/, unsigned int /*domain*/, const char* /*tag*/,
                      std::uint32_t /*build_id*/, std::uint32_t /*format_offset*/, const char* /*format*/, ...)
{
    return 0;
}

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::cerr << "request_benchmark: cannot " << what << '\n';
        std::exit(EXIT_FAILURE);
    }
}

class Library {
public:
    explicit Library(const char* name = PQ_LIBRARY) : handle_(dlopen(name, RTLD_NOW))
    {
        require(handle_ != nullptr, "load a library");
    }
    ~Library() { dlclose(handle_); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(dlsym(handle_, name));
    }

private:
    void* handle_;
};

/// The seconds that one run of `work` takes, once an untimed run has warmed the caches for it.
template <typename Work>
double seconds_for(Work work)
{
    constexpr int runs = 8;
    work();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        work();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

/// Times `work` and a plain copy by turns, so that whatever else the machine is doing slows both alike.
template <typename Work>
void measure(benchmark::State& state, Work work)
{
    const std::vector<unsigned char> source(pq::block_size, 1);
    std::vector<unsigned char> block(pq::block_size);
    benchmark::DoNotOptimize(source.data());
    benchmark::DoNotOptimize(block.data());

    double copying = 0;
    double working = 0;
    while (state.KeepRunning()) {
        copying += seconds_for([&] { std::memcpy(block.data(), source.data(), pq::block_size); });
        const double seconds = seconds_for([&] { work(block.data()); });
        working += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["copies"] = working / copying;
    state.counters["copy_us"] = benchmark::Counter(copying * 1e6, benchmark::Counter::kAvgIterations);
}

void request(benchmark::State& state, const char* module, const char* use_case)
{
    const Library library;
    const auto get = library.find<decltype(getPqSetting)>("getPqSetting");
    char key[pq::key_capacity] = "";
    measure(state, [&](void* block) { require(get(use_case, key, module, block, pq::block_size) == 0, "request"); });
    require(std::string_view(key).ends_with(use_case), "walk the whole use case");
}

void algorithm_block(benchmark::State& state, const char* module, const char* use_case)
{
    const Library library;
    const auto get = library.find<decltype(getAlgoPqSetting)>("getAlgoPqSetting");
    const std::string name = "awbAlgo";
    char key[pq::key_capacity];
    measure(state, [&](void* block) {
        require(get(use_case, key, module, block, pq::awb_block.size(), name) == 0, "copy the block");
    });
}

/// Every round also maps and unmaps the two platform libraries, unless something else keeps them loaded.
void load_and_unload_all_three(benchmark::State& state)
{
    measure(state, [](void* /*block*/) { const Library library; });
}

/// As in a process that uses the platform's libraries itself.
void load_and_unload(benchmark::State& state)
{
    std::optional<Library> finds_them(std::in_place);
    const Library log("libhilog.so");
    const Library copies("libsec_shared.z.so");
    finds_them.reset();
    load_and_unload_all_three(state);
}

void timed_by_turns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
}

BENCHMARK_CAPTURE(request, capture, "m030", "capture_standard_zportrait_smoothportrait_yuv")->Apply(timed_by_turns);
BENCHMARK_CAPTURE(request, preview, "m030", "preview_standard_realityothers_vividothers")->Apply(timed_by_turns);
BENCHMARK_CAPTURE(request, dual_video, "dualcam_k552sop_m060_m060", "video_standardvideo_standard_smoothportrait4k")
    ->Apply(timed_by_turns);
BENCHMARK_CAPTURE(algorithm_block, awb, "m060", "capture_standard_zportrait_smoothportrait_yuv")->Apply(timed_by_turns);
BENCHMARK(load_and_unload)->Apply(timed_by_turns);
BENCHMARK(load_and_unload_all_three)->Apply(timed_by_turns);

}

BENCHMARK_MAIN();
