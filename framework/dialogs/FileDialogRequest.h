#pragma once
#include <string>
#include <utility>
#include <vector>

namespace framework {

// What an open or save dialog is given.
struct FileDialogRequest {
    bool bOpen = true;
    std::string strTitle;
    std::vector<std::pair<std::string, std::string>> filters; // name and pattern; first chosen
    std::string strDefaultExt;                                // without its dot
    std::string strInitialName;
};

} // namespace framework
