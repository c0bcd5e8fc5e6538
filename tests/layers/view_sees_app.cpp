// The view knows nothing of the application above it.
#include "app/CMainFrame.h"
