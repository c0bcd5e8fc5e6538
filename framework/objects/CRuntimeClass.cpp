/*
 * Follows the base links comparing record addresses; a class counts as derived from itself.
 */
#include "framework/objects/CRuntimeClass.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return true;
    return false;
}
