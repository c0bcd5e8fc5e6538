#pragma once
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace framework {

// Qt's own texts (its dialogs' labels and buttons, its questions) in the language of the
// locale, from Qt's translations folder, for the application to install; nothing for English
// or the C locale, whose texts Qt has already, nor for a language Qt has no translation of.
std::unique_ptr<QTranslator> LoadToolkitTranslation(const QLocale& locale);

} // namespace framework
