// The framework's hash map template: keys to values in chained buckets, walked with
// GetStartPosition and GetNextAssoc in an order that holds while the map is unchanged.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/CollectionElements.h"
#include "platform/mfc/NodePool.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/Position.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
protected:
    struct CAssoc {
        template <class K>
        CAssoc(CAssoc* next, UINT hash, K&& newKey)
            : pNext(next), nHashValue(hash), key(std::forward<K>(newKey)), value()
        {
        }
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(INT_PTR blockSize = 10) : m_pool(blockSize) {}
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0 ? TRUE : FALSE; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        UINT hash;
        const CAssoc* assoc = Find(key, hash);
        if (!assoc)
            return FALSE;
        rValue = assoc->value;
        return TRUE;
    }

    // Adds the key with a value-initialised value when it is not there yet.
    VALUE& operator[](ARG_KEY key)
    {
        UINT hash;
        if (CAssoc* assoc = Find(key, hash))
            return assoc->value;
        if (m_buckets.empty())
            m_buckets.assign(m_nHashTableSize, nullptr);
        else if (static_cast<size_t>(m_nCount) >= m_buckets.size())
            Rehash(m_buckets.size() * 2 + 1);
        CAssoc*& bucket = m_buckets[hash % m_buckets.size()];
        bucket = m_pool.New(bucket, hash, key);
        ++m_nCount;
        return bucket->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return FALSE;
        const UINT hash = HashKey<ARG_KEY>(key);
        for (CAssoc** link = &m_buckets[hash % m_buckets.size()]; *link; link = &(*link)->pNext) {
            CAssoc* assoc = *link;
            if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key)) {
                *link = assoc->pNext;
                m_pool.Delete(assoc);
                if (--m_nCount == 0)
                    RemoveAll();
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (CAssoc*& bucket : m_buckets) {
            for (CAssoc* assoc = bucket; assoc;) {
                CAssoc* next = assoc->pNext;
                m_pool.Delete(assoc);
                assoc = next;
            }
        }
        std::vector<CAssoc*>().swap(m_buckets);
        m_pool.FreeAll();
        m_nCount = 0;
    }

    // NULL for an empty map.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        if (!rNextPosition)
            throw std::out_of_range("CMap::GetNextAssoc: NULL position");
        const CAssoc* assoc = rNextPosition == BEFORE_START_POSITION ? FirstFrom(0)
                                                                     : reinterpret_cast<const CAssoc*>(rNextPosition);
        if (!assoc)
            throw std::out_of_range("CMap::GetNextAssoc: the map is empty");
        const CAssoc* next = assoc->pNext ? assoc->pNext : FirstFrom(assoc->nHashValue % m_buckets.size() + 1);
        rNextPosition = reinterpret_cast<POSITION>(const_cast<CAssoc*>(next));
        rKey = assoc->key;
        rValue = assoc->value;
    }

    UINT GetHashTableSize() const
    {
        return m_buckets.empty() ? m_nHashTableSize : static_cast<UINT>(m_buckets.size());
    }
    // The table still grows on its own once it holds more entries than buckets.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        if (hashSize == 0)
            throw std::invalid_argument("CMap::InitHashTable: no buckets");
        m_nHashTableSize = hashSize;
        if (m_nCount > 0)
            Rehash(hashSize);
        else if (bAllocNow)
            m_buckets.assign(hashSize, nullptr);
        else
            std::vector<CAssoc*>().swap(m_buckets);
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nCount));
            for (CAssoc* bucket : m_buckets) {
                for (CAssoc* assoc = bucket; assoc; assoc = assoc->pNext) {
                    SerializeElements<KEY>(ar, &assoc->key, 1);
                    SerializeElements<VALUE>(ar, &assoc->value, 1);
                }
            }
            return;
        }
        for (DWORD count = ar.ReadCount(); count > 0; --count) {
            KEY newKey{};
            VALUE newValue{};
            SerializeElements<KEY>(ar, &newKey, 1);
            SerializeElements<VALUE>(ar, &newValue, 1);
            SetAt(newKey, newValue);
        }
    }

private:
    CAssoc* Find(ARG_KEY key, UINT& hash) const
    {
        hash = HashKey<ARG_KEY>(key);
        if (m_buckets.empty())
            return nullptr;
        for (CAssoc* assoc = m_buckets[hash % m_buckets.size()]; assoc; assoc = assoc->pNext) {
            if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key))
                return assoc;
        }
        return nullptr;
    }
    const CAssoc* FirstFrom(size_t bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket])
                return m_buckets[bucket];
        }
        return nullptr;
    }
    // Only insertion and InitHashTable rehash, so removing entries during a walk is safe.
    void Rehash(size_t bucketCount)
    {
        std::vector<CAssoc*> buckets(bucketCount, nullptr);
        for (CAssoc* bucket : m_buckets) {
            for (CAssoc* assoc = bucket; assoc;) {
                CAssoc* next = assoc->pNext;
                CAssoc*& target = buckets[assoc->nHashValue % bucketCount];
                assoc->pNext = target;
                target = assoc;
                assoc = next;
            }
        }
        m_buckets.swap(buckets);
    }

    std::vector<CAssoc*> m_buckets;   // allocated with the first entry
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
    CNodePool<CAssoc> m_pool;
};
