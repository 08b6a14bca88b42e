// A memory file whose bytes live in a global memory block, to be handed to the clipboard.
#pragma once

#include "platform/mfc/MemFile.h"

class CSharedFile : public CMemFile {
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT allocFlags = GMEM_DDESHARE | GMEM_MOVEABLE, UINT growBytes = 4096);
    ~CSharedFile() override;

    // Hands over the block, trimmed to the file's length, and empties the file.
    HGLOBAL Detach();
    // Reads (and, when allowed, grows) an existing block; the file takes it over.
    void SetHandle(HGLOBAL memory, BOOL allowGrow = TRUE);
    void Close() override;

protected:
    BYTE* Alloc(size_t bytes) override;
    BYTE* Realloc(BYTE* block, size_t bytes) override;
    void Free(BYTE* block) override;

    UINT m_nAllocFlags;
    HGLOBAL m_hGlobalMemory = nullptr;
    BOOL m_bAllowGrow = TRUE;
};
