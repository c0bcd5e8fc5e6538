/*
 * The root record has no base and no creator; IsKindOf starts from the object's own record through
 * virtual GetRuntimeClass.
 */
#include "framework/objects/CObject.h"

const CRuntimeClass CObject::classRuntimeInfo = {"CObject", sizeof(CObject), nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
