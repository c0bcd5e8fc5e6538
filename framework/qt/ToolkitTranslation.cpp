/*
 * Loads Qt's qtbase catalogue for a locale and gives the caller ownership.
 */
#include "framework/qt/ToolkitTranslation.h"
#include <QLibraryInfo>

namespace framework {

std::unique_ptr<QTranslator> LoadToolkitTranslation(const QLocale& locale) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // For de_AT the search falls back from qtbase_de_AT.qm to qtbase_de.qm.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace framework
