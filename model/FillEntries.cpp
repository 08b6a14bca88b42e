/*
 * Holds the one registered painter object, which Register replaces without deleting.
 */
#include "model/FillEntries.h"

namespace {

CFillEntries* s_pEntries = nullptr;

}  // namespace

void CFillEntries::Register(CFillEntries* pEntries) { s_pEntries = pEntries; }

CFillEntries* CFillEntries::Find() { return s_pEntries; }
