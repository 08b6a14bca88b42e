// A value put back as it was when the scope ends, however it ends: for the passes that lend an
// object's field a temporary value and must return it even when an output fails midway.
#pragma once

template <class T>
class CScopedRestore {
public:
    explicit CScopedRestore(T& target) : m_target(target), m_saved(target) {}
    ~CScopedRestore() { m_target = m_saved; }
    CScopedRestore(const CScopedRestore&) = delete;
    CScopedRestore& operator=(const CScopedRestore&) = delete;

    const T& Saved() const { return m_saved; }

private:
    T& m_target;
    T m_saved;
};
