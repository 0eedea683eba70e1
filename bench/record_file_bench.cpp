// Saving a record: one block, as after a first save, and many blocks, as
// after a long session. Each save writes into a fresh temporary folder's
// file, flushing it to the disk as the program does.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "results/record_file.h"
#include "results/results_record.h"

namespace {

namespace fs = std::filesystem;

// A temporary program folder for the length of one benchmark.
class BenchFolder
{
public:
    BenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "velarin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    const fs::path &path() const { return m_path; }

private:
    fs::path m_path;
};

void saveRecord(benchmark::State &state)
{
    BenchFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    velarin::TResultsRecord record;
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (!record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").ok()) {
            state.SkipWithError("the block was refused");
            return;
        }
    }
    for (auto _ : state) {
        const velarin::Outcome outcome = velarin::WriteRecordFile(record, folder.path(), "Анна");
        if (!outcome.ok()) {
            state.SkipWithError(outcome.message().c_str());
            break;
        }
    }
    state.SetLabel(std::to_string(record.lines().size()) + " lines");
}
BENCHMARK(saveRecord)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
