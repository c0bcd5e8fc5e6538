// The board knows nothing of the application above it.
#include "app/CBloqApp.h"
