#pragma once
#include <optional>
#include <string>
#include <vector>

namespace framework {

// The text of an INI profile, kept line by line so that what it does not change stays as it
// was. Section and key names match without regard to letter case, as profiles always have.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const std::string& strText);

    std::optional<std::string> GetString(const std::string& strSection,
                                         const std::string& strKey) const;
    void SetString(const std::string& strSection, const std::string& strKey,
                   const std::string& strValue);
    void DeleteSection(const std::string& strSection);
    std::string ToText() const;

private:
    // The index of a section's header line, or npos.
    std::size_t FindSection(const std::string& strSection) const;
    // One past a section's last line.
    std::size_t EndOfSection(std::size_t nHeader) const;

    std::vector<std::string> m_lines;
};

} // namespace framework
