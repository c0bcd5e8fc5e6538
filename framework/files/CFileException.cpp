/*
 * Sorts errno values into the exception's kinds and turns a kind into a message. FromErrno refines
 * the plain mapping by looking at the file system, and GetErrorMessage finds the text by adding
 * the kind to a base string number.
 */
#include "framework/files/CFileException.h"
#include "framework/resources/AfxFormatString.h"
#include "framework/resources/AfxLoadString.h"
#include <cerrno>
#include <filesystem>

namespace {

// The framework's texts for the kinds, string numbers 61857 onwards.
constexpr UINT FIRST_FILE_ERROR_STRING = 61856;

} // namespace

int CFileException::OsErrorToException(int nError) {
    switch (nError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EMLINK:
        return directoryFull;
    case ESPIPE:
        return badSeek;
    case EIO:
    case ENXIO:
    case ENODEV:
        return hardIO;
    case EBUSY:
        return sharingViolation;
    case EAGAIN:
    case EDEADLK:
    case ENOLCK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

CFileException CFileException::FromErrno(int nError, const std::string& strPath) {
    int cause = OsErrorToException(nError);
    // ENOENT covers both a missing file and a missing folder, so the parent is looked up to tell
    // them apart.
    if (cause == fileNotFound) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
        // A bare file name has no parent and stays fileNotFound. The error code keeps is_directory
        // from throwing; a failed lookup counts as no folder.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            cause = badPath;
    }
    return CFileException(cause, strPath);
}

std::string CFileException::GetErrorMessage() const {
    std::string strText;
    // The enum's order fixes the string numbers: fileNotFound is 2, so its text is 61858.
    // Reordering the kinds would mix up the messages.
    if (!AfxLoadString(FIRST_FILE_ERROR_STRING + static_cast<UINT>(m_cause), strText))
        AfxLoadString(FIRST_FILE_ERROR_STRING + genericException, strText);
    return framework::FormatText(strText, {m_strFileName});
}
