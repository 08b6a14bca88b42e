// The framework's doubly linked list template, walked with POSITION values.
#pragma once

#include <stdexcept>
#include <utility>

#include "platform/mfc/Archive.h"
#include "platform/mfc/CollectionElements.h"
#include "platform/mfc/NodePool.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Position.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
protected:
    struct CNode {
        template <class A>
        CNode(CNode* prev, CNode* next, A&& value) : pNext(next), pPrev(prev), data(std::forward<A>(value))
        {
        }
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(INT_PTR blockSize = 10) : m_pool(blockSize) {}
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0 ? TRUE : FALSE; }

    TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* node = NonEmpty(m_pNodeHead);
        TYPE value(std::move(node->data));
        RemoveAt(ToPosition(node));
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* node = NonEmpty(m_pNodeTail);
        TYPE value(std::move(node->data));
        RemoveAt(ToPosition(node));
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(nullptr, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(nullptr, newElement); }
    // Adds the other list's elements in their order; a list may add itself.
    void AddHead(CList* newList)
    {
        if (!newList)
            throw std::invalid_argument("CList::AddHead: no list");
        CNode* node = newList->m_pNodeTail;
        for (INT_PTR n = newList->m_nCount; n > 0; --n, node = node->pPrev)
            AddHead(node->data);
    }
    void AddTail(CList* newList)
    {
        if (!newList)
            throw std::invalid_argument("CList::AddTail: no list");
        CNode* node = newList->m_pNodeHead;
        for (INT_PTR n = newList->m_nCount; n > 0; --n, node = node->pNext)
            AddTail(node->data);
    }

    void RemoveAll()
    {
        for (CNode* node = m_pNodeHead; node;) {
            CNode* next = node->pNext;
            m_pool.Delete(node);
            node = next;
        }
        m_pool.FreeAll();
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }

    // The element at position, which then moves on (NULL past either end).
    TYPE& GetNext(POSITION& position)
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pNext);
        return node->data;
    }
    const TYPE& GetNext(POSITION& position) const
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pNext);
        return node->data;
    }
    TYPE& GetPrev(POSITION& position)
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pPrev);
        return node->data;
    }
    const TYPE& GetPrev(POSITION& position) const
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pPrev);
        return node->data;
    }

    TYPE& GetAt(POSITION position) { return FromPosition(position)->data; }
    const TYPE& GetAt(POSITION position) const { return FromPosition(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { FromPosition(position)->data = newElement; }

    void RemoveAt(POSITION position)
    {
        CNode* node = FromPosition(position);
        (node->pPrev ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
        (node->pNext ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
        m_pool.Delete(node);
        if (--m_nCount == 0)
            RemoveAll();
    }

    // A NULL position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* next = position ? FromPosition(position) : m_pNodeHead;
        CNode* prev = next ? next->pPrev : m_pNodeTail;
        return Link(prev, next, newElement);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* prev = position ? FromPosition(position) : m_pNodeTail;
        CNode* next = prev ? prev->pNext : m_pNodeHead;
        return Link(prev, next, newElement);
    }

    // The first element equal to searchValue after startAfter (from the head when NULL).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        for (CNode* node = startAfter ? FromPosition(startAfter)->pNext : m_pNodeHead; node; node = node->pNext) {
            if (CompareElements(&node->data, &searchValue))
                return ToPosition(node);
        }
        return nullptr;
    }
    // NULL when index is out of range.
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        CNode* node;
        if (index <= m_nCount / 2) {
            for (node = m_pNodeHead; index > 0; --index)
                node = node->pNext;
        } else {
            for (node = m_pNodeTail, index = m_nCount - 1 - index; index > 0; --index)
                node = node->pPrev;
        }
        return ToPosition(node);
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nCount));
            for (CNode* node = m_pNodeHead; node; node = node->pNext)
                SerializeElements<TYPE>(ar, &node->data, 1);
            return;
        }
        // Loading appends, as the framework does.
        for (DWORD count = ar.ReadCount(); count > 0; --count) {
            TYPE element{};
            SerializeElements<TYPE>(ar, &element, 1);
            AddTail(element);
        }
    }

private:
    static POSITION ToPosition(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* FromPosition(POSITION position)
    {
        if (!position)
            throw std::out_of_range("CList: NULL position");
        return reinterpret_cast<CNode*>(position);
    }
    static CNode* NonEmpty(CNode* node)
    {
        if (!node)
            throw std::out_of_range("CList: the list is empty");
        return node;
    }
    POSITION Link(CNode* prev, CNode* next, ARG_TYPE newElement)
    {
        CNode* node = m_pool.New(prev, next, newElement);
        (prev ? prev->pNext : m_pNodeHead) = node;
        (next ? next->pPrev : m_pNodeTail) = node;
        ++m_nCount;
        return ToPosition(node);
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
    CNodePool<CNode> m_pool;
};
