#pragma once
#include "framework/AfxTypes.h"
#include <span>
#include <string>

namespace framework {

// Writes bytes as the whole content of the file at strPath, so that the file is either as it
// was or holds all of them. An existing file is replaced through a new file in its folder,
// flushed to disk and renamed over it (keeping its permission bits; a symbolic link stays and
// the file it points to is replaced). Where the folder takes no new file, the bytes are
// written over the start of the file and the rest cut off. Returns 0, or the errno of the
// step that failed, after removing any file this call made.
int WriteFileSafely(const std::string& strPath, std::span<const BYTE> bytes);

} // namespace framework
