#pragma once
#include "framework/objects/AfxTypes.h"
#include "framework/resources/StringResource.h"
#include <span>
#include <string>

// Looks a string up in the program's table, then in the framework's own; FALSE if neither has
// it. The string comes in the player's language (framework::TranslateText).
BOOL AfxLoadString(UINT nID, std::string& rString);

namespace framework {
// The framework's own strings, which every program shares, as written.
std::span<const StringResource> StandardStrings();
} // namespace framework
