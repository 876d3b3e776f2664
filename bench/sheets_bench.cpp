// `sheets convert` of a sheet with many distinct class names, beside the floor of converting a
// sheet of as many rows in one list (the same cells, nothing to group). Grouping the classes by
// name must stay linear: the target is 100,000 distinct class names in about a second, within a
// small factor of the list. The ratios are printed after the runs, from the same run.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <string>

#include "sheets/google/parse_google_spreadsheet.h"

namespace {

using QuelLibrary::GoogleSheets::ParseGoogleSpreadsheet;
using QuelLibrary::GoogleSheets::SheetRows;

SheetRows DistinctClasses(int count) {
    SheetRows rows;
    rows.reserve(2 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows.push_back({fmt::format("{{Class_Item{}}}", i), "Name", "Price"});
        rows.push_back({"", fmt::format("item {}", i), std::to_string(i)});
    }
    return rows;
}

// As many rows and cells as the classes, in one list.
SheetRows OneList(int count) {
    SheetRows rows;
    rows.reserve(2 * static_cast<std::size_t>(count));
    rows.push_back({"{LIST_Items}", "Name", "Price"});
    for (int i = 1; i < 2 * count; ++i) rows.push_back({"", fmt::format("item {}", i), std::to_string(i)});
    return rows;
}

void Convert(benchmark::State& state, SheetRows (*make)(int)) {
    const SheetRows rows = make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ParseGoogleSpreadsheet::Parse(rows, "Items"));
}

void BM_DistinctClasses(benchmark::State& state) { Convert(state, DistinctClasses); }
void BM_OneListFloor(benchmark::State& state) { Convert(state, OneList); }

BENCHMARK(BM_DistinctClasses)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneListFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so the ratios can be printed after the table.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1e3;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const int count : {1000, 10000, 100000}) {
        const auto classes = reporter.seconds.find(fmt::format("BM_DistinctClasses/{}", count));
        const auto floor = reporter.seconds.find(fmt::format("BM_OneListFloor/{}", count));
        if (classes == reporter.seconds.end() || floor == reporter.seconds.end()) continue;
        std::cout << fmt::format("{} distinct class names: {:.1f} ms, one list of as many rows (floor): {:.1f} ms, "
                                 "ratio {:.2f}\n",
                                 count, classes->second * 1e3, floor->second * 1e3, classes->second / floor->second);
    }
    benchmark::Shutdown();
    return 0;
}
