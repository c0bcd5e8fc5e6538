/*
 * Finds Qt translation catalogues on disk and wraps a loaded one as a text lookup. Both loaders
 * share one folder search, and a null result means the written texts stay in use.
 */
#include "framework/qt/start/Translations.h"
#include <QLibraryInfo>
#include <system_error>

namespace framework {

std::unique_ptr<QTranslator> LoadCatalogue(const QLocale& locale, const std::string& strName,
                                           const std::vector<std::filesystem::path>& folders) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return nullptr;
    auto catalogue = std::make_unique<QTranslator>();
    // Folder order outranks closeness of match: for de_AT, a qtbase_de in the first folder wins
    // over a qtbase_de_AT in the second.
    for (const std::filesystem::path& folder : folders)
        if (catalogue->load(locale, QString::fromStdString(strName), QStringLiteral("_"),
                            QString::fromStdString(folder.string())))
            return catalogue;
    return nullptr;
}

std::unique_ptr<QTranslator> LoadToolkitTranslation(const QLocale& locale) {
    return LoadCatalogue(locale, "qtbase",
                         {QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()});
}

std::vector<std::filesystem::path> ProgramTranslationFolders(const std::string& strProgram) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    const std::filesystem::path folder = program.parent_path();
    // For /opt/bin/game and strProgram "game" these are /opt/bin/translations and
    // /opt/share/game/translations.
    return {folder / "translations", folder.parent_path() / "share" / strProgram / "translations"};
}

TextTranslator TranslatorFrom(const QTranslator& catalogue) {
    return [&catalogue](const std::string& strText) {
        const QString translated = catalogue.translate(PROGRAM_TEXT_CONTEXT, strText.c_str());
        // Qt returns an empty string for a text the catalogue lacks, so an untranslated text shows
        // as written.
        return translated.isEmpty() ? strText : translated.toStdString();
    };
}

QString Translated(const char* lpszText) {
    return QString::fromStdString(TranslateText(lpszText != nullptr ? lpszText : ""));
}

} // namespace framework
