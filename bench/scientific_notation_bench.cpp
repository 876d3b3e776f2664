// Big-number arithmetic, comparison, powers and display over a fixed set of 4096 operand
// pairs. Each benchmark iteration walks the whole set, so a figure divided by 4096 is the
// time of one operation. bench/break_infinity/run.sh runs the same mix on the same operands
// with break_infinity.js and prints both side by side: add, subtract and multiply must each be
// at least 4 times faster here, and compare within 1.5 times BM_FloorCompare, the same loop
// over plain doubles. BM_FieldsCompare shows what reading and comparing both fields costs.
//
//     scientific_notation_bench [--operands-out=FILE] [benchmark flags]
//
// --operands-out writes the operand set (one pair per line: mantissa, order, mantissa,
// order, factor, power) before the benchmarks run.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/scientific_notation.h"

namespace {

using Game::ScientificNotation;

constexpr std::size_t kPairs = 4096;

struct Operands {
    std::vector<ScientificNotation> a;
    std::vector<ScientificNotation> b;
    // The same pairs as plain doubles (orders folded into a double's range), for the floor.
    std::vector<double> plainA;
    std::vector<double> plainB;
    std::vector<double> factor;
    std::vector<int> power;
};

// A fixed-seed 64-bit LCG, so every run and every machine measures the same operands.
class Lcg {
public:
    std::uint64_t Next() {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return _state >> 11;
    }
    double Unit() { return static_cast<double>(Next()) * 0x1.0p-53; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t _state = 0x5eed'2024'c0ffeeULL;
};

// Orders are spread so that a third of the pairs share an order, a third lie a few orders
// apart and a third are further apart than the precision horizon of 9 orders.
const Operands& TheOperands() {
    static const Operands operands = [] {
        Operands o;
        Lcg random;
        for (std::size_t i = 0; i < kPairs; ++i) {
            const int orderA = random.Below(300);
            int orderB = orderA;
            switch (i % 3) {
                case 0:
                    break;
                case 1:
                    orderB = orderA + random.Below(13) - 6;
                    break;
                default:
                    orderB = orderA + (random.Below(2) == 0 ? -1 : 1) * (10 + random.Below(40));
                    break;
            }
            if (orderB < 0) orderB = -orderB;
            o.a.emplace_back(1.0 + 9.0 * random.Unit(), orderA);
            o.b.emplace_back(1.0 + 9.0 * random.Unit(), orderB);
            o.plainA.push_back(o.a.back().Mantissa() * std::ldexp(1.0, orderA % 64));
            o.plainB.push_back(o.b.back().Mantissa() * std::ldexp(1.0, orderB % 64));
            o.factor.push_back(0.5 + 2.0 * random.Unit());
            o.power.push_back(2 + random.Below(15));
        }
        return o;
    }();
    return operands;
}

bool WriteOperands(const char* path) {
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) return false;
    const Operands& o = TheOperands();
    for (std::size_t i = 0; i < kPairs; ++i) {
        const std::string line = fmt::format("{} {} {} {} {} {}\n", o.a[i].Mantissa(), o.a[i].Order(),
                                             o.b[i].Mantissa(), o.b[i].Order(), o.factor[i], o.power[i]);
        std::fputs(line.c_str(), file);
    }
    return std::fclose(file) == 0;
}

template <typename Operation>
void RunOverPairs(benchmark::State& state, Operation operation) {
    const Operands& o = TheOperands();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairs; ++i) {
            auto result = operation(o, i);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairs));
}

void BM_Add(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i] + o.b[i]; });
}
void BM_Subtract(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i] - o.b[i]; });
}
void BM_Multiply(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i] * o.b[i]; });
}
void BM_MultiplyByDouble(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i] * o.factor[i]; });
}
void BM_Divide(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i] / o.b[i]; });
}
void BM_Compare(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i] < o.b[i]; });
}
// The floor: the same loop comparing plain doubles, the least a comparison in this loop costs.
void BM_FloorCompare(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.plainA[i] < o.plainB[i]; });
}
// Not a floor the compare can reach, but what any compare of two big numbers pays in this
// loop: both fields of both operands read and compared, with no rule joining the answers.
void BM_FieldsCompare(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) {
        return (o.a[i].Order() < o.b[i].Order()) | (o.a[i].Mantissa() < o.b[i].Mantissa());
    });
}
void BM_Pow(benchmark::State& s) {
    RunOverPairs(
        s, [](const Operands& o, std::size_t i) { return ScientificNotation::Pow(o.a[i], o.power[i]); });
}
void BM_ToString(benchmark::State& s) {
    RunOverPairs(s, [](const Operands& o, std::size_t i) { return o.a[i].ToString(); });
}

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_MultiplyByDouble);
BENCHMARK(BM_Divide);
BENCHMARK(BM_Compare);
BENCHMARK(BM_FloorCompare);
BENCHMARK(BM_FieldsCompare);
BENCHMARK(BM_Pow);
BENCHMARK(BM_ToString);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    const char* prefix = "--operands-out=";
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
            if (!WriteOperands(argv[i] + std::strlen(prefix))) {
                std::fprintf(stderr, "cannot write the operands to %s\n", argv[i] + std::strlen(prefix));
                return 1;
            }
            continue;
        }
        arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
