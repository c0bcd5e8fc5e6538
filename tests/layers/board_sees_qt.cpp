// The board is no place for the toolkit.
#include <QtGlobal>
