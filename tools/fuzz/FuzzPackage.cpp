// An embedded file's record, the "\3QmkPackage" stream of an OLE item's storage: read; when it
// reads, its safe name made and its record written and read again to the same package.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <vector>

#include "model/EmbeddedPackage.h"
#include "platform/ui/PackageFileName.h"

int FuzzPackage(const uint8_t* data, size_t size)
{
    CEmbeddedPackage package;
    if (!CEmbeddedPackage::FromBytes(std::vector<BYTE>(data, data + size), package))
        return 0;
    const CString safe = CPackageFileName::SafeBaseName(package.GetDisplayName());
    if (safe.IsEmpty() || safe[0] == '.' || safe[0] == '-' || safe.Find('/') >= 0)
        std::abort();
    for (int i = 0; i < safe.GetLength(); ++i)
        if (static_cast<unsigned char>(safe[i]) < 0x20)
            std::abort();
    CEmbeddedPackage again;
    if (!CEmbeddedPackage::FromBytes(package.ToBytes(), again) || again.ToBytes() != package.ToBytes())
        std::abort();
    if (!package.IsLinked())
        package.IsRefusedToOpen();   // a link's answer reads its file: not the record's bytes
    return 0;
}
