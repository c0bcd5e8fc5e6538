/*
 * Builds the one generator on the first call; each later draw continues its sequence.
 */
#include "board/BloqRandom.h"

CBloqRandom& GetBloqRandom() {
    static CBloqRandom source;
    return source;
}
