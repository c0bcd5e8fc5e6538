// The resources are data: no game code in them.
#include "board/CBloqDoc.h"
