#include "framework/CRecentFileList.h"
#include "framework/IniFile.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const CRecentFileList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}

TEST(RecentFileListTest, NewestFirstFourAtMostTheSameFileOnce) {
    const fs::path folder = fs::temp_directory_path() / ("morlisk-mru-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "real.blq") << "x";
    fs::create_symlink(folder / "real.blq", folder / "link.blq");
    const std::string real = (folder / "real.blq").string(), link = (folder / "link.blq").string();

    struct Step {
        std::string add;
        std::vector<std::string> after;
    };
    const Step steps[] = {
        {"/g/1.blq", {"/g/1.blq", "", "", ""}},
        {"/g/2.blq", {"/g/2.blq", "/g/1.blq", "", ""}},
        {"/g/3.blq", {"/g/3.blq", "/g/2.blq", "/g/1.blq", ""}},
        {"/g/4.blq", {"/g/4.blq", "/g/3.blq", "/g/2.blq", "/g/1.blq"}},
        {"/g/5.blq", {"/g/5.blq", "/g/4.blq", "/g/3.blq", "/g/2.blq"}},
        {"/g/3.blq", {"/g/3.blq", "/g/5.blq", "/g/4.blq", "/g/2.blq"}},
        {"/g/3.blq", {"/g/3.blq", "/g/5.blq", "/g/4.blq", "/g/2.blq"}},
        {"/G/3.blq", {"/G/3.blq", "/g/3.blq", "/g/5.blq", "/g/4.blq"}}, // names are case-sensitive
        {real, {real, "/G/3.blq", "/g/3.blq", "/g/5.blq"}},
        {link, {link, "/G/3.blq", "/g/3.blq", "/g/5.blq"}}, // the same file under another name
    };
    CRecentFileList list("Recent File List", "File%d", 4);
    for (const Step& step : steps) {
        list.Add(step.add);
        EXPECT_EQ(Entries(list), step.after) << step.add;
    }
    fs::remove_all(folder);
}

TEST(ProfileTest, TheListReplacesItsSectionAndLeavesTheRestByteForByte) {
    const std::string before = "; kept as it is\r\n"
                               "top = 1\n"
                               "[Other Section]\n"
                               "Key=Value with  spaces\n"
                               "\n"
                               "[recent file list]\n"
                               "File1=/old/one.blq\n"
                               "File3=/old/three.blq\n"
                               "Stray=kept? no: the section goes whole\n"
                               "\n"
                               "[Last]\n"
                               "x=y\n";
    framework::IniFile profile(before);
    CRecentFileList list("Recent File List", "File%d", 4);
    list.ReadList(profile);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/old/one.blq", "", "/old/three.blq", ""}));

    list.Add("/new/game.blq");
    list.WriteList(profile);
    EXPECT_EQ(profile.ToText(), "; kept as it is\r\n"
                                "top = 1\n"
                                "[Other Section]\n"
                                "Key=Value with  spaces\n"
                                "\n"
                                "[Last]\n"
                                "x=y\n"
                                "[Recent File List]\n"
                                "File1=/new/game.blq\n"
                                "File2=/old/one.blq\n"
                                "File4=/old/three.blq\n");

    // Read back, the list is the same; an empty or missing profile gives an empty list.
    CRecentFileList again("Recent File List", "File%d", 4);
    again.ReadList(framework::IniFile(profile.ToText()));
    EXPECT_EQ(Entries(again), Entries(list));
    CRecentFileList empty("Recent File List", "File%d", 4);
    empty.ReadList(framework::IniFile(""));
    EXPECT_EQ(Entries(empty), (std::vector<std::string>(4)));
}

} // namespace
