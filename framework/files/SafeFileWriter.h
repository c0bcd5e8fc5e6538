#pragma once
#include "framework/objects/AfxTypes.h"
#include <chrono>
#include <span>
#include <string>

namespace framework {

// How long ago a write must have last changed its temporary file before that file counts as
// left by a write that was killed, if no write holds it either.
inline constexpr std::chrono::seconds LEFTOVER_AGE{5};

// Writes bytes as the whole content of the file at strPath, so that the file is either as it
// was or holds all of them. What killed writes of the file left beside it goes first
// (RemoveLeftoverTemporaries), and the old file's second name that such a write kept does not
// count as a name of its own. An existing file is replaced through a new file in its folder,
// flushed to disk and renamed over it, keeping its owner, group and permission bits; a
// symbolic link stays, and the file it points to is written, or made when it does not exist
// yet. Where no new file can be made beside it or written whole (but for a full disk or a
// file system gone read-only), where its owner cannot be kept or where it has other names
// (hard links), the bytes are written over the start of the file, flushed, and the rest cut
// off. A read-only file (IsReadOnlyFile), a pipe or a socket is never
// written. Returns 0, or the errno of the step that failed, after removing any file this
// call made.
int WriteFileSafely(const std::string& strPath, std::span<const BYTE> bytes);

// Whether the file at strPath may not be written: the player lacks the permission, or the
// file has no write permission bit at all, which counts even for root, as a read-only
// attribute would. False for a path that names no file, and where the check fails for
// another reason (an I/O error): writing it then says what went wrong.
bool IsReadOnlyFile(const std::string& strPath);

// Removes the temporary files that writing strPath left in its folder when the program was
// killed half-way. Only regular files of its own names are touched, ".NAME.XXXXXX" and
// ".NAME.XXXXXX.old" after the file's name, and only those last changed more than
// LEFTOVER_AGE ago: a write still under way, by this copy of the program or another, keeps
// its files.
void RemoveLeftoverTemporaries(const std::string& strPath);

} // namespace framework
