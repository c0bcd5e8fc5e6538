#pragma once
#include "framework/objects/AfxTypes.h"
#include <string>

// A failure of the file system, by the kind a player would recognise.
class CFileException {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    CFileException(int cause, std::string strFileName)
        : m_cause(cause), m_strFileName(std::move(strFileName)) {}

    // The kind of an errno value.
    static int OsErrorToException(int nError);
    // The failure errno gave for a path; a missing folder on the way is a bad path, not a
    // missing file.
    static CFileException FromErrno(int nError, const std::string& strPath);
    // The message for this kind, with the file's full path in it.
    std::string GetErrorMessage() const;

    int m_cause;
    std::string m_strFileName;
};
