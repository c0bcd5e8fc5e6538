/*
 * Splits the text into lines that keep their own endings, edits single lines in that list and
 * joins them again in ToText. There is no index of sections or keys: reading and changing both
 * scan for the header with FindSection and then stay within the lines before EndOfSection. Line
 * indexes and iterators are good only until a line is inserted or removed, so each public call
 * finds them anew.
 */
#include "framework/profile/IniFile.h"
#include <algorithm>
#include <cctype>

namespace framework {
namespace {

std::string Trimmed(const std::string& s) {
    std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    std::size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// The sizes are compared first because std::equal would otherwise read past a shorter b. The casts
// matter as well: std::tolower is undefined for a negative char.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsAmong(const std::string& name, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& other) { return SameName(name, other); });
}

// The name of a "[name]" line, or nothing.
std::optional<std::string> HeaderName(const std::string& line) {
    const std::string t = Trimmed(line);
    // The size test keeps front and back off an empty string. "[ Game ]" gives "Game", while "[]"
    // gives an empty name and still counts as a header.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return Trimmed(t.substr(1, t.size() - 2));
}

// The key of a "key=value" line inside a section, or nothing for a comment or any other line.
std::optional<std::string> KeyName(const std::string& line) {
    const std::string t = Trimmed(line);
    const std::size_t eq = t.find('=');
    // A line that contains '=' is not empty after trimming, so front is valid once the first test
    // has passed.
    if (eq == std::string::npos || t.front() == ';' || t.front() == '#')
        return std::nullopt;
    return Trimmed(t.substr(0, eq));
}

// Cuts at the first '=', so "a=b=c" has the value "b=c". Meant for lines that KeyName accepts:
// without a '=', npos + 1 wraps to 0 and the whole line comes back.
std::string ValueOf(const std::string& line) {
    return Trimmed(line.substr(line.find('=') + 1));
}

// "key=value", as the profile writes an entry.
std::string EntryLine(const std::string& strKey, const std::string& strValue) {
    std::string line = strKey;
    line += '=';
    line += strValue;
    return line;
}

} // namespace

IniFile::IniFile(const std::string& strText) {
    std::size_t nCrLf = 0;
    std::size_t nLf = 0;
    std::size_t begin = 0;
    while (begin < strText.size()) {
        const std::size_t newline = strText.find('\n', begin);
        // Text after the last line feed becomes a line with no ending; text that ends in a line
        // feed gets no extra empty line.
        if (newline == std::string::npos) {
            m_lines.push_back({strText.substr(begin), ""});
            break;
        }
        // The first test keeps the look-back from going before the line's start. "a\r\nb\n"
        // becomes "a" ending in "\r\n" and "b" ending in "\n".
        const bool bCrLf = newline > begin && strText[newline - 1] == '\r';
        ++(bCrLf ? nCrLf : nLf);
        const std::size_t end = bCrLf ? newline - 1 : newline;
        m_lines.push_back({strText.substr(begin, end - begin), bCrLf ? "\r\n" : "\n"});
        begin = newline + 1;
    }
    // A tie, or a text without line ends, leaves new lines ending in "\n".
    if (nCrLf > nLf)
        m_strNewLineEnd = "\r\n";
}

std::size_t IniFile::FindSection(const std::string& strSection) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (auto name = HeaderName(m_lines[i].strText); name && SameName(*name, strSection))
            return i;
    return std::string::npos;
}

// The next header of any name ends the section, or else the end of the text, which makes the
// result a valid place to insert.
std::size_t IniFile::EndOfSection(std::size_t nHeader) const {
    std::size_t i = nHeader + 1;
    while (i < m_lines.size() && !HeaderName(m_lines[i].strText))
        ++i;
    return i;
}

// Of a key that stands twice in the section, the first line is the one found.
std::size_t IniFile::FindKey(std::size_t nHeader, const std::string& strKey) const {
    for (std::size_t i = nHeader + 1, end = EndOfSection(nHeader); i < end; ++i)
        if (auto key = KeyName(m_lines[i].strText); key && SameName(*key, strKey))
            return i;
    return std::string::npos;
}

void IniFile::InsertLine(std::size_t nAt, std::string strText) {
    // Without this, adding "b=2" after a last line "a=1" that has no ending would give "a=1b=2".
    if (nAt > 0 && m_lines[nAt - 1].strEnd.empty())
        m_lines[nAt - 1].strEnd = m_strNewLineEnd;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(nAt),
                   Line{std::move(strText), m_strNewLineEnd});
}

std::optional<std::string> IniFile::GetString(const std::string& strSection,
                                              const std::string& strKey) const {
    const std::size_t nHeader = FindSection(strSection);
    if (nHeader == std::string::npos)
        return std::nullopt;
    const std::size_t nKey = FindKey(nHeader, strKey);
    if (nKey == std::string::npos)
        return std::nullopt;
    return ValueOf(m_lines[nKey].strText);
}

void IniFile::SetString(const std::string& strSection, const std::string& strKey,
                        const std::string& strValue) {
    const std::size_t nHeader = FindSection(strSection);
    if (nHeader == std::string::npos) {
        InsertLine(m_lines.size(), "[" + strSection + "]");
        InsertLine(m_lines.size(), EntryLine(strKey, strValue));
        return;
    }
    if (std::size_t nKey = FindKey(nHeader, strKey); nKey != std::string::npos) {
        // The comparison ignores spacing around the stored value: "Speed = 3" set to "3" keeps its
        // line, but set to "4" it becomes "Speed=4", with the key spelled as the caller gave it.
        if (ValueOf(m_lines[nKey].strText) != strValue)
            m_lines[nKey].strText = EntryLine(strKey, strValue);
        return;
    }
    // Starting at the header puts the first key of a section without keys right below it.
    // Otherwise the new key follows the last one, and blank lines or comments that trail the
    // section stay below it.
    std::size_t nLastKey = nHeader;
    for (std::size_t i = nHeader + 1, end = EndOfSection(nHeader); i < end; ++i)
        if (KeyName(m_lines[i].strText))
            nLastKey = i;
    InsertLine(nLastKey + 1, EntryLine(strKey, strValue));
}

void IniFile::KeepOnlyKeys(const std::string& strSection, const std::vector<std::string>& keys) {
    const std::size_t nHeader = FindSection(strSection);
    if (nHeader == std::string::npos)
        return;
    // Both ends of the range are taken before anything is erased. The lines that stay keep their
    // order.
    const auto first = m_lines.begin() + static_cast<std::ptrdiff_t>(nHeader + 1);
    const auto last = m_lines.begin() + static_cast<std::ptrdiff_t>(EndOfSection(nHeader));
    m_lines.erase(std::remove_if(first, last,
                                 [&](const Line& line) {
                                     const auto key = KeyName(line.strText);
                                     // Lines without a key are kept whatever `keys` holds; an
                                     // empty `keys` removes all of the section's entries.
                                     return key && !IsAmong(*key, keys);
                                 }),
                  last);
}

std::string IniFile::ToText() const {
    std::string text;
    for (const Line& line : m_lines) {
        text += line.strText;
        text += line.strEnd;
    }
    return text;
}

} // namespace framework
