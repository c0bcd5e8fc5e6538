#pragma once
#include "framework/objects/CRuntimeClass.h"

// Root of the framework's classes: a virtual destructor and a runtime-class record.
class CObject {
public:
    static const CRuntimeClass classRuntimeInfo;

    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* pClass) const;
};

// Creates an object by class and hands it over as the type the caller expects, or null when
// the class cannot be created or is not of that type.
template <class T> std::unique_ptr<T> CreateObjectOf(const CRuntimeClass* pClass) {
    std::unique_ptr<CObject> object(pClass ? pClass->CreateObject() : nullptr);
    if (!object || !object->IsKindOf(RUNTIME_CLASS(T)))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}
