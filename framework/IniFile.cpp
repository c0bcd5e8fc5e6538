/*
 * Edits an INI text as a list of lines: the constructor splits it, SetString and DeleteSection
 * change the list, and ToText joins it again. A section runs from its header to the line before
 * the next header or the end of the list. Its bounds are searched afresh on each call, so there is
 * no index to keep in step with the lines.
 */
#include "framework/IniFile.h"
#include <algorithm>
#include <cctype>

namespace framework {
namespace {

// The carriage return counts as blank because the constructor splits at the newline only:
// "[Game]\r" must still end in a bracket.
std::string Trimmed(const std::string& s) {
    std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    std::size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The name of a "[name]" line, or nothing.
std::optional<std::string> HeaderName(const std::string& line) {
    const std::string t = Trimmed(line);
    // The size test stops a lone "[" or "]" from being cut. "[ Game ]" gives "Game", and "[]" is a
    // header with an empty name.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return Trimmed(t.substr(1, t.size() - 2));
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
    std::size_t begin = 0;
    // A final newline adds no empty line: "a\nb" and "a\nb\n" both give two lines, and ToText ends
    // both with a newline.
    while (begin < strText.size()) {
        std::size_t end = strText.find('\n', begin);
        if (end == std::string::npos)
            end = strText.size();
        m_lines.push_back(strText.substr(begin, end - begin));
        begin = end + 1;
    }
}

std::size_t IniFile::FindSection(const std::string& strSection) const {
    // The first match wins, so a later section of the same name is not seen.
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (auto name = HeaderName(m_lines[i]); name && SameName(*name, strSection))
            return i;
    return std::string::npos;
}

std::size_t IniFile::EndOfSection(std::size_t nHeader) const {
    std::size_t i = nHeader + 1;
    while (i < m_lines.size() && !HeaderName(m_lines[i]))
        ++i;
    return i;
}

std::optional<std::string> IniFile::GetString(const std::string& strSection,
                                              const std::string& strKey) const {
    std::size_t nHeader = FindSection(strSection);
    if (nHeader == std::string::npos)
        return std::nullopt;
    for (std::size_t i = nHeader + 1, end = EndOfSection(nHeader); i < end; ++i) {
        // Splits at the first equals sign, so a value may contain more: "Key = a=b" gives "a=b".
        // Lines without one are passed over.
        std::size_t eq = m_lines[i].find('=');
        if (eq != std::string::npos && SameName(Trimmed(m_lines[i].substr(0, eq)), strKey))
            return Trimmed(m_lines[i].substr(eq + 1));
    }
    return std::nullopt;
}

void IniFile::SetString(const std::string& strSection, const std::string& strKey,
                        const std::string& strValue) {
    std::size_t nHeader = FindSection(strSection);
    if (nHeader == std::string::npos) {
        m_lines.push_back("[" + strSection + "]");
        m_lines.push_back(EntryLine(strKey, strValue));
        return;
    }
    std::size_t end = EndOfSection(nHeader);
    for (std::size_t i = nHeader + 1; i < end; ++i) {
        std::size_t eq = m_lines[i].find('=');
        if (eq != std::string::npos && SameName(Trimmed(m_lines[i].substr(0, eq)), strKey)) {
            // The whole line is rewritten, so spacing around the equals sign and a trailing
            // carriage return are lost.
            m_lines[i] = EntryLine(strKey, strValue);
            return;
        }
    }
    // After the section's last entry, before any blank lines that close it.
    while (end > nHeader + 1 && Trimmed(m_lines[end - 1]).empty())
        --end;
    // With the header at 0, an entry at 1, a blank at 2 and the next header at 3, end drops from 3
    // to 2 and the new entry goes in before the blank.
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(end), EntryLine(strKey, strValue));
}

void IniFile::DeleteSection(const std::string& strSection) {
    std::size_t nHeader = FindSection(strSection);
    if (nHeader == std::string::npos)
        return;
    // The blank lines that close the section go with it; the next header stays.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(nHeader),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(EndOfSection(nHeader)));
}

std::string IniFile::ToText() const {
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace framework
