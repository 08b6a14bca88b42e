// A file list from a file manager's drag or clipboard data, as "text/uri-list" and as GNOME's
// copied files: every file taken is an absolute local path with no zero byte.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ui/UriList.h"

namespace fuzz_uri_list_local {

void CheckFiles(const std::vector<CString>& files)
{
    if (files.size() > CUriList::kMaxFiles)
        std::abort();
    for (const CString& path : files)
        if (path.IsEmpty() || path[0] != '/' || static_cast<size_t>(path.GetLength()) != std::strlen(path))
            std::abort();
}

}  // namespace fuzz_uri_list_local

using namespace fuzz_uri_list_local;

int FuzzUriList(const uint8_t* data, size_t size)
{
    CheckFiles(CUriList::LocalFiles(data, size));
    CheckFiles(CUriList::CopiedFiles(data, size));
    return 0;
}
