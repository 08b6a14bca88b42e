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
#include "platform/mfc/PtrArray.h"
#include "platform/ui/MessageBox.h"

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

void Refuse()
{
    throw new CArchiveException(CArchiveException::badIndex);
}

// n bytes of name into the block's field; a name the field cannot hold with its zero is refused.
void ReadName(CArchive& ar, UINT length, char* name)
{
    if (length > GradientStopBlock::kNameSize - 1)
        Refuse();
    if (ar.Read(name, length) != length)
        throw new CArchiveException(CArchiveException::endOfFile);
    name[length] = '\0';
}

// One preset; a name or a list of stops too long for the block is refused.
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
    if (stopCount > GradientStopBlock::kMaxStops)
        Refuse();
    for (int i = 0; i < stopCount; ++i)
        block->stops[i].Read(ar);
    block->stopCount = stopCount;
    fill->stopBlock = block.release();
    return fill.release();
}

// The records read so far, freed unless they are handed over.
struct ReadPresets {
    CPtrArray records;
    ~ReadPresets()
    {
        for (INT_PTR i = 0; i < records.GetSize(); ++i) {
            FillRecord* fill = static_cast<FillRecord*>(records[i]);
            fill->FreeStopBlock();
            delete fill;
        }
    }
};

void WritePreset(CArchive& ar, const FillRecord& fill)
{
    static const GradientStopBlock kEmptyBlock;
    const GradientStopBlock& block = fill.stopBlock != nullptr ? *fill.stopBlock : kEmptyBlock;
    ar << static_cast<WORD>(fill.kind) << fill.colour << fill.secondColour << static_cast<WORD>(fill.subKind);
    ar << fill.gradientSteps << fill.gradientAngle << fill.centerOffsetX << fill.centerOffsetY;
    ar << static_cast<WORD>(block.shape);
    // At most what the reader takes back: the field less its zero.
    const WORD nameLength = static_cast<WORD>(strnlen(block.presetName, GradientStopBlock::kNameSize - 1));
    ar << nameLength;
    ar.Write(block.presetName, nameLength);
    const int stopCount = block.GetValidStopCount();
    ar << static_cast<WORD>(stopCount);
    for (int i = 0; i < stopCount; ++i)
        block.stops[i].Write(ar);
}

// Appends the file's presets; FALSE, with nothing added, when the file is damaged (a record cut
// short, a name over 99 bytes, more than 32 stops). No file or an empty one gives none.
BOOL ReadPresetsFile(LPCSTR path, CPtrArray& presets)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary) || file.GetLength() == 0)
        return TRUE;
    CArchive ar(&file, CArchive::load);
    ReadPresets read;
    try {
        WORD format = 0;
        WORD reserved = 0;
        DWORD count = 0;
        ar >> format >> reserved >> count;
        for (DWORD i = 0; i < count; ++i)
            read.records.Add(ReadPreset(ar));
    } catch (CException* error) {
        // A damaged file gives no presets at all: a half list saved at exit would lose the rest.
        error->Delete();
        return FALSE;
    }
    presets.Append(read.records);
    read.records.RemoveAll();
    return TRUE;
}

}  // namespace

void CTelvaApp::LoadGradientPresets()
{
    const CString path = GetProgramFilePath(kPresetsFile);
    if (!ReadPresetsFile(path.GetString(), m_gradientPresets))
        AfxMessageBox(CString("The gradient presets file is damaged and was not read:\n") + path);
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
    ReadPresetsFile(path, m_gradientPresets);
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
    // A list that ends early or is damaged keeps the words read before the break.
    CArchive ar(&file, CArchive::load, 4096);
    m_dictionary.LoadWordList(ar);
}

BOOL CTelvaApp::IsDictionaryWord(LPCSTR word) const
{
    return word && m_dictionary.Contains(word) ? TRUE : FALSE;
}
