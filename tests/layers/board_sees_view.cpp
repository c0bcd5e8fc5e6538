// The board knows nothing of the view that draws it.
#include "view/CBloqView.h"
