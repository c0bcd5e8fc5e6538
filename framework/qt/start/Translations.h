#pragma once
#include "framework/resources/TextTranslation.h"
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace framework {

// The catalogue <name>_<language>.qm for the locale's language, from the first of the
// folders that has one. Nothing for English or the C locale, whose texts are the ones
// written, nor for a language without a catalogue.
std::unique_ptr<QTranslator> LoadCatalogue(const QLocale& locale, const std::string& strName,
                                           const std::vector<std::filesystem::path>& folders);

// Qt's own texts (its dialogs' labels and buttons, its questions), from Qt's translations
// folder, for the application to install.
std::unique_ptr<QTranslator> LoadToolkitTranslation(const QLocale& locale);

// The folders the program's catalogues are looked for in, in turn: "translations" beside the
// program, as a build has them, and share/<program>/translations beside its bin/ or games/,
// as an install has them.
std::vector<std::filesystem::path> ProgramTranslationFolders(const std::string& strProgram);

// What SetTextTranslator takes to read a catalogue, which must outlive it.
TextTranslator TranslatorFrom(const QTranslator& catalogue);

// A text of the program's, in the player's language, for a widget.
QString Translated(const char* lpszText);

// The context the catalogues keep every text of the program's in.
inline constexpr const char* PROGRAM_TEXT_CONTEXT = "Morlisk";

} // namespace framework
