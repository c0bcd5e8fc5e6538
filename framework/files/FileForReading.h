#pragma once
#include "framework/objects/AfxTypes.h"
#include <string>
#include <vector>

namespace framework {

// A file opened for reading without ever waiting on it: the open does not wait for a pipe's
// writer or a device, and a pipe or a socket is refused (NOT_A_FILE_ERROR), since neither
// can hold a game or a profile. Closed when it goes away, if Close was not called.
class FileForReading {
public:
    explicit FileForReading(const std::string& strPath);
    ~FileForReading();
    FileForReading(const FileForReading&) = delete;
    FileForReading& operator=(const FileForReading&) = delete;

    // 0 when the file is open, else the errno of the failure.
    int OpenError() const { return m_nOpenError; }
    // Reads the file from its start, at most nLimit bytes; 0 or errno, with no bytes.
    int ReadStart(std::size_t nLimit, std::vector<BYTE>& bytes);
    // 0 or errno; the file is closed in either case.
    int Close();

private:
    int m_fd = -1;
    int m_nOpenError = 0;
};

} // namespace framework
