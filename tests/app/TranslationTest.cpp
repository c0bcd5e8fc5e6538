// The program's own texts in other languages: every catalogue translates every text the
// program can show, keeps what must stay as it is, and a translated game shows its texts.
#include "framework/docview/CFrameWnd.h"
#include "framework/qt/start/Translations.h"
#include "framework/resources/AfxLoadString.h"
#include "framework/resources/ResourceTables.h"
#include "res/resource.h"
#include "tests/support/GameWindow.h"
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const std::filesystem::path kCatalogues = MORLISK_CATALOGUE_DIR;  // compiled, as the build makes
const std::filesystem::path kSources = MORLISK_CATALOGUE_SOURCES; // the .ts files

// Texts the program writes out where it shows them, not in a table.
const char* const kWrittenOut[] = {
    "Congratulations!\nClick OK to continue.",
    "Click OK to continue.",
    "Error calling GetXY function.",
    "Error calling GetEmptyBloq function.",
    "no file: neither XDG_CONFIG_HOME nor HOME is set",
    "%1\nThe folder %2 does not exist.\nPlease choose a folder that exists.",
};

// Every text the program can show, as it writes it: its tables, the framework's strings and
// the texts written out.
std::set<std::string> ProgramTexts() {
    std::set<std::string> texts(std::begin(kWrittenOut), std::end(kWrittenOut));
    const framework::ResourceTables* tables = framework::GetProgramResources();
    for (const StringResource& entry : tables->strings)
        texts.insert(entry.lpszText);
    for (const StringResource& entry : framework::StandardStrings())
        texts.insert(entry.lpszText);
    for (const MenuResource& menu : tables->menus)
        for (const PopupMenuResource& popup : menu.popups) {
            texts.insert(popup.lpszText);
            for (const MenuItemResource& item : popup.items)
                if (item.lpszText != nullptr)
                    texts.insert(item.lpszText);
        }
    for (const DialogResource& dialog : tables->dialogs) {
        texts.insert(dialog.lpszCaption);
        for (const DialogItemResource& item : dialog.items)
            if (item.lpszText != nullptr)
                texts.insert(item.lpszText);
    }
    return texts;
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(kCatalogues))
        if (entry.path().extension() == ".qm")
            languages.push_back(
                entry.path().stem().string().substr(std::string("morlisk_").size()));
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::unique_ptr<QTranslator> Catalogue(const std::string& strLanguage) {
    return framework::LoadCatalogue(QLocale(QString::fromStdString(strLanguage)), "morlisk",
                                    {kCatalogues});
}

std::string Translated(const QTranslator& catalogue, const std::string& strText) {
    return catalogue.translate(framework::PROGRAM_TEXT_CONTEXT, strText.c_str()).toStdString();
}

std::multiset<std::string> Placeholders(const std::string& strText) {
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    std::multiset<std::string> found;
    for (const QRegularExpressionMatch& match :
         placeholder.globalMatch(QString::fromStdString(strText)))
        found.insert(match.captured().toStdString());
    return found;
}

// The letter after a single "&", lower case; none when the text has no mnemonic.
std::optional<QChar> Mnemonic(const std::string& strText) {
    const QString text = QString::fromStdString(strText);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return std::nullopt;
}

TEST(TranslationTest, TheCataloguesAreGermanAndFrench) {
    EXPECT_EQ(Languages(), (std::vector<std::string>{"de", "fr"}));
}

// Each catalogue has every text, keeps its %1 and %2, the shortcut after a tab and the
// document string's extension and type, and names each text the program has, no other.
TEST(TranslationTest, EveryCatalogueTranslatesEveryTextAndKeepsWhatMustStay) {
    const std::set<std::string> texts = ProgramTexts();
    for (const std::string& strLanguage : Languages()) {
        const std::unique_ptr<QTranslator> catalogue = Catalogue(strLanguage);
        ASSERT_NE(catalogue, nullptr) << strLanguage;
        for (const std::string& strText : texts) {
            const std::string strTranslated = Translated(*catalogue, strText);
            EXPECT_FALSE(strTranslated.empty()) << strLanguage << ": no translation of " << strText;
            if (strTranslated.empty())
                continue;
            EXPECT_EQ(Placeholders(strTranslated), Placeholders(strText))
                << strLanguage << ": " << strTranslated;
            if (const std::size_t nTab = strText.find('\t'); nTab != std::string::npos) {
                const std::string strShortcut = strText.substr(nTab);
                EXPECT_TRUE(strTranslated.ends_with(strShortcut))
                    << strLanguage << ": " << strTranslated << " lost " << strShortcut;
            }
            EXPECT_EQ(Mnemonic(strTranslated).has_value(), Mnemonic(strText).has_value())
                << strLanguage << ": " << strTranslated;
        }

        // The document string's fields: its extension and file type stay as they are.
        std::string strDocument;
        for (const StringResource& entry : framework::GetProgramResources()->strings)
            if (entry.nID == IDR_MAINFRAME)
                strDocument = entry.lpszText;
        const QStringList fields = QString::fromStdString(strDocument).split(u'\n');
        const QStringList translatedFields =
            QString::fromStdString(Translated(*catalogue, strDocument)).split(u'\n');
        ASSERT_EQ(translatedFields.size(), fields.size()) << strLanguage;
        EXPECT_EQ(translatedFields[4], fields[4]) << strLanguage;
        EXPECT_EQ(translatedFields[5], fields[5]) << strLanguage;

        // The catalogue's sources are the program's texts: none it no longer has.
        QFile source(
            QString::fromStdString((kSources / ("morlisk_" + strLanguage + ".ts")).string()));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << strLanguage;
        QXmlStreamReader reader(&source);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
                const std::string strSource = reader.readElementText().toStdString();
                EXPECT_TRUE(texts.contains(strSource))
                    << strLanguage << ": a text the program no longer has: " << strSource;
            }
        }
        EXPECT_FALSE(reader.hasError())
            << strLanguage << ": " << reader.errorString().toStdString();
    }
}

