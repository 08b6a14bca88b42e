// The framework's dynamic array template: contiguous elements addressed by signed index,
// bounds-checked, growing geometrically so that Add is amortised constant time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/mfc/Archive.h"
#include "platform/mfc/CollectionElements.h"
#include "platform/mfc/Object.h"

// Wraps a std::vector with signed indexes, range checks that throw std::out_of_range, and its own
// growth rule. SetSize, Append, the inserts and SetAtGrow (when capacity runs out) go through
// Reserve first, so that rule sets the new capacity. Any such growth can move the elements, which
// ends the life of pointers and references obtained earlier. Serialize stores a count and then the
// elements, and loads them in bounded chunks.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
    // std::vector<bool> packs its values as bits, so it could not supply the TYPE& and TYPE*
    // results used below.
    static_assert(!std::is_same_v<TYPE, bool>, "CArray<bool> is not supported; use BOOL");

public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty() ? TRUE : FALSE; }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero, NULL, empty). growBy -1 keeps the setting;
    // otherwise it is the least number of slots added whenever the array must grow.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        if (newSize < 0)
            throw std::out_of_range("CArray::SetSize: negative size");
        if (growBy >= 0)
            m_nGrowBy = growBy;
        if (newSize == 0) {
            RemoveAll();
            return;
        }
        Reserve(newSize);
        m_data.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    // Swapping with an empty temporary frees the storage, whereas clear() would keep the capacity.
    // m_nGrowBy survives.
    void RemoveAll() { std::vector<TYPE>().swap(m_data); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_data[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE newElement) { m_data[Checked(index)] = newElement; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& operator[](INT_PTR index) { return m_data[Checked(index)]; }

    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE newElement)
    {
        if (index < 0)
            throw std::out_of_range("CArray::SetAtGrow: negative index");
        const size_t at = static_cast<size_t>(index);
        if (at < m_data.size()) {
            m_data[at] = newElement;
        } else if (at < m_data.capacity()) {
            // Capacity suffices, so nothing moves and newElement stays valid even if it refers
            // into this array. With size 3, capacity 8 and index 5, slots 3 and 4 are
            // value-initialised and the element lands in slot 5.
            m_data.resize(at);
            m_data.emplace_back(newElement);
        } else {
            // The element may live in this array: copy it before the storage moves.
            TYPE value(newElement);
            Reserve(index + 1);
            m_data.resize(at);
            m_data.push_back(std::move(value));
        }
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        const INT_PTR index = GetSize();
        SetAtGrow(index, newElement);
        return index;
    }
    INT_PTR Append(const CArray& src)
    {
        const INT_PTR oldSize = GetSize();
        if (&src == this) {
            // A vector must not insert a range of its own elements, so appending to itself works
            // from a copy.
            const std::vector<TYPE> copy(m_data);
            Reserve(oldSize + static_cast<INT_PTR>(copy.size()));
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            Reserve(oldSize + src.GetSize());
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        return oldSize;
    }
    void Copy(const CArray& src)
    {
        // Only the elements are taken over; this array keeps its own m_nGrowBy.
        if (&src != this)
            m_data = src.m_data;
    }

    // Inserting at or past the end grows the array; the gap is value-initialised.
    void InsertAt(INT_PTR index, ARG_TYPE newElement, INT_PTR count = 1)
    {
        CheckInsert(index, count);
        // Inserting nothing past the end returns here, so the gap is not filled and the size stays
        // the same.
        if (count == 0)
            return;
        // Copied first because newElement may refer to a slot that PrepareInsert or the insert
        // moves.
        const TYPE value(newElement);
        PrepareInsert(index, count);
        m_data.insert(m_data.begin() + index, static_cast<size_t>(count), value);
    }
    void InsertAt(INT_PTR startIndex, CArray* newArray)
    {
        if (!newArray)
            throw std::invalid_argument("CArray::InsertAt: no array");
        CheckInsert(startIndex, newArray->GetSize());
        if (newArray->IsEmpty())
            return;
        // Inserting the array into itself needs a snapshot; otherwise selfCopy stays empty and src
        // refers directly to the other array.
        const std::vector<TYPE> selfCopy = (newArray == this) ? m_data : std::vector<TYPE>();
        const std::vector<TYPE>& src = (newArray == this) ? selfCopy : newArray->m_data;
        PrepareInsert(startIndex, static_cast<INT_PTR>(src.size()));
        m_data.insert(m_data.begin() + startIndex, src.begin(), src.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        // Subtracting count avoids overflow in index + count. With size 5 and index 3, a count of
        // 2 passes and 3 throws.
        if (index < 0 || count < 0 || index > GetSize() - count)
            throw std::out_of_range("CArray::RemoveAt: index out of range");
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(GetSize()));
            SerializeElements<TYPE>(ar, GetData(), GetSize());
            return;
        }
        const INT_PTR count = static_cast<INT_PTR>(ar.ReadCount());
        // Grows with the data actually read: a damaged count fails at the end of the data
        // instead of allocating for elements that are not there.
        const INT_PTR step = std::max<INT_PTR>(1, static_cast<INT_PTR>((1u << 20) / sizeof(TYPE)));
        // A count of zero releases the old contents here, and the loop does not run.
        SetSize(std::min(count, step));
        for (INT_PTR done = 0; done < count;) {
            const INT_PTR chunk = std::min(count - done, step);
            SetSize(done + chunk);
            // GetData is called again for each chunk because SetSize may have moved the storage.
            SerializeElements<TYPE>(ar, GetData() + done, chunk);
            done += chunk;
        }
    }

private:
    size_t Checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            throw std::out_of_range("CArray: index out of range");
        return static_cast<size_t>(index);
    }
    void CheckInsert(INT_PTR index, INT_PTR count) const
    {
        // An index past the end is allowed; the last test keeps index + count within range.
        if (index < 0 || count < 0 || index > PTRDIFF_MAX - count)
            throw std::out_of_range("CArray::InsertAt: index out of range");
    }
    // Makes room for count elements at index, filling any gap past the end.
    void PrepareInsert(INT_PTR index, INT_PTR count)
    {
        // With size 3, index 5 and count 2 this reserves 7 slots; the resize then makes the size
        // 5, so the caller's insert position exists.
        Reserve(std::max(index, GetSize()) + count);
        if (index > GetSize())
            m_data.resize(static_cast<size_t>(index));
    }
    void Reserve(INT_PTR minCapacity)
    {
        const size_t wanted = static_cast<size_t>(minCapacity);
        const size_t capacity = m_data.capacity();
        if (wanted <= capacity)
            return;
        // Grows by the largest of half the capacity, 4 and m_nGrowBy. A full array of 100 with
        // m_nGrowBy 0 asks for 150 slots, an empty one for 4.
        const size_t step = std::max({capacity / 2, size_t(4), static_cast<size_t>(m_nGrowBy)});
        m_data.reserve(std::max(wanted, capacity + step));
    }

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = 0;
};
