// A symbol library file as the library and the Art Font dialog read it: every record it takes
// must make a curve that fits its grid cell and one exactly two inches tall to insert, and
// written back it must read again into a file of the same bytes (abort otherwise).
#include "tools/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "curves/DrawBezier.h"
#include "platform/mfc/PtrArray.h"
#include "platform/mfc/String.h"
#include "text/artistic/SymbolCurves.h"
#include "text/artistic/SymbolFile.h"
#include "text/artistic/SymbolRecord.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace fuzz_symbol_file_local {

constexpr int kCellWidth = 58;
constexpr int kCellHeight = 76;

// Binary mode leaves the bytes untranslated, so comparing two results compares the files exactly.
std::vector<char> ReadBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Builds both curves from one record and owns them, so each is deleted once its bounds are
// checked; a failed check aborts, which leaves nothing to free.
void CheckCurves(const CSymbolRecord& record)
{
    CDrawBezier* pCell = CSymbolCurves::MakeCellCurve(record, kCellWidth, kCellHeight);
    const CRect cell = pCell->m_rcBounds;
    // The curve must start exactly at 0,0, while its right and bottom edges may lie on the cell's
    // limits, 58 and 76.
    if (cell.left != 0 || cell.top != 0 || cell.right > kCellWidth || cell.bottom > kCellHeight)
        FuzzEnvironment::Fail("a symbol's curve does not fit its cell");
    delete pCell;
    CDrawBezier* pInsert = CSymbolCurves::MakeInsertCurve(record, CPoint(2880, 7000));
    if (pInsert == nullptr)
        FuzzEnvironment::Fail("a symbol the reader took cannot be inserted");
    const CRect placed = pInsert->m_rcBounds;
    // The top left corner must be exactly the point asked for. The height may be one unit off
    // either way, and the width may reach the reader's largest aspect times the insert height,
    // plus one unit.
    if (placed.left != 2880 || placed.top != 7000 || std::abs(placed.Height() - CSymbolCurves::kInsertHeight) > 1 ||
        placed.Width() > CSymbolFile::kMaxAspect * CSymbolCurves::kInsertHeight + 1) {
        // The bounds are printed first because Fail takes a fixed text and does not return.
        std::fprintf(stderr, "placed at %ld,%ld to %ld,%ld\n", static_cast<long>(placed.left), static_cast<long>(placed.top),
                     static_cast<long>(placed.right), static_cast<long>(placed.bottom));
        FuzzEnvironment::Fail("an inserted symbol is not two inches tall at its place");
    }
    delete pInsert;
}

}  // namespace fuzz_symbol_file_local

using namespace fuzz_symbol_file_local;

// Checks the curves of the records read, then writes the group, reads that file back and writes it
// again to compare the two.
int FuzzSymbolFile(const uint8_t* data, size_t size)
{
    CPtrArray records;
    CString name;
    CString error;
    const BOOL taken = CSymbolFile::ReadGroupBytes(data, size, &name, records, error);
    if (!taken && error.IsEmpty())
        FuzzEnvironment::Fail("a symbol file was refused without a reason");
    // This runs for a refused file too, so any records left in the array are checked as well.
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        CheckCurves(*static_cast<const CSymbolRecord*>(records[i]));
    if (taken) {
        const std::string first = FuzzEnvironment::ScratchPath(".sym1");
        const std::string second = FuzzEnvironment::ScratchPath(".sym2");
        if (!CSymbolFile::WriteGroup(first.c_str(), name, records, error))
            FuzzEnvironment::Fail("a symbol file read cannot be written");
        CPtrArray again;
        CString nameAgain;
        if (!CSymbolFile::ReadGroup(first.c_str(), &nameAgain, again, error) || nameAgain != name ||
            again.GetSize() != records.GetSize())
            FuzzEnvironment::Fail("a written symbol file does not read back");
        // The second file is written from the records read back. It is compared with the first one
        // and not with the input, which may store the same group in different bytes.
        CSymbolFile::WriteGroup(second.c_str(), nameAgain, again, error);
        CSymbolRecord::FreeRecords(again);
        if (ReadBack(first) != ReadBack(second))
            FuzzEnvironment::Fail("a symbol file written twice differs");
    }
    // The array holds untyped pointers, so the records are freed explicitly, whether the file was
    // taken or refused.
    CSymbolRecord::FreeRecords(records);
    return 0;
}
