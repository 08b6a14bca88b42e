// The archive's table from stored objects and classes to their numbers: open addressing over
// one array, since a large document enters hundreds of thousands of pointers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/WinTypes.h"

class CPointerIndexMap {
public:
    // The number entered for the pointer, 0 when there is none.
    DWORD Find(const void* key) const
    {
        if (m_slots.empty())
            return 0;
        for (size_t i = Home(key);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == key)
                return slot.index;
            if (slot.key == nullptr)
                return 0;
        }
    }

    // Enters a pointer not yet in the map.
    void Insert(const void* key, DWORD index)
    {
        if ((m_count + 1) * 4 > m_slots.size() * 3)
            Grow();
        size_t i = Home(key);
        while (m_slots[i].key != nullptr)
            i = (i + 1) & m_mask;
        m_slots[i] = Slot{key, index};
        ++m_count;
    }

    void Reserve(size_t count)
    {
        while (count * 4 > m_slots.size() * 3)
            Grow();
    }

private:
    struct Slot {
        const void* key;
        DWORD index;
    };

    size_t Home(const void* key) const
    {
        // Fibonacci hashing spreads the aligned addresses over the table.
        const uint64_t bits = reinterpret_cast<uintptr_t>(key);
        return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & m_mask;
    }

    void Grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        const size_t size = old.empty() ? 1024 : old.size() * 2;
        m_slots.assign(size, Slot{nullptr, 0});
        m_mask = size - 1;
        m_count = 0;
        for (const Slot& slot : old)
            if (slot.key != nullptr)
                Insert(slot.key, slot.index);
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};
