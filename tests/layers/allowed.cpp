// What a layer may include compiles: the checks beside this one fail for their include
// alone, not for how they are built.
#include LAYER_HEADER
