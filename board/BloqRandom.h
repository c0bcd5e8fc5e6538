#pragma once
#include <cstdint>

// The deal's random source: the runtime's classic generator, whose state starts at 1 and is
// never reseeded, so every run deals the same sequence of games.
class CBloqRandom {
public:
    static constexpr int RAND_MAX_VALUE = 0x7FFF;

    // 0..32767.
    int Rand() {
        m_nState = m_nState * 214013u + 2531011u;
        return static_cast<int>((m_nState >> 16) & 0x7FFF);
    }

private:
    std::uint32_t m_nState = 1;
};

// The one source the deals draw from.
CBloqRandom& GetBloqRandom();