// In every language, no two items of a menu share a mnemonic, nor two menus of the bar.
TEST(TranslationTest, NoTwoItemsOfAMenuShareAMnemonicInAnyLanguage) {
    for (const std::string& strLanguage : Languages()) {
        const std::unique_ptr<QTranslator> catalogue = Catalogue(strLanguage);
        ASSERT_NE(catalogue, nullptr) << strLanguage;
        for (const MenuResource& menu : framework::GetProgramResources()->menus) {
            std::map<QChar, std::string> bar;
            for (const PopupMenuResource& popup : menu.popups) {
                const std::string strPopup = Translated(*catalogue, popup.lpszText);
                if (const std::optional<QChar> key = Mnemonic(strPopup)) {
                    EXPECT_TRUE(bar.emplace(*key, strPopup).second)
                        << strLanguage << ": " << strPopup << " and " << bar[*key];
                }
                std::map<QChar, std::string> items;
                for (const MenuItemResource& item : popup.items) {
                    if (item.lpszText == nullptr)
                        continue;
                    const std::string strItem = Translated(*catalogue, item.lpszText);
                    if (const std::optional<QChar> key = Mnemonic(strItem)) {
                        EXPECT_TRUE(items.emplace(*key, strItem).second)
                            << strLanguage << ": " << strItem << " and " << items[*key];
                    }
                }
            }
        }
    }
}

// English and the C locale load no catalogue: the texts stay exactly the program's. Other
// languages load theirs, a country's too; a language without one keeps English.
TEST(TranslationTest, TheLocaleChoosesTheCatalogue) {
    const struct {
        const char* pszLocale;
        const char* pszBoard; // the board's name in that language; nullptr: no catalogue
    } cases[] = {
        {"de_DE", "Spielbrett"}, {"de_CH", "Spielbrett"}, {"fr_FR", "Plateau"},
        {"fr_CA", "Plateau"},    {"en_US", nullptr},      {"en_GB", nullptr},
        {"C", nullptr},          {"ja_JP", nullptr},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QTranslator> catalogue = framework::LoadCatalogue(
            QLocale(QString::fromLatin1(c.pszLocale)), "morlisk", {"/nonexistent", kCatalogues});
        if (c.pszBoard == nullptr) {
            EXPECT_EQ(catalogue, nullptr) << c.pszLocale;
            continue;
        }
        ASSERT_NE(catalogue, nullptr) << c.pszLocale;
        EXPECT_EQ(Translated(*catalogue, "Board"), c.pszBoard) << c.pszLocale;
    }
}

// A game in German shows its menus in German, drawn as a menu bar of those titles is.
TEST(TranslationTest, AGermanGameShowsAGermanMenuBar) {
    const std::unique_ptr<QTranslator> catalogue = Catalogue("de");
    ASSERT_NE(catalogue, nullptr);
    framework::SetTextTranslator(framework::TranslatorFrom(*catalogue));
    {
        GameWindow game;
        auto* window = qobject_cast<QMainWindow*>(game.FrameWidget());
        QStringList titles;
        for (QAction* menu : window->menuBar()->actions())
            titles << menu->text();
        EXPECT_EQ(titles, (QStringList{"&Datei", "&Ansicht", "&Hilfe"}));
        EXPECT_EQ(window->menuBar()->actions().front()->menu()->actions().front()->text(),
                  QStringLiteral("&Neues Spiel"));
        EXPECT_EQ(game.View()->GetAccessibleName(), "Spielbrett");

        QMainWindow drawn;
        for (const QString& title : titles)
            drawn.menuBar()->addMenu(title);
        drawn.resize(window->size());
        drawn.show();
        QApplication::processEvents();
        const QImage shown = window->menuBar()->grab().toImage();
        EXPECT_EQ(shown.size(), drawn.menuBar()->size());
        EXPECT_EQ(shown, drawn.menuBar()->grab().toImage());
    }
    framework::SetTextTranslator({});
}

} // namespace
