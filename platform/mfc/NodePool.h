// Storage for the nodes of the linked collections: blocks that grow geometrically, recycled
// through a free list, so adding and removing elements rarely reaches the heap.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/win/WinTypes.h"

template <class NODE>
class CNodePool {
public:
    explicit CNodePool(INT_PTR blockSize = 10) : m_nFirstBlock(blockSize > 0 ? blockSize : 10)
    {
        m_nNextBlock = m_nFirstBlock;
    }
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;

    template <class... ARGS>
    NODE* New(ARGS&&... args)
    {
        if (!m_pFree)
            AddBlock();
        Slot* slot = m_pFree;
        m_pFree = slot->next;
        try {
            return ::new (static_cast<void*>(slot->bytes)) NODE(std::forward<ARGS>(args)...);
        } catch (...) {
            slot->next = m_pFree;
            m_pFree = slot;
            throw;
        }
    }

    void Delete(NODE* node)
    {
        node->~NODE();
        Slot* slot = reinterpret_cast<Slot*>(node);
        slot->next = m_pFree;
        m_pFree = slot;
    }

    // Returns every block to the heap; the owner has destroyed all nodes.
    void FreeAll()
    {
        m_blocks.clear();
        m_pFree = nullptr;
        m_nNextBlock = m_nFirstBlock;
    }

private:
    union Slot {
        Slot* next;
        alignas(NODE) unsigned char bytes[sizeof(NODE)];
    };

    void AddBlock()
    {
        const INT_PTR count = m_nNextBlock;
        std::unique_ptr<Slot[]> block(new Slot[count]);
        for (INT_PTR i = count; i-- > 0;) {
            block[i].next = m_pFree;
            m_pFree = &block[i];
        }
        m_blocks.push_back(std::move(block));
        if (m_nNextBlock < 4096)
            m_nNextBlock *= 2;
    }

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    Slot* m_pFree = nullptr;
    INT_PTR m_nFirstBlock;
    INT_PTR m_nNextBlock;
};
