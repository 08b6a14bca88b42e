// The framework's handle-to-wrapper maps: permanent wrappers (attached by their owners) and
// temporary ones made by FromHandle, which live until the idle clean-up deletes them.
#pragma once

#include <unordered_map>
#include <utility>

template <typename Handle, typename Wrapper>
class CHandleMap {
public:
    void SetPermanent(Handle handle, Wrapper* wrapper) { m_permanent[handle] = wrapper; }
    // Only the wrapper the map holds is removed: two wrappers may attach one stock handle.
    void RemovePermanent(Handle handle, const Wrapper* wrapper)
    {
        auto it = m_permanent.find(handle);
        if (it != m_permanent.end() && it->second == wrapper)
            m_permanent.erase(it);
    }
    Wrapper* LookupPermanent(Handle handle) const
    {
        auto it = m_permanent.find(handle);
        return it == m_permanent.end() ? nullptr : it->second;
    }
    Wrapper* LookupTemporary(Handle handle) const
    {
        auto it = m_temporary.find(handle);
        return it == m_temporary.end() ? nullptr : it->second;
    }
    // Returns the temporary it replaces (or NULL), for the caller to release.
    Wrapper* SetTemporary(Handle handle, Wrapper* wrapper)
    {
        Wrapper*& slot = m_temporary[handle];
        return std::exchange(slot, wrapper);
    }
    // `release` takes the handle out of each temporary so that deleting it leaves the object.
    template <typename Release>
    void DeleteTemporaries(Release release)
    {
        std::unordered_map<Handle, Wrapper*> temporaries;
        temporaries.swap(m_temporary);
        for (auto& entry : temporaries) {
            release(entry.second);
            delete entry.second;
        }
    }

private:
    std::unordered_map<Handle, Wrapper*> m_permanent;
    std::unordered_map<Handle, Wrapper*> m_temporary;
};
