// The document's list of objects that lie outside every page.
#pragma once

#include "platform/mfc/Afx.h"

class CPasteboard : public CObject {
    DECLARE_SERIAL(CPasteboard)
public:
    CPasteboard() = default;
    ~CPasteboard() override;

    void Serialize(CArchive& ar) override;
    void DeleteObjects();

    CObList m_objects;   // CTelvaObj*, owned
};
