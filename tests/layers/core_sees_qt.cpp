// The framework's core compiles without Qt.
#include <qglobal.h>
