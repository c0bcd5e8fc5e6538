/*
 * Finds a text by number and hands it out translated. The program's own table is asked first and
 * the framework's shared texts second, and the entry found then passes through TranslateText.
 * Marks such as %1 are still in the text at that point; AfxFormatString1 and AfxFormatString2 fill
 * them in afterwards.
 */
#include "framework/resources/AfxLoadString.h"
#include "framework/commands/StandardIds.h"
#include "framework/resources/ResourceTables.h"
#include "framework/resources/TextTranslation.h"

namespace {

// The framework's own texts, which every program shares.
constexpr StringResource standardStrings[] = {
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_UNREG_DONE, "Nothing to remove: this program keeps no registrations with the system."},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {61857, "An unknown error occurred while accessing %1."},
    {61858, "%1 was not found."},
    {61859, "%1 contains an invalid path."},
    {61860, "%1 could not be opened because there are too many open files."},
    {61861, "Access to %1 was denied."},
    {61862, "An invalid file handle was associated with %1."},
    {61864, "%1 could not be created because the directory is full."},
    {61865, "Seek failed on %1"},
    {61866, "A hardware I/O error was reported while accessing %1."},
    {61867, "A sharing violation occurred while accessing %1."},
    {61868, "A locking violation occurred while accessing %1."},
    {61869, "Disk full while accessing %1."},
    {61870, "An attempt was made to access %1 past its end."},
};

} // namespace

// FindById deduces its entry type from a span, which the bare array would not allow. The array is
// static, so the span stays valid.
std::span<const StringResource> framework::StandardStrings() {
    return standardStrings;
}

BOOL AfxLoadString(UINT nID, std::string& rString) {
    const StringResource* entry = framework::FindProgramString(nID);
    // Reached only when the program has no such number, so a program entry overrides a framework
    // text with the same number.
    if (entry == nullptr)
        entry = framework::FindById(framework::StandardStrings(), nID);
    if (entry == nullptr)
        return FALSE;
    // rString is written only on success; a failed lookup leaves the caller's text as it was. The
    // entry's text must not be null, because a std::string is made from it.
    rString = framework::TranslateText(entry->lpszText);
    return TRUE;
}
