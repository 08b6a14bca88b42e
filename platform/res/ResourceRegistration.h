// Registers one compiled resource module for the lifetime of the object; the compiler's output
// holds one at namespace scope, so the tables are there from start-up.
#pragma once

#include "platform/res/ResourceRecords.h"

class CResourceRegistration {
public:
    explicit CResourceRegistration(const RESOURCEMODULE* module);
    ~CResourceRegistration();
    CResourceRegistration(const CResourceRegistration&) = delete;
    CResourceRegistration& operator=(const CResourceRegistration&) = delete;

private:
    const RESOURCEMODULE* m_module;
};
