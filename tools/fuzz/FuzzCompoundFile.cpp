// The compound file: what loads is saved and must load again as the same tree.
#include "tools/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/mfc/Exception.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace {

// The file keeps its own order of names, not the order they were made in.
template <typename Names>
Names Sorted(Names names)
{
    std::sort(names.begin(), names.end());
    return names;
}

bool SameTree(const CStorage& a, const CStorage& b)
{
    if (a.GetClassId() != b.GetClassId() || Sorted(a.GetStreamNamesUtf16()) != Sorted(b.GetStreamNamesUtf16()) ||
        Sorted(a.GetStorageNamesUtf16()) != Sorted(b.GetStorageNamesUtf16()))
        return false;
    for (const std::u16string& name : a.GetStreamNamesUtf16())
        if (a.FindStream(name)->GetData() != b.FindStream(name)->GetData())
            return false;
    for (const std::u16string& name : a.GetStorageNamesUtf16())
        if (!SameTree(*a.FindStorage(name), *b.FindStorage(name)))
            return false;
    return true;
}

}  // namespace

int FuzzCompoundFile(const uint8_t* data, size_t size)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, ".cfb");
    CStorage root;
    try {
        CCompoundFile::Load(path.c_str(), root);
    } catch (CException* e) {
        e->Delete();
        return 0;
    }
    const std::string copyPath = FuzzEnvironment::ScratchPath("-copy.cfb");
    CStorage again;
    try {
        CCompoundFile::Save(copyPath.c_str(), root);
        CCompoundFile::Load(copyPath.c_str(), again);
    } catch (CException* e) {
        // A tree that was read must be written and read back.
        e->Delete();
        std::abort();
    }
    if (!SameTree(root, again))
        std::abort();
    return 0;
}
