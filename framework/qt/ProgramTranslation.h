#pragma once
#include "framework/TextTranslation.h"
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <vector>

namespace framework {

// The folders the program's catalogues are looked for in, in turn: "translations" beside the
// program, as a build has them, and share/<program>/translations beside its bin/ or games/,
// as an install has them.
std::vector<std::filesystem::path> ProgramTranslationFolders(const std::string& strProgram);

// The program's own texts in the language of the locale: catalogue <program>_<language>.qm
// from the first folder that has one. Nothing for English or the C locale, whose texts are
// the program's own, nor for a language without a catalogue.
std::unique_ptr<QTranslator>
LoadProgramTranslation(const QLocale& locale, const std::string& strProgram,
                       const std::vector<std::filesystem::path>& folders);

// What SetTextTranslator takes to read a catalogue, which must outlive it.
TextTranslator TranslatorFrom(const QTranslator& catalogue);

// The context the catalogues keep every text of the program's in.
inline constexpr const char* PROGRAM_TEXT_CONTEXT = "Morlisk";

} // namespace framework
