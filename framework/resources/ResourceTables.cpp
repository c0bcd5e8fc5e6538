/*
 * Keeps one pointer to the registered tables, through which each lookup by number goes; before any
 * registration the lookups give null.
 */
#include "framework/resources/ResourceTables.h"

namespace framework {
namespace {

// Set to null before any constructor of a global object runs, so such a constructor can register
// tables without being overwritten.
const ResourceTables* programResources = nullptr;

} // namespace

ResourceRegistration::ResourceRegistration(const ResourceTables& tables) {
    // Only the address is kept: the tables must outlive every later lookup.
    programResources = &tables;
}

const ResourceTables* GetProgramResources() {
    return programResources;
}

const StringResource* FindProgramString(UINT nID) {
    return programResources ? FindById(programResources->strings, nID) : nullptr;
}

const MenuResource* FindMenu(UINT nID) {
    return programResources ? FindById(programResources->menus, nID) : nullptr;
}

const AcceleratorResource* FindAccelerators(UINT nID) {
    return programResources ? FindById(programResources->accelerators, nID) : nullptr;
}

const IconResource* FindIcon(UINT nID) {
    return programResources ? FindById(programResources->icons, nID) : nullptr;
}

const DialogResource* FindDialog(UINT nID) {
    return programResources ? FindById(programResources->dialogs, nID) : nullptr;
}

} // namespace framework
