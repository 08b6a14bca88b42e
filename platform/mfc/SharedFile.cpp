/*
 * Backs a memory file with a global memory block by overriding the allocation hooks of CMemFile.
 * The block stays locked while the file uses it, so m_lpBuffer points into m_hGlobalMemory and the
 * two must change together.
 */
#include "platform/mfc/SharedFile.h"

#include "platform/mfc/MemoryException.h"
#include "platform/win/GlobalMemory.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes) : CMemFile(growBytes), m_nAllocFlags(allocFlags)
{
}

CSharedFile::~CSharedFile()
{
    // Must run here: once the base destructor starts, virtual calls no longer reach this class's
    // Free.
    Close();
}

BYTE* CSharedFile::Alloc(size_t bytes)
{
    m_hGlobalMemory = GlobalAlloc(m_nAllocFlags, bytes);
    return m_hGlobalMemory ? static_cast<BYTE*>(GlobalLock(m_hGlobalMemory)) : nullptr;
}

BYTE* CSharedFile::Realloc(BYTE*, size_t bytes)
{
    if (!m_bAllowGrow)
        return nullptr;
    // Unlocked first because a locked block may not be moved. The returned address can therefore
    // differ from the old one.
    GlobalUnlock(m_hGlobalMemory);
    HGLOBAL grown = GlobalReAlloc(m_hGlobalMemory, bytes, m_nAllocFlags);
    if (grown == nullptr) {
        // The old block survives a failed reallocation; locking it again keeps the file usable.
        GlobalLock(m_hGlobalMemory);
        return nullptr;
    }
    m_hGlobalMemory = grown;
    return static_cast<BYTE*>(GlobalLock(m_hGlobalMemory));
}

void CSharedFile::Free(BYTE*)
{
    if (m_hGlobalMemory) {
        GlobalUnlock(m_hGlobalMemory);
        GlobalFree(m_hGlobalMemory);
        m_hGlobalMemory = nullptr;
    }
}

HGLOBAL CSharedFile::Detach()
{
    HGLOBAL memory = m_hGlobalMemory;
    if (memory) {
        GlobalUnlock(memory);
        // Readers take the block's size as the data's length.
        if (HGLOBAL trimmed = GlobalReAlloc(memory, m_nFileSize, m_nAllocFlags))
            memory = trimmed;
    } else {
        // A file that never allocated still hands over a zero-length block.
        memory = GlobalAlloc(m_nAllocFlags, 0);
    }
    // Ownership has passed to the caller, so the handle is forgotten before the base class resets.
    m_hGlobalMemory = nullptr;
    CMemFile::Detach();
    return memory;
}

void CSharedFile::SetHandle(HGLOBAL memory, BOOL allowGrow)
{
    Close();
    m_hGlobalMemory = memory;
    m_lpBuffer = static_cast<BYTE*>(GlobalLock(memory));
    m_nBufferSize = GlobalSize(memory);
    m_nFileSize = m_nBufferSize;
    m_nPosition = 0;
    m_bAllowGrow = allowGrow;
    m_bAutoDelete = TRUE;
    // A null lock is accepted for a block of size zero.
    if (m_lpBuffer == nullptr && m_nBufferSize != 0)
        AfxThrowMemoryException();
}

void CSharedFile::Close()
{
    if (m_hGlobalMemory)
        Free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
}
