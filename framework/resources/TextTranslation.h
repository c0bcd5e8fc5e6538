#pragma once
#include <functional>
#include <string>

namespace framework {

// The program's own texts in the player's language: a function from a text as the program
// writes it, in English, to its translation, or to the text itself where there is none.
using TextTranslator = std::function<std::string(const std::string&)>;

// Set once the language is known, before any text is shown; an empty one leaves every text
// as it is, as it is before any is set.
void SetTextTranslator(TextTranslator translator);
// Each text the program shows passes here, before its %1 and %2 are filled in.
std::string TranslateText(const std::string& strText);

} // namespace framework
