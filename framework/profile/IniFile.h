#pragma once
#include <optional>
#include <string>
#include <vector>

namespace framework {

// The text of an INI profile, kept line by line with each line's own ending, so that what a
// change does not touch comes back byte for byte. Section and key names match without regard
// to letter case, as profiles always have; of two sections of one name the first is the one
// read and changed, and the other is left as it is. Lines starting with ';' or '#' are
// comments, never keys.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const std::string& strText);

    std::optional<std::string> GetString(const std::string& strSection,
                                         const std::string& strKey) const;
    // Changes the key's line where it stands, and only when its value differs; a new key goes
    // after the section's last key, a new section at the end.
    void SetString(const std::string& strSection, const std::string& strKey,
                   const std::string& strValue);
    // Removes the lines of the section's keys that are not among `keys`; its header, comments
    // and other lines stay.
    void KeepOnlyKeys(const std::string& strSection, const std::vector<std::string>& keys);
    std::string ToText() const;

private:
    struct Line {
        std::string strText;
        std::string strEnd; // "\n", "\r\n", or nothing on a last line that has none
    };

    // The index of a section's header line, or npos.
    std::size_t FindSection(const std::string& strSection) const;
    // One past a section's last line.
    std::size_t EndOfSection(std::size_t nHeader) const;
    // The index of the key's line in the section, or npos.
    std::size_t FindKey(std::size_t nHeader, const std::string& strKey) const;
    // Puts a new line before the one at nAt, ending the line before it first if it had no end.
    void InsertLine(std::size_t nAt, std::string strText);

    std::vector<Line> m_lines;
    std::string m_strNewLineEnd = "\n"; // new lines end as most of the file's lines do
};

} // namespace framework
