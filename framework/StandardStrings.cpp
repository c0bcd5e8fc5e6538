/*
 * Loads strings by number, trying the program's registered table first and the framework's own
 * texts second, and finds menus, accelerators, icons and dialogs in the same registered tables. A
 * registration sets the one pointer that these lookups share; before it, only the framework's own
 * strings can be found.
 */
#include "framework/AfxLoadString.h"
#include "framework/ResourceTables.h"
#include "framework/StandardIds.h"

namespace {

// The framework's own texts, which every program shares.
constexpr StringResource standardStrings[] = {
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
};

const framework::ResourceTables* programResources = nullptr;

// Scans in table order, so the first of two entries with the same number wins.
const char* FindIn(std::span<const StringResource> table, UINT nID) {
    for (const StringResource& entry : table)
        if (entry.nID == nID)
            return entry.lpszText;
    return nullptr;
}

} // namespace

namespace framework {

ResourceRegistration::ResourceRegistration(const ResourceTables& tables) {
    programResources = &tables;
}

const ResourceTables* GetProgramResources() {
    return programResources;
}

namespace {

template <class T> const T* FindById(std::span<const T> table, UINT nID) {
    for (const T& entry : table)
        if (entry.nID == nID)
            return &entry;
    return nullptr;
}

} // namespace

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

BOOL AfxLoadString(UINT nID, std::string& rString) {
    const char* text = programResources ? FindIn(programResources->strings, nID) : nullptr;
    // A program entry numbered 61443 thus takes precedence over "Untitled" here.
    if (text == nullptr)
        text = FindIn(standardStrings, nID);
    // On failure rString keeps whatever the caller had in it.
    if (text == nullptr)
        return FALSE;
    rString = text;
    return TRUE;
}
