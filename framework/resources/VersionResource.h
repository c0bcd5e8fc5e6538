#pragma once
#include "framework/objects/AfxTypes.h"
#include <span>

struct VersionStringResource {
    const char* lpszKey;
    const char* lpszValue;
};

// The program's version record: its fixed part and one block of strings.
struct VersionResource {
    WORD fileVersion[4];
    WORD productVersion[4];
    DWORD fileFlagsMask;
    DWORD fileFlags;
    DWORD fileOS;
    DWORD fileType;
    DWORD fileSubtype;
    DWORD fileDate;
    const char* lpszBlock; // language and code page, "040904b0"
    std::span<const VersionStringResource> strings;
    WORD translationLanguage;
    WORD translationCodePage;
};
