/*
 * Packs an int into four bytes and back by shifting, so the machine's own byte order does not
 * matter.
 */
#include "framework/files/CArchive.h"

CArchive& CArchive::operator<<(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // 258 (0x102) is stored as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<BYTE>(bits >> shift));
    return *this;
}

CArchive& CArchive::operator>>(int& value) {
    // Checked first, so a throw leaves value and position unchanged.
    if (m_bytes.size() - m_nPosition < 4)
        throw CArchiveException(CArchiveException::endOfFile);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(m_bytes[m_nPosition + i]) << (8 * i);
    m_nPosition += 4;
    value = static_cast<int>(bits);
    return *this;
}
