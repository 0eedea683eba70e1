// Evaluating answer sets: all 2^20 of them in one go.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "test/scoring.h"

namespace {

// 1u << 20 is 1,048,576; the shift needs a statement count below 32.
constexpr std::uint32_t kAnswerSetCount = 1u << velarin::kStatementCount;

void evaluateEveryAnswerSet(benchmark::State &state)
{
    for (auto _ : state) {
        for (std::uint32_t mask = 0; mask < kAnswerSetCount; ++mask) {
            velarin::TAnswerSet answers{};
            // Bit i of the mask is answer i: mask 5 ticks answers 0 and 2.
            for (std::size_t i = 0; i < answers.size(); ++i)
                answers[i] = (mask >> i) & 1u;
            benchmark::DoNotOptimize(velarin::Evaluate(answers));
        }
    }
    // Makes the reported rate count answer sets, not whole passes.
    state.SetItemsProcessed(state.iterations() * kAnswerSetCount);
}
BENCHMARK(evaluateEveryAnswerSet)->Unit(benchmark::kMillisecond);

}  // namespace
