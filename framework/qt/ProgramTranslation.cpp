/*
 * Locates the program's translation catalogues from where the executable lies, loads one for a
 * locale and wraps it as a text lookup. The folder list from the first function is meant as input
 * to the second, whose catalogue the third reads through a reference.
 */
#include "framework/qt/ProgramTranslation.h"
#include <system_error>

namespace framework {

std::vector<std::filesystem::path> ProgramTranslationFolders(const std::string& strProgram) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const std::filesystem::path folder = program.parent_path();
    // A program at /opt/x/bin/prog gives /opt/x/bin/translations first, then
    // /opt/x/share/<strProgram>/translations.
    return {folder / "translations", folder.parent_path() / "share" / strProgram / "translations"};
}

std::unique_ptr<QTranslator>
LoadProgramTranslation(const QLocale& locale, const std::string& strProgram,
                       const std::vector<std::filesystem::path>& folders) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return nullptr;
    auto catalogue = std::make_unique<QTranslator>();
    for (const std::filesystem::path& folder : folders)
        if (catalogue->load(locale, QString::fromStdString(strProgram), QStringLiteral("_"),
                            QString::fromStdString(folder.string())))
            return catalogue;
    return nullptr;
}

TextTranslator TranslatorFrom(const QTranslator& catalogue) {
    return [&catalogue](const std::string& strText) {
        const QString translated = catalogue.translate(PROGRAM_TEXT_CONTEXT, strText.c_str());
        // An empty result means the catalogue has no entry, so the text is shown untranslated.
        return translated.isEmpty() ? strText : translated.toStdString();
    };
}

} // namespace framework
