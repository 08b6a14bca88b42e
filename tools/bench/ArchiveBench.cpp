// Archive throughput: writing and reading a 50 MB mix of object records, values and strings.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

namespace {

// A record shaped like a drawing object's: a rectangle, a few values, a name and a link.
class CBenchRecord : public CObject {
    DECLARE_SERIAL(CBenchRecord)
public:
    void Serialize(CArchive& ar) override
    {
        // The archive holds no field names, so both branches must list the same fields in the same
        // order.
        if (ar.IsStoring()) {
            ar << m_bounds << m_flags << m_colour << m_width << m_angle << m_name;
            ar << static_cast<const CObject*>(m_link);
        } else {
            ar >> m_bounds >> m_flags >> m_colour >> m_width >> m_angle >> m_name;
            ar >> m_link;
        }
    }
    RECT m_bounds = {100, 200, 3000, 4000};
    WORD m_flags = 3;
    DWORD m_colour = 0x00FF8040;
    LONG m_width = 20;
    double m_angle = 12.5;
    CString m_name;
    // Not owned: it points to another record of the same set, or is null.
    CBenchRecord* m_link = nullptr;
};
IMPLEMENT_SERIAL(CBenchRecord, CObject, 1)

constexpr size_t kTargetBytes = 50u * 1024 * 1024;

// Each record has its own heap allocation, so the m_link pointers stay valid while the vector
// grows.
std::vector<std::unique_ptr<CBenchRecord>> MakeRecords()
{
    std::vector<std::unique_ptr<CBenchRecord>> records;
    size_t bytes = 0;
    while (bytes < kTargetBytes) {
        auto record = std::make_unique<CBenchRecord>();
        // Name lengths cycle from 8 to 307: record 299 gets 307 characters and record 300 gets 8
        // again.
        record->m_name = CString('n', static_cast<int>(8 + records.size() % 300));
        // Links go only to earlier records, such as 4 to 2 and 8 to 4. The target has already been
        // written by then, so the archive stores a reference to it instead of nesting the object.
        if (!records.empty() && records.size() % 4 == 0)
            record->m_link = records[records.size() / 2].get();
        // An estimate that only decides when to stop, 48 for the first record; the reported
        // throughput uses the real file length.
        bytes += 16 + 2 + 4 + 4 + 8 + record->m_name.GetLength() + 6;
        records.push_back(std::move(record));
    }
    return records;
}

void WriteAll(CFile& file, const std::vector<std::unique_ptr<CBenchRecord>>& records)
{
    CArchive ar(&file, CArchive::store);
    // The count goes first because the reader needs it to know how many objects to extract.
    ar.WriteCount(static_cast<DWORD>(records.size()));
    for (const auto& record : records)
        ar << static_cast<const CObject*>(record.get());
    // Closing flushes the archive's buffer, so the callers can take the file's length straight
    // afterwards.
    ar.Close();
}

// Freed memory stays with the process between iterations, so that the page faults of fresh
// memory (paid once by a real load) do not swamp what the archive itself costs.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
}

void BM_ArchiveWrite(benchmark::State& state)
{
    KeepFreedMemory();
    const auto records = MakeRecords();
    CMemFile file(64 * 1024 * 1024);
    size_t written = 0;
    for (auto _ : state) {
        // Every iteration starts from an empty file, so the length taken below is that of one
        // pass.
        file.SetLength(0);
        file.SeekToBegin();
        WriteAll(file, records);
        written = static_cast<size_t>(file.GetLength());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}
BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMillisecond);

void BM_ArchiveRead(benchmark::State& state)
{
    KeepFreedMemory();
    const auto records = MakeRecords();
    CMemFile source(64 * 1024 * 1024);
    WriteAll(source, records);
    const size_t length = static_cast<size_t>(source.GetLength());
    std::vector<BYTE> bytes(source.GetData(), source.GetData() + length);
    for (auto _ : state) {
        // The file reads straight from the shared buffer, which must outlive it. A new archive is
        // needed per pass, as it keeps its own table of the objects loaded.
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        const DWORD count = ar.ReadCount();
        std::vector<std::unique_ptr<CObject>> loaded;
        loaded.reserve(count);
        for (DWORD i = 0; i < count; ++i) {
            CObject* object = nullptr;
            ar >> object;
            // A linked record is an earlier entry that this vector already owns, so each object is
            // deleted once.
            loaded.emplace_back(object);
        }
        benchmark::DoNotOptimize(loaded.data());
        // Destroying the loaded objects is kept out of the measured time.
        state.PauseTiming();
        loaded.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}
BENCHMARK(BM_ArchiveRead)->Unit(benchmark::kMillisecond);

}  // namespace
