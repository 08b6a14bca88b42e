// The program folder's data files: the gradient presets (read at start-up, written at exit) and
// the spelling word list.
#include "app/TelvaApp.h"

#include <cstring>
#include <memory>

#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"

namespace {

const char kPresetsFile[] = "\\Resources\\Gradient Preset.dat";
const char kWordListFile[] = "\\wlb.dat";

LONG ReadWideWord(CArchive& ar)
{
    WORD value = 0;
    ar >> value;
    return static_cast<LONG>(value);
}

SHORT ReadShort(CArchive& ar)
{
    SHORT value = 0;
    ar >> value;
    return value;
}

// n bytes of name into the block's field, cut to what it holds; the rest is passed over.
void ReadName(CArchive& ar, UINT length, char* name)
{
    const UINT kept = length < GradientStopBlock::kNameSize ? length : GradientStopBlock::kNameSize - 1;
    if (ar.Read(name, kept) != kept)
        throw new CArchiveException(CArchiveException::endOfFile);
    name[kept] = '\0';
    char skipped[64];
    for (UINT left = length - kept; left > 0;) {
        const UINT part = left < sizeof(skipped) ? left : static_cast<UINT>(sizeof(skipped));
        if (ar.Read(skipped, part) != part)
            throw new CArchiveException(CArchiveException::endOfFile);
        left -= part;
    }
}

// One preset; names and stop lists too long for the block are cut to what it holds.
FillRecord* ReadPreset(CArchive& ar)
{
    std::unique_ptr<FillRecord> fill(new FillRecord);
    fill->kind = ReadWideWord(ar);
    ar >> fill->colour >> fill->secondColour;
    fill->subKind = ReadWideWord(ar);
    fill->gradientSteps = ReadShort(ar);
    fill->gradientAngle = ReadShort(ar);
    fill->centerOffsetX = ReadShort(ar);
    fill->centerOffsetY = ReadShort(ar);
    std::unique_ptr<GradientStopBlock> block(new GradientStopBlock);
    block->shape = ReadWideWord(ar);
    ReadName(ar, static_cast<UINT>(ReadWideWord(ar)), block->presetName);
    const int stopCount = static_cast<int>(ReadWideWord(ar));
    GradientStop spare;
    for (int i = 0; i < stopCount; ++i)
        (i < GradientStopBlock::kMaxStops ? block->stops[i] : spare).Read(ar);
    block->stopCount = stopCount < GradientStopBlock::kMaxStops ? stopCount : GradientStopBlock::kMaxStops;
    fill->stopBlock = block.release();
    return fill.release();
}

void WritePreset(CArchive& ar, const FillRecord& fill)
{
    static const GradientStopBlock kEmptyBlock;
    const GradientStopBlock& block = fill.stopBlock != nullptr ? *fill.stopBlock : kEmptyBlock;
    ar << static_cast<WORD>(fill.kind) << fill.colour << fill.secondColour << static_cast<WORD>(fill.subKind);
    ar << fill.gradientSteps << fill.gradientAngle << fill.centerOffsetX << fill.centerOffsetY;
    ar << static_cast<WORD>(block.shape);
    const WORD nameLength = static_cast<WORD>(strnlen(block.presetName, GradientStopBlock::kNameSize));
    ar << nameLength;
    ar.Write(block.presetName, nameLength);
    const int stopCount = block.GetValidStopCount();
    ar << static_cast<WORD>(stopCount);
    for (int i = 0; i < stopCount; ++i)
        block.stops[i].Write(ar);
}

}  // namespace

void CTelvaApp::LoadGradientPresets()
{
    LoadGradientPresetsFrom(GetProgramFilePath(kPresetsFile));
}

void CTelvaApp::SaveGradientPresets()
{
    SaveGradientPresetsTo(GetProgramFilePath(kPresetsFile));
}

void CTelvaApp::LoadWordList()
{
    LoadWordListFrom(GetProgramFilePath(kWordListFile));
}

void CTelvaApp::LoadGradientPresetsFrom(LPCSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary) || file.GetLength() == 0)
        return;
    CArchive ar(&file, CArchive::load);
    try {
        WORD format = 0;
        WORD reserved = 0;
        DWORD count = 0;
        ar >> format >> reserved >> count;
        // A file that ends early keeps the presets read before the break.
        for (DWORD i = 0; i < count; ++i)
            m_gradientPresets.Add(ReadPreset(ar));
    } catch (CException* error) {
        error->Delete();
    }
}

void CTelvaApp::SaveGradientPresetsTo(LPCSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return;
    try {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<WORD>(1) << static_cast<WORD>(0) << static_cast<DWORD>(m_gradientPresets.GetSize());
        for (INT_PTR i = 0; i < m_gradientPresets.GetSize(); ++i)
            WritePreset(ar, *static_cast<const FillRecord*>(m_gradientPresets[i]));
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
}

void CTelvaApp::FreeGradientPresets()
{
    for (INT_PTR i = 0; i < m_gradientPresets.GetSize(); ++i) {
        FillRecord* fill = static_cast<FillRecord*>(m_gradientPresets[i]);
        fill->FreeStopBlock();
        delete fill;
    }
    m_gradientPresets.RemoveAll();
}

void CTelvaApp::LoadWordListFrom(LPCSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return;
    CArchive ar(&file, CArchive::load);
    try {
        DWORD count = 0;
        ar >> count;
        // A list that ends early keeps the words read before the break.
        for (DWORD i = 0; i < count; ++i) {
            CString word;
            ar >> word;
            m_dictionaryWords.insert(word.GetString());
        }
    } catch (CException* error) {
        error->Delete();
    }
}

BOOL CTelvaApp::IsDictionaryWord(LPCSTR word) const
{
    return m_dictionaryWords.count(word) != 0 ? TRUE : FALSE;
}
