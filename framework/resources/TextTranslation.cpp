/*
 * Holds one replaceable translation function for the whole process and passes texts through it.
 */
#include "framework/resources/TextTranslation.h"
#include <utility>

namespace framework {
namespace {

TextTranslator& CurrentTranslator() {
    // Created at first use, so it is ready even for a call made while global objects are being
    // constructed.
    static TextTranslator translator;
    return translator;
}

} // namespace

void SetTextTranslator(TextTranslator translator) {
    CurrentTranslator() = std::move(translator);
}

std::string TranslateText(const std::string& strText) {
    const TextTranslator& translator = CurrentTranslator();
    // Calling an empty std::function would throw, hence the test.
    return translator ? translator(strText) : strText;
}

} // namespace framework
