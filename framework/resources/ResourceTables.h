#pragma once
#include "framework/resources/AcceleratorResource.h"
#include "framework/resources/DialogResource.h"
#include "framework/resources/IconResource.h"
#include "framework/resources/MenuResource.h"
#include "framework/resources/StringResource.h"
#include "framework/resources/VersionResource.h"
#include <span>

namespace framework {

// The program's resources, as data. The program registers one set; the framework's own
// standard strings are searched after it.
struct ResourceTables {
    std::span<const StringResource> strings;
    std::span<const MenuResource> menus = {};
    std::span<const AcceleratorResource> accelerators = {};
    std::span<const IconResource> icons = {};
    std::span<const DialogResource> dialogs = {};
    const VersionResource* pVersion = nullptr;
};

// The entry of a table with the number nID, or null.
template <class T> const T* FindById(std::span<const T> table, UINT nID) {
    for (const T& entry : table)
        if (entry.nID == nID)
            return &entry;
    return nullptr;
}

// Null when the program has no such resource.
const StringResource* FindProgramString(UINT nID);
const MenuResource* FindMenu(UINT nID);
const AcceleratorResource* FindAccelerators(UINT nID);
const IconResource* FindIcon(UINT nID);
const DialogResource* FindDialog(UINT nID);

// Registers the program's resources for the life of the process; the last one registered wins.
class ResourceRegistration {
public:
    explicit ResourceRegistration(const ResourceTables& tables);
};

const ResourceTables* GetProgramResources();

} // namespace framework
