#pragma once
// The program's resource tables, one file each; Resources.cpp registers them together.
#include "ProgramIdentity.h"
#include "framework/resources/ResourceTables.h"

extern const std::span<const StringResource> stringTable;
extern const std::span<const MenuResource> menuTable;
extern const std::span<const AcceleratorResource> acceleratorTable;
extern const std::span<const IconResource> iconTable;
extern const std::span<const DialogResource> dialogTable;
extern const VersionResource versionInfo;

// The publisher's lines of the About box and the version record.
inline constexpr const char* RIGHTS_NOTICE = "(C) 2026 Morlisk developers";
inline constexpr const char* PUBLISHER_NAME = "The Morlisk developers";
inline constexpr const char* PUBLISHER_ADDRESS = PROGRAM_WEB_ADDRESS;
