#include "platform/res/ResourceRegistration.h"

#include "platform/res/ResourceTable.h"

CResourceRegistration::CResourceRegistration(const RESOURCEMODULE* module) : m_module(module)
{
    CResourceTable::Register(m_module);
}

CResourceRegistration::~CResourceRegistration()
{
    CResourceTable::Unregister(m_module);
}
