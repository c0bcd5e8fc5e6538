#pragma once
#include "framework/objects/AfxTypes.h"
#include <cstddef>
#include <vector>

// The end of the data came before a value was complete.
class CArchiveException {
public:
    enum { none, endOfFile };
    explicit CArchiveException(int cause) : m_cause(cause) {}
    int m_cause;
};

// Values read from or written to a file's bytes: 32-bit integers, least significant first.
class CArchive {
public:
    enum Mode { load = 1, store = 0 };

    // Loading reads from bytes; storing appends to them.
    CArchive(std::vector<BYTE>& bytes, Mode mode) : m_bytes(bytes), m_mode(mode) {}
    BOOL IsStoring() const { return m_mode == store; }

    CArchive& operator<<(int value);
    // Throws CArchiveException(endOfFile) when fewer than four bytes remain.
    CArchive& operator>>(int& value);

private:
    std::vector<BYTE>& m_bytes;
    Mode m_mode;
    std::size_t m_nPosition = 0;
};
