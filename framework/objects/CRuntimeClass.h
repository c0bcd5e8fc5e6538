/*
 * Gives classes a static record linked to their base's, which serves for type tests and for
 * creating objects by class. The DECLARE macros go into the class body and the matching IMPLEMENT
 * macros into one source file, where they define the record and the virtual GetRuntimeClass that
 * returns it. A class is identified by its record's address, so there must be exactly one record
 * per class.
 */
#pragma once
#include <cstddef>
#include <memory>

class CObject;

// The record a class carries so that the framework can create it by class.
struct CRuntimeClass {
    const char* m_lpszClassName;
    std::size_t m_nObjectSize;
    CObject* (*m_pfnCreateObject)(); // null for classes that cannot be created by class
    // Null ends the chain that IsDerivedFrom walks.
    const CRuntimeClass* m_pBaseClass;

    // The caller owns the new object; null when the class is not creatable.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

// A class without a DECLARE macro inherits its base's classRuntimeInfo, so this then yields the
// base's record.
#define RUNTIME_CLASS(class_name) (&class_name::classRuntimeInfo)

// Leaves the access at public for the members declared after it.
#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass classRuntimeInfo;                                                   \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                                \
    const CRuntimeClass class_name::classRuntimeInfo = {#class_name, sizeof(class_name), pfnNew,   \
                                                        RUNTIME_CLASS(base_class_name)};           \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return RUNTIME_CLASS(class_name);                                                          \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// The class needs a default constructor and must not be abstract, as the creator runs a plain new.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name; /* NOLINT(bugprone-macro-parentheses): a type, not a value */       \
    }                                                                                              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
